#include "player/player_title_line.h"

#include <gtest/gtest.h>

TEST(player_title_line, long_lines_take_a_comma_and_a_shorter_name) {
    EXPECT_EQ(player_title_line_text("Ana", "Stabber"), "Ana the Stabber" + std::string(26, ' '));
    const std::string title = "Master of the Deep Spells";
    // 20 + 5 + 25 = 50 characters: a comma, the name cut by 50 - 43 + 1.
    EXPECT_EQ(player_title_line_text("Maximilianus Augusto", title), "Maximilianus, " + title + "  ");
    // Above 40 with a short name: only the comma.
    EXPECT_EQ(player_title_line_text("Bartholomew", "Grand Master of the Deep Spells"),
              "Bartholomew, Grand Master of the Deep Spells");
    EXPECT_EQ(player_title_line_text("Ann", "Grand Master of the Deep Spells"),
              "Ann the Grand Master of the Deep Spells  ");
}
