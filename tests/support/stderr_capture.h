// What a piece of code writes to the error stream, for tests of complaints.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Runs f and returns what it wrote to the error stream.
template <typename F>
std::string stderr_of(F f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}
