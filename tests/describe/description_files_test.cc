// The description text files the game ships: every key the describer asks for is there, no
// key is given twice or misspelt, and each text keeps to what the reader and the screen take.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/temp_script.h"
#include "core/place.h"
#include "core/string_util.h"
#include "describe/feature_description_screen.h"
#include "describe/feature_descriptions.h"
#include "describe/trap_names.h"
#include "describe/text/text_database.h"
#include "magic/spell_table.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_type_name.h"
#include "monsters/monster_type_predicates.h"
#include "names/feature_display.h"
#include "names/feature_names.h"
#include "names/species.h"
#include "options/line_input.h"
#include "save/data_file_path.h"
#include "world/level_state.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Looked up beside the monsters' own names for the zombie, skeleton, simulacrum,
// spectral thing and naga kinds.
const std::set<std::string> fixed_monster_keys = {"zombie", "skeleton", "simulacrum", "spectral thing",
                                                  "naga"};

constexpr std::size_t max_line_length = 79;
// Leaves room for the tutorial's paragraph under the text on a 24-row screen.
constexpr int max_text_lines = 15;

// Types the describer never names by their record: the zombie kinds take the name of what they
// were made from, mimics (but the pile of gold coins) the item they pose as, and ghosts and
// Pandemonium lords their own records' names.
bool named_by_record(int type) {
    return !monster_type_is_zombie_kind(type) && !(monster_type_is_mimic(type) && type != MONS_PILE_OF_GOLD_COINS) &&
           type != MONS_PLAYER_GHOST && type != MONS_PANDEMONIUM_LORD;
}

// Every key the monster describer asks for: the plain name of each type named by its record,
// lower-cased as the database compares keys.
std::set<std::string> monster_keys() {
    std::set<std::string> keys;
    for (const monster_type_record& record : monster_records)
        if (named_by_record(record.type))
            keys.insert(lowercase_copy(monster_type_name(record.type, MONS_NAME_PLAIN)));
    return keys;
}

struct file_findings {
    std::vector<std::string> missing;     // asked for, with no entry
    std::vector<std::string> empty;       // an entry without text
    std::vector<std::string> unused;      // an entry the game never asks for
    std::vector<std::string> duplicated;  // a second entry of one key
    std::vector<std::string> bad_lines;   // "line N: what"
    std::vector<std::string> too_long;    // a text over the line limit

    bool clean() const {
        return missing.empty() && empty.empty() && unused.empty() && duplicated.empty() && bad_lines.empty() &&
               too_long.empty();
    }
};

std::string listed(const char* title, const std::vector<std::string>& items) {
    std::string text;
    if (items.empty())
        return text;
    text = std::string(title) + " (" + std::to_string(items.size()) + "):\n";
    for (const std::string& item : items)
        text += "  " + item + "\n";
    return text;
}

std::string report(const file_findings& f) {
    return listed("missing keys", f.missing) + listed("empty texts", f.empty) + listed("unused keys", f.unused) +
           listed("keys given twice", f.duplicated) + listed("bad lines", f.bad_lines) +
           listed("texts too long", f.too_long);
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void check_line(const std::string& line, int number, file_findings& f) {
    const auto bad = [&](const char* what) { f.bad_lines.push_back("line " + std::to_string(number) + ": " + what); };
    if (line.size() > max_line_length)
        bad("longer than 79 characters");
    if (line.find('\t') != std::string::npos)
        bad("a tab");
    if (!line.empty() && line.back() == ' ')
        bad("a trailing blank");
    if (line.find('@') != std::string::npos)
        bad("an @, which no description lookup replaces");
    if (std::any_of(line.begin(), line.end(), [](unsigned char c) { return c > 126 || (c < 32 && c != '\t'); }))
        bad("not plain ASCII");
}

// The keys in file order, found as the reader finds them, so that a second entry of a key
// (which the reader drops without a word) is seen.
std::vector<std::string> keys_in_order(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    bool wants_key = false;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '#')
            continue;
        if (line.compare(0, 4, "%%%%") == 0) {
            wants_key = true;
            continue;
        }
        const std::string key = lowercase_copy(trimmed_string(line));
        if (wants_key && !key.empty()) {
            keys.push_back(key);
            wants_key = false;
        }
    }
    return keys;
}

