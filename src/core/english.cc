/*
 * Builds the words of the game's messages from plain strings and small fixed tables. Numbers are
 * spelled in groups of three digits from the lowest up, and plurals come from an ordered list of
 * endings applied to the part of a phrase before a split word. comma_list ties the pieces
 * together: it walks a tally in name order and gives each name its plural, article or count. Apart
 * from the constant tables, nothing is kept between calls.
 */
#include "core/english.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "core/string_util.h"

const char* const plural_split_words[] = {" of ", " labeled ", nullptr};

// The empty entry only keeps index equal to value; words_below_1000 never asks for the words of
// zero.
static constexpr const char* unit_words[] = {
    "",        "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen",
};
static_assert(std::size(unit_words) == 20);

// Indexed by the tens digit. Entries 0 and 1 are placeholders, since values below 20 are answered
// from unit_words.
static constexpr const char* ten_words[] = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety",
};
static_assert(std::size(ten_words) == 10);

static const char* scale_word(int scale) {
    switch (scale) {
    case 3: return " thousand";
    case 6: return " million";
    case 9: return " billion";
    default: return "";
    }
}

static std::string join_words(const std::string& high, const std::string& low) {
    if (high.empty())
        return low;
    if (low.empty())
        return high;
    return high + " " + low;
}

// Needs v below 100, or the ten_words index runs off the table. 42 gives "forty" and "-two", 40
// just "forty".
static std::string words_below_100(unsigned v) {
    if (v < 20)
        return unit_words[v];
    std::string words = ten_words[v / 10];
    if (v % 10)
        words += std::string("-") + unit_words[v % 10];
    return words;
}

static std::string words_below_1000(unsigned v) {
    const unsigned hundreds = v / 100;
    const unsigned rest = v % 100;
    return join_words(hundreds ? words_below_100(hundreds) + " hundred" : std::string(),
                      rest ? words_below_100(rest) : std::string());
}

// Recurses on the thousands with the scale raised by 3, and a group of zeros adds nothing. 2000015
// gives "fifteen", then an empty thousands group, then "two million": "two million fifteen".
// "zero" can come only from the outermost call, as the recursion is skipped when high is 0.
std::string number_in_words(unsigned n, int scale) {
    const unsigned low = n % 1000;
    const unsigned high = n / 1000;
    if (low == 0 && high == 0)
        return "zero";
    const std::string low_text = low ? words_below_1000(low) + scale_word(scale) : std::string();
    const std::string high_text = high ? number_in_words(high, scale + 3) : std::string();
    return join_words(high_text, low_text);
}

// The plural by the ending of the whole text; the first matching row decides.
static std::string plural_by_ending(const std::string& noun) {
    // Drops the last n characters and appends add. n must not exceed the length of the ending just
    // matched, or the subtraction wraps.
    const auto cut = [&](size_t n, const char* add) { return noun.substr(0, noun.size() - n) + add; };
    if (ends_with(noun, "us"))
        return cut(2, "i");
    if (ends_with(noun, "larva") || ends_with(noun, "amoeba"))
        return noun + "e";
    // Must come before the "x" row below, which would turn "vertex" into "vertexes" instead of
    // "vertices".
    if (ends_with(noun, "ex"))
        return cut(2, "ices");
    if (ends_with(noun, "cyclops"))
        return cut(1, "es");
    if (ends_with(noun, "y"))
        return cut(1, "ies");
    if (ends_with(noun, "elf") || ends_with(noun, "olf"))
        return cut(1, "ves");
    if (ends_with(noun, "mage"))
        return cut(1, "i");
    // Must come before the "sh" row, which would make "fishes".
    if (ends_with(noun, "sheep") || ends_with(noun, "manes") || ends_with(noun, "fish"))
        return noun;
    if (ends_with(noun, "ch") || ends_with(noun, "sh") || ends_with(noun, "x"))
        return noun + "es";
    if (ends_with(noun, "um"))
        return cut(2, "a");
    if (ends_with(noun, "efreet"))
        return noun + "i";
    if (ends_with(noun, "staff"))
        return cut(2, "ves");
    return noun + "s";
}

std::string make_plural(const std::string& noun, const char* const* split_words,
                        const char* const* no_split_endings) {
    if (!split_words)
        split_words = plural_split_words;
    if (!ends_with_any(noun, no_split_endings)) {
        for (int i = 0; split_words[i]; ++i) {
            // The order of the list decides, not the position in the text. In "scroll labeled AB
            // of CD" the cut is first made at " of "; the recursive call then splits the head at "
            // labeled ", giving "scrolls labeled AB of CD".
            const size_t pos = noun.find(split_words[i]);
            if (pos != std::string::npos)
                return make_plural(noun.substr(0, pos), plural_split_words, nullptr) + noun.substr(pos);
        }
    }
    return plural_by_ending(noun);
}

std::string add_indefinite_article(const std::string& name, bool lowercase) {
    if (name.empty())
        return name;
    if (std::string_view("AEIOUaeiou").find(name[0]) != std::string_view::npos)
        return (lowercase ? "an " : "An ") + name;
    return (lowercase ? "a " : "A ") + name;
}

int description_level_from_word(const char* word) {
    struct level_word {
        const char* word;
        int level;
    };
    static constexpr level_word words[] = {
        {"The", 0}, {"the", 1}, {"A", 2},    {"a", 3},    {"Your", 4},
        {"your", 5}, {"its", 7}, {"worn", 8}, {"inv", 9}, {"none", 12},
    };
    // strcmp must not be given a null pointer.
    if (!word)
        return 6;
    for (const auto& w : words)
        if (std::strcmp(word, w.word) == 0)
            return w.level;
    return 6;
}

std::string comma_list(const counted_names& tally, int level, const char* const* split_words,
                       const char* const* no_split_endings) {
    std::string list;
    if (tally.empty())
        return list;
    const auto& counts = tally.counts();
    size_t index = 0;
    for (const auto& [original, count] : counts) {
        // The last name gets " and ", the ones between get ", ": three names read "A, B and C",
        // two read "A and B".
        if (index > 0)
            list += index + 1 == counts.size() ? " and " : ", ";
        ++index;

        const std::string name = count >= 2 ? make_plural(original, split_words, no_split_endings) : original;
        switch (level) {
        case 0: list += "The " + name; break;
        case 1: list += "the " + name; break;
        case 2:
        case 3:
            // A repeated name takes its count in digits instead of an article, as in "3 orcs".
            if (count < 2)
                list += add_indefinite_article(name, level == 3);
            else
                list += std::to_string(count) + " " + name;
            break;
        case 4: list += "Your " + name; break;
        case 5: list += "your " + name; break;
        default: list += name; break;
        }

        // Only the first name may carry a capital or "your": level 2 gives "An orc and a rat",
        // level 4 "Your bow and sword". Levels 1 and 3 stay as they are, so every name keeps its
        // article.
        if (level == 0)
            level = 1;
        else if (level == 2)
            level = 3;
        else if (level == 4 || level == 5)
            level = 6;
    }
    return list;
}
