/*
 * Checks the helpers that turn numbers, nouns, articles and tallies into English text. The number,
 * plural and level tests walk a table of inputs and exact results, so a new rule is covered by
 * adding a row. The tests build on one another: comma lists take a tally, pluralise its names and
 * put an article or count before them, so a wrong plural can fail the list test as well as its
 * own.
 */
#include "core/english.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct number_case {
    unsigned n;
    const char* words;
};

// The largest 32-bit unsigned value closes the table, so the words must reach into the billions.
// Groups are joined by spaces, without "and", and a hyphen appears just between tens and units.
const number_case number_cases[] = {
    {0, "zero"},
    {7, "seven"},
    {19, "nineteen"},
    {20, "twenty"},
    {21, "twenty-one"},
    {100, "one hundred"},
    {115, "one hundred fifteen"},
    {999, "nine hundred ninety-nine"},
    {1000, "one thousand"},
    {1001, "one thousand one"},
    {20000, "twenty thousand"},
    {1000000, "one million"},
    {1000100, "one million one hundred"},
    {4294967295u, "four billion two hundred ninety-four million nine hundred sixty-seven thousand two "
                  "hundred ninety-five"},
};

TEST(english, numbers_in_words) {
    for (const auto& c : number_cases) {
        // The cases share one EXPECT line, so the trace is what tells which input failed.
        SCOPED_TRACE(c.n);
        EXPECT_EQ(number_in_words(c.n), c.words);
    }
}

struct plural_case {
    const char* noun;
    const char* plural;
};

// For a phrase, the part before the split word takes the plural: "staff of fire" is cut at " of "
// and "staff" becomes "staves". "box labeled jar of x" must be cut at " labeled "; a cut at " of "
// would give "box labeled jars of x". An empty noun still gets its "s".
const plural_case plural_cases[] = {
    {"fungus", "fungi"},       {"bus", "bi"},           {"larva", "larvae"},
    {"amoeba", "amoebae"},     {"vortex", "vortices"},  {"cyclops", "cyclopes"},
    {"mummy", "mummies"},      {"key", "keies"},        {"elf", "elves"},
    {"wolf", "wolves"},        {"orc mage", "orc magi"}, {"sheep", "sheep"},
    {"manes", "manes"},        {"fish", "fish"},        {"witch", "witches"},
    {"bush", "bushes"},        {"box", "boxes"},        {"ossuarium", "ossuaria"},
    {"efreet", "efreeti"},     {"staff", "staves"},     {"orc", "orcs"},
    {"hit", "hits"},           {"", "s"},
    // Phrases split before the default words, in their order.
    {"potion of healing", "potions of healing"},
    {"scroll labeled FOO BAR", "scrolls labeled FOO BAR"},
    {"staff of fire", "staves of fire"},
    {"box labeled jar of x", "boxes labeled jar of x"},
};

TEST(english, plurals_by_ending_and_split_word) {
    for (const auto& c : plural_cases) {
        SCOPED_TRACE(c.noun);
        EXPECT_EQ(make_plural(c.noun), c.plural);
    }
}

TEST(english, plurals_with_caller_lists) {
    // The list ends with a null pointer, and the spaces round each word keep it from matching
    // inside a longer one. " back to " has to win over " to ", or the first phrase would become
    // "stair backs to the Dungeon".
    const char* const travel_words[] = {" leading ", " back to ", " to ", " of ", " in ", nullptr};
    EXPECT_EQ(make_plural("stair back to the Dungeon", travel_words), "stairs back to the Dungeon");
    // The part before the split word is pluralised with the default list.
    EXPECT_EQ(make_plural("gate of iron to Hell", travel_words), "gates of iron to Hell");

    // These words block the split when they end the phrase, not when they merely start it:
    // "skeleton of an orc" is still cut at " of ", while "spirit of an orc zombie" takes its "s"
    // at the very end.
    const char* const no_split[] = {"zombie", "skeleton", "simulacrum", nullptr};
    EXPECT_EQ(make_plural("skeleton of an orc", plural_split_words, no_split), "skeletons of an orc");
    EXPECT_EQ(make_plural("spirit of an orc zombie", plural_split_words, no_split),
              "spirit of an orc zombies");
    EXPECT_EQ(make_plural("spirit of an orc", plural_split_words, no_split), "spirits of an orc");

    // A list holding just its terminator turns splitting off, so the ending goes on the last word.
    const char* const none[] = {nullptr};
    EXPECT_EQ(make_plural("potion of healing", none), "potion of healings");
}

