/*
 * Checks that colon-separated key=value lines survive being written and read back, and how the
 * reader copes with malformed ones. Tests add printf-style fields and compare to_line, or hand a
 * raw line to the constructor and query it by key. Both directions depend on the same escaping, in
 * which a colon inside a value is doubled.
 */
#include "records/field_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(field_list, colons_are_doubled_and_read_back_single) {
    field_list fields;
    fields.add("name", "%s", "a:b");
    fields.add("kaux", "%s", "x:");
    fields.add("sc", "%d", 12);
    const std::string line = fields.to_line();
    // The value "x:" gives three colons in a row: the first two are the escaped colon, the third
    // is the separator.
    EXPECT_EQ(line, "name=a::b:kaux=x:::sc=12");

    const field_list back(line);
    EXPECT_EQ(back.get_text("name"), "a:b");
    EXPECT_EQ(back.get_text("kaux"), "x:");
    EXPECT_EQ(back.get_int("sc"), 12);
    EXPECT_EQ(back.to_line(), line);
}

TEST(field_list, empty_values_leave_no_trace_and_line_breaks_are_dropped) {
    field_list fields;
    fields.add("god", "%s", "");
    // Without the line break the forged sc text is just part of the name. The "\n" value below
    // becomes empty once stripped, so its key vanishes too.
    fields.add("name", "%s", "evil\nsc=99999999\r");
    fields.add("kaux", "%s", "\n");
    fields.add("end", "%s", "");
    EXPECT_EQ(fields.to_line(), "name=evilsc=99999999");
}

TEST(field_list, the_last_of_a_key_wins_and_stray_segments_are_ignored) {
    // The second sc segment holds "7:=", which reads as 7. "junk" has no equals sign and "=x" has
    // no key. A value may contain an equals sign, since the first one splits the segment.
    const field_list fields("junk:sc=5:zz=1:sc=7::=:=x:name=a=b:");
    EXPECT_EQ(fields.get_int("sc"), 7);
    EXPECT_EQ(fields.get_text("name"), "a=b");
    EXPECT_EQ(fields.get_text("zz"), "1");
    EXPECT_EQ(fields.get_text("absent"), "");
    EXPECT_EQ(fields.get_int("absent"), 0);
}

TEST(field_list, numbers_are_read_from_the_start_of_the_value) {
    const struct {
        const char* value;
        long number;
    } cases[] = {
        {"42", 42}, {"  -17xyz", -17}, {"+8", 8}, {"abc", 0}, {"", 0}, {"99999999999999999999", LONG_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const field_list fields(std::string("n=") + c.value);
        EXPECT_EQ(fields.get_long("n"), c.number);
    }
    // Values beyond int are clamped to its limits, not truncated to their low bits.
    EXPECT_EQ(field_list("n=99999999999").get_int("n"), INT_MAX);
    EXPECT_EQ(field_list("n=-99999999999").get_int("n"), INT_MIN);
}

TEST(field_list, a_long_value_is_cut_to_499_characters) {
    field_list fields;
    fields.add("kaux", "%s", std::string(700, 'x').c_str());
    EXPECT_EQ(fields.get_text("kaux").size(), 499u);
}

TEST(field_list, random_lines_never_break_the_reader) {
    std::string alphabet = ":=ab\n\r:";
    unsigned seed = 12345;
    for (int round = 0; round < 500; ++round) {
        std::string line;
        // The length comes from the seed the previous round left behind, so the fixed start value
        // reproduces the same 500 lines on each run.
        const int length = static_cast<int>(seed % 60);
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            line += alphabet[(seed >> 16) % alphabet.size()];
        }
        const field_list fields(line);
        // Writing and reading once more checks that parsed values can be written out again without
        // bringing back a line break.
        const field_list again(fields.to_line());
        for (const auto& [key, value] : again.fields())
            EXPECT_EQ(value.find('\n'), std::string::npos);
    }
}
