#include "records/score_file.h"
#include "records/score_list.h"

#include <gtest/gtest.h>

#include <string>

#include "options/command_line.h"
#include "options/option_values.h"

TEST(score_list, the_score_file_and_the_listing_without_one) {
    const startup_environment_record saved = startup_environment;
    reset_options(current_options);
    current_options.save_dir = "/nonexistent/quarn/";
    EXPECT_EQ(score_file_path(), "/nonexistent/quarn/scores");

    testing::internal::CaptureStdout();
    print_all_scores(-1, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No scores.\n");

    startup_environment.scorefile = "/nonexistent/other";
    EXPECT_EQ(score_file_path(), "/nonexistent/other");
    testing::internal::CaptureStdout();
    print_all_scores(0, -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No scores.\n");

    startup_environment = saved;
    reset_options(current_options);
}
