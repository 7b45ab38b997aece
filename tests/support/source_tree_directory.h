// Every test executable works in the source tree, as ctest runs it, wherever it is started
// from: the game's data and the tests' fixtures are found by paths relative to it. Included
// into each test source by the build.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include "build_paths.h"

class source_tree_directory : public testing::Environment {
public:
    void SetUp() override { ASSERT_EQ(chdir(quarn_source_dir), 0) << quarn_source_dir; }
};

inline testing::Environment* const source_tree_environment =
    testing::AddGlobalTestEnvironment(new source_tree_directory);
