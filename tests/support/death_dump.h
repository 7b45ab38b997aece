// A death in a child process, which ends the program, and the dated dump it leaves behind.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "ending_child.h"
#include "temp_directory.h"
#include "temp_script.h"

// Runs the body (a game of the fixture character that dies) in a child whose game folder is
// made inside a folder of the test's own, removed afterwards; Enter goes past the last screens.
// The text of the dump named by its date, or the empty text when none was written.
template <typename Body>
std::string dump_after_death(Body body) {
    temp_directory outer;
    ending_child child([&outer, &body] {
        setenv("TEST_TMPDIR", outer.path.c_str(), 1);
        body();
    });
    child.type("\n\n\n\n");
    EXPECT_NE(child.exit_code(), 99) << child.all_written();
    const std::regex dated("morgue-Tester-[0-9]{8}-[0-9]{6}\\.txt");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outer.path))
        if (std::regex_match(entry.path().filename().string(), dated))
            return temp_script::text_of(entry.path().string());
    return "";
}
