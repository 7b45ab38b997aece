// The looks of unidentified kinds (appearance words, scroll labels) and the pronounceable random names.
#include "items/item_appearance.h"

#include <array>
#include <cctype>
#include <cstring>
#include <iterator>

#include "items/item_kinds.h"

namespace {

template <typename Table>
const char* word_or(const Table& table, int index, const char* fallback) {
    if (index < 0 || index >= static_cast<int>(std::size(table)))
        return fallback;
    return table[index];
}

// The quotient chooses the adjective, the remainder the noun; out of range gives the fallbacks.
template <typename Adjectives, typename Nouns>
std::string paired_words(int special, int divisor, const Adjectives& adjectives, const char* adjective_fallback,
                         const Nouns& nouns, const char* noun_fallback) {
    // A ring with special 16 and divisor 13 has quotient 1 and remainder 3: "encrusted iron".
    // Division truncates towards 0, so -1 gives quotient 0 and remainder -1, the first adjective
    // with the fallback noun.
    return std::string(word_or(adjectives, special / divisor, adjective_fallback))
         + word_or(nouns, special % divisor, noun_fallback);
}

// Looks are found by position, so inserting or reordering words changes the look of existing
// numbers. The empty first entry lets 0 to 11 show the noun alone.
constexpr const char* wand_adjectives[] = {
    "",         "jewelled ", "curved ",  "long ",      "short ",   "twisted ", "crooked ",   "forked ",
    "shiny ",   "blackened ", "tapered ", "glowing ",  "worn ",    "encrusted ", "runed ",   "sharpened ",
};
constexpr const char* wand_nouns[] = {
    "iron", "brass", "bone", "wooden", "copper", "gold", "silver", "bronze", "ivory", "glass", "lead", "plastic",
};

constexpr const char* potion_adjectives[] = {
    "",        "bubbling ", "fuming ", "fizzy ", "viscous ", "lumpy ",  "smoky ",     "glowing ",
    "sedimented ", "metallic ", "murky ", "gluggy ", "oily ", "slimy ", "emulsified ",
};
constexpr const char* potion_nouns[] = {
    "clear", "blue", "black", "silvery", "cyan", "purple", "orange",
    "inky",  "red",  "yellow", "green",  "brown", "pink",  "white",
};

constexpr const char* ring_adjectives[] = {
    "",          "encrusted ", "glowing ", "tubular ", "runed ",   "blackened ", "scratched ",
    "small ",    "large ",     "twisted ", "shiny ",   "notched ", "knobbly ",
};
constexpr const char* ring_nouns[] = {
    "wooden", "silver", "golden", "iron", "steel", "bronze", "brass",
    "copper", "granite", "ivory", "bone", "marble", "jade",
};

constexpr const char* amulet_adjectives[] = {
    "dented ", "square ", "thick ",   "thin ", "runed ", "blackened ",   "glowing ",
    "small ",  "large ",  "twisted ", "tiny ", "triangular ", "lumpy ",
};
constexpr const char* amulet_nouns[] = {
    "zirconium", "sapphire", "golden", "emerald", "garnet", "bronze", "brass",
    "copper",    "ruby",     "ivory",  "bone",    "platinum", "jade",
};

constexpr const char* book_adjectives[] = {
    "", "chunky ", "thick ", "thin ", "wide ", "glowing ", "dog-eared ", "oblong ", "runed ", "", "", "",
};
constexpr const char* book_nouns[] = {
    "paperback ", "hardcover ", "leatherbound ", "metal-bound ", "papyrus ", "", "",
};

constexpr const char* staff_words[] = {
    "curved", "glowing", "thick", "thin", "long", "twisted", "jewelled", "runed", "smoking", "gnarled",
};

// Indexed by kind and not by an appearance number. Kinds that share a look, such as the three
// crystal balls, cannot be told apart by it.
constexpr const char* misc_looks[] = {
    "sealed bronze flask", "crystal ball",   "gauzy fan",     "blazing lamp",      "nondescript stone",
    "bone lantern",        "silver horn",    "small ebony casket", "crystal ball", "small ebony casket",
    "crystal ball",        "grey disc",      "deck of cards", "deck of cards",     "deck of cards",
    "deck of cards",       "deck of cards",  "deck of cards", "deck of cards",     "deck of cards",
    "deck of cards",
};

// The random-name alphabets.
constexpr char name_vowels[] = "aeiouaeiouaeiouy  ";
// Repeated letters are drawn more often: l, m, n, r, s and t stand three times among the 37, b
// only once.
constexpr char name_consonants[] = "bcdfghjklmnpqrstvwxzcdfghlmnrstlmnrst";
// The order matters, because make_random_name picks from ranges: 0 to 26 ("kl" to "sch") at the
// start of a word, 14 to 55 ("sm" to "rch") near the end of the name, and all 67 elsewhere.
constexpr const char* name_clusters[] = {
    "kl", "gr", "cl", "cr", "fr", "pr", "tr", "tw", "br", "pl", "bl", "str", "shr", "thr",
    "sm", "sh", "ch", "th", "ph", "pn", "kh", "gh", "mn", "ps", "st", "sk", "sch", "ts",
    "cs", "xt", "nt", "ll", "rr", "ss", "wk", "wn", "ng", "cw", "mp", "ck", "nk", "dd",
    "tt", "bb", "pp", "nn", "mm", "kk", "gg", "ff", "pt", "tz", "dgh", "rgh", "rph", "rch",
    "cz", "xk", "zx", "xz", "cv", "vv", "nl", "rh", "dw", "nw", "khl",
};
// make_random_name uses 18, 37 and 67 as plain numbers, so the tables have to keep these sizes.
// The - 1 leaves out the terminating zero.
static_assert(sizeof(name_vowels) - 1 == 18 && sizeof(name_consonants) - 1 == 37);
static_assert(std::size(name_clusters) == 67);

constexpr int name_buffer_size = 200;

// A space counts as a vowel, so the alternation in make_random_name asks for a consonant after it.
bool vowel_like(char c) {
    switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y': case ' ':
        return true;
    default:
        return false;
    }
}

}  // namespace

