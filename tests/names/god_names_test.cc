/*
 * Pins each god's plain name, titled name and colour, including numbers that are not real gods,
 * then checks which gods count as good, evil or open to a starting priest. One god's title is
 * random, so it has a test of its own that looks at many draws.
 */
#include "names/god_names.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"

TEST(god_names, names_titles_and_colours) {
    const struct {
        int god;
        const char* plain;
        const char* titled;
        int colour;
    } cases[] = {
        {0, "No God", "No God", 14},
        {1, "Zin", "Zin the Law-Giver", 3},
        {2, "The Shining One", "The Shining One", 3},
        {4, "Yredelemnul", "Yredelemnul the Dark", 12},
        {7, "Okawaru", "Warmaster Okawaru", 3},
        {9, "Sif Muna", "Sif Muna the Loreminder", 9},
        {11, "Nemelex Xobeh", "Nemelex Xobeh", 13},
        {14, "Beogh", "Beogh the Brigand", 12},
        {100, "random", "random", 14},
        {57, "The Buggy One (57)", "The Buggy One (57)", 14},
    };
    // Number 57 belongs to no god, and its name carries the number; 0, 57 and 100 share colour 14
    // and have no separate title.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.god);
        EXPECT_EQ(god_name(c.god, false), c.plain);
        EXPECT_EQ(god_name(c.god, true), c.titled);
        EXPECT_EQ(god_colour(c.god), c.colour);
    }
}

TEST(god_names, chaos_title_is_drawn_each_time) {
    seed_rng(7);
    std::set<std::string> titles;
    for (int i = 0; i < 200; ++i) {
        const std::string name = god_name(GOD_XOM, true);
        // Finding the text at position 0 means the name begins with it; both openings are allowed.
        EXPECT_TRUE(name.rfind("Xom", 0) == 0 || name.rfind("The Xom-Meister", 0) == 0) << name;
        EXPECT_LT(name.size(), 80u);
        titles.insert(name);
    }
    // More than five different titles in 200 draws shows that the title is drawn anew on each
    // call, not fixed at the first.
    EXPECT_GT(titles.size(), 5u);
    EXPECT_EQ(god_name(GOD_XOM, false), "Xom");
}

TEST(god_names, classes) {
    // The range takes in 0 and 15, which belong to none of the three classes. No god is both good
    // and evil, but some, such as 7, are neither.
    for (int god = 0; god <= 15; ++god) {
        SCOPED_TRACE(god);
        EXPECT_EQ(god_can_start_priest(god), god == 1 || god == 4 || god == 14);
        EXPECT_EQ(is_good_god(god), god == 1 || god == 2 || god == 12);
        EXPECT_EQ(is_evil_god(god), god == 3 || god == 4 || god == 6 || god == 8 || god == 13 || god == 14);
    }
    EXPECT_FALSE(god_can_start_priest(100));
}
