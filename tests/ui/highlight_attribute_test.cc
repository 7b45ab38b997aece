/*
 * Runs a table of colours and highlight kinds through the attribute function, setting the global
 * intensity option from each row before the call. The old option value goes back after the loop,
 * and the non-fatal EXPECT lets a failing row still reach that restore.
 */
#include "ui/highlight_attribute.h"

#include <gtest/gtest.h>

#include "options/option_values.h"

namespace {

struct highlight_case {
    const char* name;
    int colour;
    int kind;
    bool background_intensity;
    int attribute;
};

// The background sits in the high four bits: 14 on background 1 gives 0x1E. Reversed 12 gives
// 0x40, or 0xC0 with intensity.
const highlight_case highlight_cases[] = {
    {"no highlight", 12, 0, false, 12},
    {"reverse: black on the colour", 7, 5, false, 0x70},
    {"reverse keeps eight backgrounds", 12, 5, false, 0x40},
    {"reverse of black", 0, 5, false, 0x70},
    {"reverse of dark grey", 8, 5, false, 0x78},
    {"reverse with intensity", 12, 5, true, 0xC0},
    {"reverse of black with intensity", 0, 5, true, 0x80},
    {"on a background", 14, 7 | (1 << 8), false, 0x1E},
    {"same as the background", 1, 7 | (1 << 8), false, 0x10},
    {"background 0 changes nothing", 14, 7, false, 14},
};

}  // namespace

TEST(highlight_attribute, kinds_give_the_console_attributes) {
    const bool saved = current_options.dos_use_background_intensity;
    for (const highlight_case& c : highlight_cases) {
        SCOPED_TRACE(c.name);
        current_options.dos_use_background_intensity = c.background_intensity;
        EXPECT_EQ(highlight_attribute(c.colour, c.kind), c.attribute);
    }
    current_options.dos_use_background_intensity = saved;
}