std::string wand_appearance(int special) {
    // The divisor equals the number of wand nouns, so each remainder from 0 to 11 finds a word; if
    // one changes, the other has to follow.
    return paired_words(special, 12, wand_adjectives, "buggily ", wand_nouns, "buggy");
}

std::string potion_appearance(int special) {
    return paired_words(special, 14, potion_adjectives, "bug-filled ", potion_nouns, "bogus");
}

std::string ring_appearance(int special) {
    return paired_words(special, 13, ring_adjectives, "", ring_nouns, "buggy");
}

std::string amulet_appearance(int special) {
    return paired_words(special, 13, amulet_adjectives, "", amulet_nouns, "buggy");
}

std::string book_appearance(int special) {
    return paired_words(special, 10, book_adjectives, "buggily ", book_nouns, "buggy ");
}

std::string staff_appearance(int special) { return word_or(staff_words, special, "buggy"); }

std::string misc_appearance(int kind) { return word_or(misc_looks, kind, ""); }

std::string make_random_name(std::uint32_t seed, bool all_caps) {
    const unsigned b0 = seed & 0xff;
    const unsigned b1 = (seed >> 8) & 0xff;
    const unsigned b2 = (seed >> 16) & 0xff;
    const unsigned b3 = (seed >> 24) & 0xff;
    // Seventeen mixes of the seed bytes serve as the random numbers, so the name depends on
    // nothing but the seed and all_caps. Changing a multiplier changes the names that existing
    // seeds give.
    const std::array<unsigned, 17> m = {
        373 * b0 + 409 * b1 + 281 * b2, 163 * b3 + 277 * b1 + 317 * b2, 257 * b0 + 179 * b3 + 83 * b2,
        61 * b0 + 229 * b1 + 241 * b3,  79 * b0 + 263 * b1 + 149 * b2,  233 * b3 + 383 * b1 + 311 * b2,
        199 * b0 + 211 * b3 + 103 * b2, 139 * b0 + 109 * b1 + 349 * b3, 43 * b0 + 389 * b1 + 359 * b2,
        367 * b3 + 101 * b1 + 251 * b2, 293 * b0 + 59 * b3 + 151 * b2,  331 * b0 + 107 * b1 + 307 * b3,
        73 * b0 + 157 * b1 + 347 * b2,  379 * b3 + 353 * b1 + 227 * b2, 181 * b0 + 173 * b3 + 193 * b2,
        131 * b0 + 167 * b1 + 53 * b3,  313 * b0 + 127 * b1 + 337 * b3 + 401 * b2,
    };

    char name[name_buffer_size] = {};
    // 3 to 7 letters, then 1 more, or 0 to 5 more when m[1] divides by 5: a target of 3 to 12, and
    // 9 to 18 with all_caps.
    int len = static_cast<int>(m[0] % 5 + 3);
    len += m[1] % 5 == 0 ? static_cast<int>(m[2] % 6) : 1;
    if (all_caps)
        len += 6;
    unsigned i = m[3] % 17;
    const unsigned j = m[4] % 17;
    int wraps = 0;
    bool wraps_ended = false;
    bool want_vowel = false;
    bool has_space = false;
    // Reads i at the time of the call, so the same k can give another number on each pass. With i
    // = 2 and j = 5, R(10) is m[25 % 17], that is m[8].
    const auto R = [&](unsigned k) { return m[(k * i + j) % 17]; };

    int p = 0;
    for (; p < len; ++p) {
        // Every pass moves i, also one that refuses its letter and steps p back, so a retry draws
        // from new numbers. The tenth return of i to 0 ends the loop, which could otherwise go on
        // refusing for ever.
        i = (i + 1) % 17;
        if (i == 0 && ++wraps > 9) {
            wraps_ended = true;
            break;
        }
        // Leftovers of refused passes may lie past p; a cluster must still fit after them.
        if (std::strlen(name) + 4 >= name_buffer_size || p + 4 >= name_buffer_size)
            break;

        if (!has_space && p > 5 && p < len - 4 && R(10) % 5 != 3) {
            name[p] = ' ';
            // The check at the end of the pass takes a space for a vowel, and would refuse it if a
            // consonant were still wanted.
            want_vowel = true;
        }
        else if (p > 0
                 && (want_vowel
                     || (p >= 2 && vowel_like(name[p - 1]) && !vowel_like(name[p - 2]) && R(4) % 5 <= 1))) {
            want_vowel = true;
            const char c = name_vowels[R(7) % 18];
            name[p] = c;
            bool reject = false;
            if (c == ' ') {
                reject = len < 7 || p < 3 || p >= len - 3 || name[p - 1] == ' ' || name[p - 2] == ' '
                      || (p > 2 && !vowel_like(name[p - 1]) && !vowel_like(name[p - 2]));
            }
            else if (p >= 2 && c == name[p - 1]) {
                reject = c == 'y' || c == 'i' || R(12) % 5 <= 1;
            }
            if (reject) {
                // Stepping back cancels the ++p of the loop, so the same position is tried again.
                --p;
                continue;
            }
        }
        else {
            const bool word_start = p == 0 || name[p - 1] == ' ';
            const bool single = (len < 4 && p == 0) || R(13) % 7 >= 2 || (p >= len - 2 && word_start);
            if (single) {
                if (p == 0) {
                    // The first letter may be any of the 26, so want_vowel is set from it to let
                    // it pass the check below.
                    name[p] = static_cast<char>('a' + R(8) % 26);
                    want_vowel = vowel_like(name[p]);
                }
                else {
                    name[p] = name_consonants[R(3) % 37];
                }
            }
            else {
                unsigned first = 0;
                unsigned count = 67;
                if (word_start)
                    count = 27;
                else if (p >= len - 2) {
                    first = 14;
                    count = 42;
                }
                const char* cluster = name_clusters[first + R(11) % count];
                // strcat writes at the first zero byte, which exists because name starts out
                // zeroed. p then advances by the cluster's length less one, and a three-letter
                // cluster also raises len, so "str" uses up no more of the target length than
                // "st".
                std::strcat(name, cluster);
                ++p;
                if (std::strlen(cluster) == 3) {
                    ++p;
                    ++len;
                }
            }
        }

        const char c = name[p];
        if (c == 0 || (want_vowel && !vowel_like(c)) || (!want_vowel && vowel_like(c))) {
            --p;
            continue;
        }
        if (c == ' ')
            has_space = true;
        want_vowel = !vowel_like(c);
    }

    // A name ending in a, e, i, o or u gets a closing consonant when the wrap limit ended the
    // loop, or when p is at most 7 and m[16] does not divide by 3. The upper bound on p leaves the
    // last byte as terminator.
    if (p >= 1 && p < name_buffer_size - 1 && vowel_like(name[p - 1]) && name[p - 1] != 'y' && name[p - 1] != ' '
        && (wraps_ended || (p <= 7 && m[16] % 3 != 0)))
        name[p] = name_consonants[m[i] % 37];

    std::string result(name);
    // Trailing blanks go before the length test, so "abc " counts as 3 and is replaced. The
    // replacement word then gets its capitals below like other names.
    while (result.size() > 1 && result.back() == ' ')
        result.pop_back();
    if (result.size() < 4)
        result = "plog";

    for (std::size_t k = 0; k < result.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(result[k]);
        if (all_caps || k == 0 || result[k - 1] == ' ')
            result[k] = static_cast<char>(std::toupper(c));
    }
    return result;
}

// special 7 and plus 2 give 7 + 512 + 393216 = 393735, which make_random_name splits into the
// bytes 7, 2, 6 and 0. The casts come before the arithmetic so that a negative or large value
// wraps instead of overflowing a signed int.
std::uint32_t scroll_label_seed(const item_record& item) {
    return static_cast<std::uint32_t>(item.special) + static_cast<std::uint32_t>(item.plus) * 256u
         + static_cast<std::uint32_t>(ICLASS_SCROLL) * 65536u;
}

std::string scroll_label(const item_record& item) { return make_random_name(scroll_label_seed(item), true); }
