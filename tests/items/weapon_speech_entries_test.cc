// The talking weapons' entries of the shipped speech file: enough weighted variants, each one
// line that opens with a channel word or none, names the weapon only through its placeholders
// and fits the message window once the name is in; each check is shown to catch a broken copy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../support/speech_entry_variants.h"
#include "items/noisy_weapon.h"

namespace {

// An 80-column window leaves 79 for a message.
constexpr std::size_t message_width = 79;
constexpr std::size_t fewest_variants = 15;
// As long as the longer random artefact names.
const std::string long_weapon_name = "great sword of Eternal Torment";

// Matching is exact, case included, so The_Weapon is not a placeholder although The_weapon is.
const std::set<std::string> placeholders = {"Your_weapon", "your_weapon", "The_weapon", "the_weapon", "weapon"};
// VISUAL is left out, so a line that opens with it is reported both as never shown and as an
// unknown prefix.
const std::set<std::string> channel_words = {"DANGER", "WARN", "SOUND", "PLAIN", "TALK"};

// The key finds the entry in the speech text. The name is what gets filled into the placeholders
// when the length of a line is measured.
struct weapon_entry {
    const char* key;
    bool singing;
    const char* name;
};
// The second name points into long_weapon_name, which is defined earlier in this file, so it is
// built before this table and lives as long.
const weapon_entry weapon_entries[] = {
    {"singing sword", true, "Singing Sword"},
    {"noisy weapon", false, long_weapon_name.c_str()},
};

// Takes the at signs in pairs. In "@The_weapon@ hums @ you." the first pair is a known name, and
// the third sign has no partner, so it is reported as stray and the walk ends.
void check_markers(const std::string& variant, std::vector<std::string>& faults) {
    for (auto at = variant.find('@'); at != std::string::npos;) {
        const auto end = variant.find('@', at + 1);
        if (end == std::string::npos) {
            faults.push_back("stray @: " + variant);
            return;
        }
        const std::string name = variant.substr(at + 1, end - at - 1);
        if (!placeholders.count(name))
            faults.push_back("unknown placeholder @" + name + "@: " + variant);
        // Resumes after the closing sign; starting on it would treat the end of one placeholder as
        // the start of the next.
        at = variant.find('@', end + 1);
    }
}

void check_variant(const weapon_entry& entry, const std::string& variant, std::vector<std::string>& faults) {
    if (variant.find('\n') != std::string::npos)
        faults.push_back("more than one line: " + variant);
    if (variant.find("VISUAL") != std::string::npos)
        faults.push_back("never shown: " + variant);
    // The first colon anywhere in the line ends the prefix, so ordinary text such as "Listen: it
    // hums." is also a fault.
    const auto colon = variant.find(':');
    if (colon != std::string::npos && !channel_words.count(variant.substr(0, colon)))
        faults.push_back("unknown prefix: " + variant);
    check_markers(variant, faults);
    // The length is taken from the finished line, with the name filled in, because a variant that
    // fits as written can still be too long when shown.
    const weapon_line line = weapon_line_from_text(variant, entry.singing, entry.name);
    if (line.text.size() > message_width)
        faults.push_back("longer than a message line: " + line.text);
}

std::vector<std::string> weapon_entry_faults(const std::string& text) {
    std::vector<std::string> faults;
    for (const weapon_entry& entry : weapon_entries) {
        const speech_entry_variants found = entry_variants(text, entry.key);
        if (!found.found) {
            faults.push_back(std::string("no entry ") + entry.key);
            // A missing entry has no variants to examine, and going on would add a misleading
            // fault about too few of them.
            continue;
        }
        if (!found.well_formed)
            faults.push_back(std::string("weight without a variant in ") + entry.key);
        if (found.variants.size() < fewest_variants)
            faults.push_back(std::string("too few variants in ") + entry.key);
        for (const text_variant& variant : found.variants) {
            // Text that still begins with w: is a weight line that was not read as a weight, so it
            // is reported like a zero or negative one.
            if (variant.weight <= 0 || variant.text.rfind("w:", 0) == 0)
                faults.push_back(std::string("weight not a positive number in ") + entry.key);
            if (variant.text.empty())
                faults.push_back(std::string("weight without a variant in ") + entry.key);
            else
                check_variant(entry, variant.text, faults);
        }
    }
    return faults;
}

// Some fault holds the fragment.
bool caught(const std::vector<std::string>& faults, const std::string& fragment) {
    for (const std::string& fault : faults)
        if (fault.find(fragment) != std::string::npos)
            return true;
    return false;
}

// The file with a line of one of the weapons' entries replaced.
std::string replaced(const std::string& from, const std::string& to) {
    std::string text = shipped_speech_text();
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(weapon_speech_entries, the_shipped_entries_pass_every_check) {
    const std::string text = shipped_speech_text();
    // Stops here when the file could not be read, instead of reporting every entry as missing.
    ASSERT_FALSE(text.empty());
    EXPECT_THAT(weapon_entry_faults(text), testing::IsEmpty());
}

// Each case breaks one thing in a fresh copy of the shipped text. The case that is long only with
// the name in has 58 characters as written; filling in "Your great sword of Eternal Torment" makes
// it 80, one more than fits.
TEST(weapon_speech_entries, each_way_of_breaking_them_is_caught) {
    const std::string first_line = "@The_weapon@ practises its vibrato.";
    const struct {
        const char* what;
        std::string text;
        const char* fault;
    } cases[] = {
        {"an unknown prefix", replaced(first_line, "LOUD:" + first_line), "unknown prefix: LOUD:"},
        {"a dropped prefix", replaced(first_line, "SPELL:" + first_line), "unknown prefix: SPELL:"},
        {"a colon in the text", replaced(first_line, "Listen: it hums."), "unknown prefix: Listen:"},
        {"a visual line", replaced(first_line, "VISUAL:" + first_line), "never shown: VISUAL:"},
        {"a monster's token", replaced(first_line, "@The_monster@ hums."), "unknown placeholder @The_monster@"},
        {"a token in the wrong case", replaced(first_line, "@The_Weapon@ hums."), "unknown placeholder @The_Weapon@"},
        {"a stray at sign", replaced(first_line, "@The_weapon@ hums @ you."), "stray @"},
        {"two lines", replaced(first_line, first_line + "\n" + first_line), "more than one line"},
        {"a line too long", replaced(first_line, first_line + std::string(50, 'a')), "longer than a message line"},
        {"long only with the name in",
         replaced("@Your_weapon@ hums tunelessly.", "@Your_weapon@ hums" + std::string(40, '.')),
         "longer than a message line: Your great sword of Eternal Torment hums"},
        {"a weight of zero", replaced("w:15\n@Your_weapon@", "w:0\n@Your_weapon@"), "weight not a positive number in noisy"},
        {"a weight at the end", replaced("rattles with quiet laughter.\n", "rattles with quiet laughter.\n\nw:5\n"),
         "weight without a variant in noisy weapon"},
        {"a missing entry", replaced("%%%%\nSinging Sword\n", "%%%%\nSinging Swords\n"), "no entry singing sword"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(caught(weapon_entry_faults(c.text), c.fault)) << c.what;

    // This text replaces the whole file. It also lacks the singing sword's entry, but that extra
    // fault does not matter to the search below.
    std::string few = "%%%%\nnoisy weapon\n\nHum.\n\nHum.\n";
    EXPECT_TRUE(caught(weapon_entry_faults(few), "too few variants in noisy weapon"));
}

}  // namespace
