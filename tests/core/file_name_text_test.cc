/*
 * Checks three text helpers for file names: one drops characters to make a file stem, one accepts
 * or refuses a text as a whole, and one joins a directory to a name. Each test feeds its helper a
 * list of inputs, and no state is shared between them.
 */
#include "core/file_name_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(file_name_text, unsafe_characters_leave_a_plain_stem) {
    // Characters are dropped, not replaced, so different names can share a stem: "a/b" and "a\b"
    // both give "ab". A stem can also come out empty. The fields are std::string because one name
    // holds a zero byte, which needs an explicit length to get past the constructor.
    const struct {
        std::string name;
        std::string stem;
    } cases[] = {
        {"Sir Bob!", "SirBob"},
        {"a.b&c`d\"e'f|g;h{i}j(k)l[m]n<o>p*q%r$s#t@u!v~w?x", "abcdefghijklmnopqrstuvwx"},
        {"Zoë-the_2nd+", "Zoë-the_2nd+"},
        // Nothing that could leave the save directory survives.
        {"../x", "x"},
        {"a/b", "ab"},
        {"a\\b", "ab"},
        {"/etc/passwd", "etcpasswd"},
        {"..\\..\\boot", "boot"},
        {"a\nb\tc\rd\x7f" "e", "abcde"},
        {std::string("a\0b", 3), "ab"},
        {".", ""},
        {"..", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(strip_unsafe_filename_chars(c.name), c.stem);
    }
}

TEST(file_name_text, shell_special_characters_are_refused) {
    for (const char* bad : {"a\\b", "a`b", "$HOME", "*.lua", "a?", "a|b", "a>b", "a<b", "a&b", "a\nb", "a!"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(text_is_shell_safe(bad));
    }
    for (const char* good : {"", "macro.lua", "clua/userbase.lua", "a b;c(d)"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(text_is_shell_safe(good));
    }
    // Null is accepted just as empty text is.
    EXPECT_TRUE(text_is_shell_safe(nullptr));
}

TEST(file_name_text, a_directory_and_a_name_join_with_one_separator) {
    // An empty directory must add no separator, or "init.txt" would turn into a path from the
    // root. A directory that already ends in a slash gets no second one.
    const struct {
        const char* dir;
        const char* name;
        const char* path;
    } cases[] = {
        {"", "init.txt", "init.txt"},       {"d", "init.txt", "d/init.txt"},
        {"d/", "init.txt", "d/init.txt"},   {"/", "scores", "/scores"},
        {"a/b", "dat/x.des", "a/b/dat/x.des"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        EXPECT_EQ(join_path(c.dir, c.name), c.path);
    }
}

}  // namespace