int text_line_count(std::string text) {
    text.erase(text.find_last_not_of('\n') + 1);
    return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Checks a description file's text against the keys it must hold and the keys the game
// may ask for; the entries are read by the game's own reader.
file_findings check_description_text(const std::string& contents, const std::set<std::string>& required,
                                     const std::set<std::string>& allowed) {
    file_findings f;
    const std::vector<std::string> lines = split_lines(contents);
    for (std::size_t i = 0; i < lines.size(); ++i)
        check_line(lines[i], static_cast<int>(i) + 1, f);

    std::map<std::string, std::string> store;
    StringLineInput input(contents);
    read_text_entries(input, [&](const std::string& key, const std::string& text) { store.emplace(key, text); });

    std::set<std::string> seen;
    for (const std::string& key : keys_in_order(lines)) {
        if (!seen.insert(key).second)
            f.duplicated.push_back(key);
        if (!allowed.count(key))
            f.unused.push_back(key);
        const auto found = store.find(key);
        const int count = found == store.end() ? 0 : text_line_count(found->second);
        if (count == 0)
            f.empty.push_back(key);
        else if (count > max_text_lines)
            f.too_long.push_back(key + ": " + std::to_string(count) + " lines");
    }
    for (const std::string& key : required)
        if (!seen.count(key))
            f.missing.push_back(key);
    return f;
}

std::set<std::string> monster_file_keys() {
    std::set<std::string> allowed = monster_keys();
    allowed.insert(fixed_monster_keys.begin(), fixed_monster_keys.end());
    return allowed;
}

TEST(description_files, monster_texts_cover_every_name_and_keep_the_format) {
    const std::string path = datafile_path("descript/monsters.txt", false);
    ASSERT_FALSE(path.empty()) << "no descript/monsters.txt in the data directories";
    const file_findings f = check_description_text(temp_script::text_of(path), monster_file_keys(), monster_file_keys());
    EXPECT_TRUE(f.clean()) << path << ":\n" << report(f);
}

// Every key the spell screen asks for: each spell's title, lower-cased; a title two spells
// share is one key, so one text serves both.
std::set<std::string> spell_keys() {
    constexpr int spell_numbers = 223;
    init_spell_index();
    std::set<std::string> keys;
    for (int spell = 0; spell < spell_numbers; ++spell)
        if (const char* title = spell_title(spell); title && *title)
            keys.insert(lowercase_copy(title));
    return keys;
}

TEST(description_files, spell_texts_cover_every_title_and_keep_the_format) {
    const std::set<std::string> wanted = spell_keys();
    ASSERT_FALSE(wanted.empty()) << "the spell table names no spell";
    const std::string path = datafile_path("descript/spells.txt", false);
    ASSERT_FALSE(path.empty()) << "no descript/spells.txt in the data directories";
    const file_findings f = check_description_text(temp_script::text_of(path), wanted, wanted);
    EXPECT_TRUE(f.clean()) << path << ":\n" << report(f);
}

// The key the feature screen looks up for the cell, lower-cased as the database compares keys.
std::string feature_key_at(int x, int y) { return lowercase_copy(feature_description_key(x, y)); }

// Every key the look can ask for: each feature the grid holds, on a cell, in the states that
// change its name (the level type, the player's species, the trap record under a trap). A
// portal entrance is named by its marker, which the level files write, and a trap record of
// a type outside the table is a broken state, so neither is asked for here.
class feature_keys : public clean_globals {
protected:
    std::set<std::string> keys() {
        constexpr int x = 20, y = 20;
        std::set<std::string> found;
        for (trap_record& record : current_level.traps)
            record.type = TRAP_NONE;
        for (int level_type : {LEVEL_DUNGEON, LEVEL_PANDEMONIUM})
            for (int species : {SPECIES_HUMAN, SPECIES_HILL_ORC})
                for (int trap = 0; trap <= num_trap_types; ++trap) {
                    you.level_type = level_type;
                    you.species = species;
                    current_level.traps[0] = trap_record{x, y, trap < num_trap_types ? trap : TRAP_NONE};
                    for (int feature = 0; feature < NUM_FEATURE_DISPLAY; ++feature) {
                        if (feature == feat::enter_portal_vault)
                            continue;
                        current_level.feature_grid[x][y] = dungeon_feature_type{feature};
                        if (std::string key = feature_key_at(x, y); !key.empty())
                            found.insert(key);
                    }
                }
        return found;
    }
};

TEST_F(feature_keys, feature_texts_cover_every_feature_and_keep_the_format) {
    const std::set<std::string> wanted = keys();
    const std::string path = datafile_path("descript/features.txt", false);
    ASSERT_FALSE(path.empty()) << "no descript/features.txt in the data directories";
    const file_findings f = check_description_text(temp_script::text_of(path), wanted, wanted);
    EXPECT_TRUE(f.clean()) << path << ":\n" << report(f);
}

// Keys written as the name reads on screen, without the article or with the full stop, are
// keys the look never builds.
TEST_F(feature_keys, a_feature_key_in_another_form_is_reported) {
    const std::set<std::string> wanted = keys();
    const file_findings f = check_description_text(
        "%%%%\nRock wall\nRough rock.\n%%%%\nA shop.\nA trader's door.\n%%%%\nSome lava\nHot rock.\n",
        {"a rock wall", "a shop", "some lava"}, wanted);
    EXPECT_EQ(f.unused, (std::vector<std::string>{"rock wall", "a shop."})) << report(f);
    EXPECT_EQ(f.missing, (std::vector<std::string>{"a rock wall", "a shop"})) << report(f);
}

TEST(description_files, a_broken_file_is_reported) {
    struct row {
        const char* path;
        std::set<std::string> required;
        std::set<std::string> allowed;
        const char* missing;
        const char* empty;
        const char* unused;
        const char* duplicated;
        const char* bad_line;
    };
    const std::set<std::string> spells = {"abjuration", "blink", "fireball", "magic dart"};
    const row rows[] = {
        {"tests/fixtures/descript/broken_monsters.txt", {"giant ant", "goblin", "hound", "jackal"},
         monster_file_keys(), "hound", "jackal", "gobiln", "giant ant", "line 9: longer than 79 characters"},
        {"tests/fixtures/descript/broken_spells.txt", spells, spells, "blink", "magic dart", "firebal",
         "abjuration", "line 8: longer than 79 characters"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.path);
        const std::string contents = temp_script::text_of(r.path);
        ASSERT_FALSE(contents.empty()) << r.path;
        const file_findings f = check_description_text(contents, r.required, r.allowed);
        EXPECT_EQ(f.missing, std::vector<std::string>{r.missing}) << report(f);
        EXPECT_EQ(f.empty, std::vector<std::string>{r.empty}) << report(f);
        EXPECT_EQ(f.unused, std::vector<std::string>{r.unused}) << report(f);
        EXPECT_EQ(f.duplicated, std::vector<std::string>{r.duplicated}) << report(f);
        EXPECT_EQ(f.bad_lines, std::vector<std::string>{r.bad_line}) << report(f);
        EXPECT_TRUE(f.too_long.empty()) << report(f);
    }
}

TEST(description_files, each_faulty_line_and_text_is_named) {
    struct row {
        const char* text;
        const char* finding;
    };
    std::string long_text = "%%%%\ngoblin\n";
    for (int i = 0; i <= max_text_lines; ++i)
        long_text += "A line.\n";
    const row rows[] = {
        {"%%%%\ngoblin\nA\tsmall thing.\n", "line 3: a tab"},
        {"%%%%\ngoblin\nA small thing. \n", "line 3: a trailing blank"},
        {"%%%%\ngoblin\nA small @thing@.\n", "line 3: an @, which no description lookup replaces"},
        {"%%%%\ngoblin\nA small \xc3\xa9thing.\n", "line 3: not plain ASCII"},
        {long_text.c_str(), "goblin: 16 lines"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.finding);
        const file_findings f = check_description_text(r.text, {"goblin"}, monster_file_keys());
        std::vector<std::string> found = f.bad_lines;
        found.insert(found.end(), f.too_long.begin(), f.too_long.end());
        EXPECT_EQ(found, std::vector<std::string>{r.finding}) << report(f);
    }
}

}  // namespace