// The letter decides, not the sound, hence "an unicorn" and "a hour"; y counts as a consonant.
// Passing false capitalises the article, and an empty noun gets no article.
TEST(english, indefinite_articles_look_at_the_first_letter_only) {
    EXPECT_EQ(add_indefinite_article(""), "");
    EXPECT_EQ(add_indefinite_article("orc", false), "An orc");
    EXPECT_EQ(add_indefinite_article("unicorn"), "an unicorn");
    EXPECT_EQ(add_indefinite_article("Ettin"), "an Ettin");
    EXPECT_EQ(add_indefinite_article("hour"), "a hour");
    EXPECT_EQ(add_indefinite_article("goblin", false), "A goblin");
    EXPECT_EQ(add_indefinite_article("yak"), "a yak");
}

TEST(english, description_level_words_are_exact) {
    // Case and trailing spaces matter. Level 6 is both the value of "plain" and the answer for an
    // unknown, empty or null word, so a caller can't tell these apart.
    const struct {
        const char* word;
        int level;
    } cases[] = {{"The", 0}, {"the", 1}, {"A", 2},     {"a", 3},      {"Your", 4},  {"your", 5},
                 {"its", 7}, {"worn", 8}, {"inv", 9},  {"none", 12},  {"plain", 6}, {"THE", 6},
                 {"", 6},    {"the ", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(description_level_from_word(c.word), c.level);
    }
    EXPECT_EQ(description_level_from_word(nullptr), 6);
}

TEST(english, tally_counts_names_and_total) {
    counted_names tally;
    EXPECT_TRUE(tally.empty());
    tally.add("orc");
    tally.add("goblin");
    tally.add("orc");
    EXPECT_FALSE(tally.empty());
    EXPECT_EQ(tally.total(), 3);
    EXPECT_EQ(tally.counts().at("orc"), 2);
    // Counts are kept in name order, not in order of adding or by size; the comma lists below come
    // out in that order.
    EXPECT_EQ(tally.counts().begin()->first, "goblin");
}

// The tally grows by one name per add, so a count is reached by repetition, and a count of zero
// leaves the name out.
counted_names tally_of(std::initializer_list<std::pair<const char*, int>> names) {
    counted_names tally;
    for (const auto& [name, count] : names)
        for (int i = 0; i < count; ++i)
            tally.add(name);
    return tally;
}

TEST(english, comma_lists_change_the_level_after_the_first_name) {
    // The first name takes the level as given and later ones a form for mid-sentence: level 0
    // gives "The goblin and the orcs", level 4 gives "Your" once. At levels 2 and 3 a number
    // replaces the article for a name counted more than once. An empty tally gives empty text.
    const struct {
        counted_names tally;
        int level;
        const char* text;
    } cases[] = {
        {tally_of({}), 0, ""},
        {tally_of({{"orc", 3}, {"goblin", 1}}), 0, "The goblin and the orcs"},
        {tally_of({{"orc", 1}}), 1, "the orc"},
        {tally_of({{"orc", 2}, {"imp", 1}, {"elf", 1}}), 2, "An elf, an imp and 2 orcs"},
        {tally_of({{"orc", 2}, {"imp", 1}}), 3, "an imp and 2 orcs"},
        {tally_of({{"wand", 1}, {"potion of healing", 2}}), 4, "Your potions of healing and wand"},
        {tally_of({{"wand", 1}, {"ring", 1}}), 5, "your ring and wand"},
        {tally_of({{"wand", 1}, {"ring", 1}, {"amulet", 1}}), 6, "amulet, ring and wand"},
        {tally_of({{"wand", 1}, {"Ring", 1}}), 12, "Ring and wand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Null lists still split "potion of healing" at " of ", unlike a list that holds just a
        // terminator.
        EXPECT_EQ(comma_list(c.tally, c.level, nullptr, nullptr), c.text);
    }

    const char* const no_split[] = {"zombie", nullptr};
    EXPECT_EQ(comma_list(tally_of({{"spirit of an orc zombie", 2}}), 6, plural_split_words, no_split),
              "spirit of an orc zombies");
}

}  // namespace
