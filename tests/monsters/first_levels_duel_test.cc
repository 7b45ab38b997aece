// A new character beats what it meets on the first three levels: every type the tables bring
// there, with its band, and every type a map of those levels names, in the duel of a starting
// Human Fighter (turns to die at least twice the turns to kill) and of a starting Hill Orc
// Berserker (turns to die above the turns to kill).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/duel_game.h"
#include "../support/monster_duel.h"
#include "core/place.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_preview.h"
#include "leveldesign/map_registry.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"

namespace {

std::string type_name(int type) { return monster_record_or_fallback(type).name; }

struct duel_subject {
    int type;
    int extra;  // a map's base type of an undead form, 250 none
    std::vector<int> powers;
    bool band;
    std::string source;
};

std::vector<duel_subject> table_subjects() {
    std::vector<duel_subject> subjects;
    for (int type : first_levels_types())
        subjects.push_back({type, 250, first_levels_powers(dungeon_home(type)), true,
                            "at home on " + std::to_string(dungeon_home(type))});
    return subjects;
}

bool is_branch_entrance(const map_def& map) {
    std::istringstream tags(map.tags);
    for (std::string tag; tags >> tag;)
        if (tag.size() > 6 && tag.compare(tag.size() - 6, 6, "_entry") == 0)
            return true;
    return false;
}

void add_named(const map_monster_list& list, const std::vector<int>& powers, const std::string& map,
               std::map<std::pair<int, int>, duel_subject>& found) {
    for (const monster_slot& slot : list.slot_list())
        for (const monster_choice& choice : slot.choices) {
            if (choice.type < 0 || choice.type >= NUM_MONSTERS)
                continue;
            auto [at, fresh] = found.try_emplace({choice.type, choice.number},
                                                 duel_subject{choice.type, choice.number, powers, false, map});
            if (fresh)
                continue;
            std::set<int> merged(at->second.powers.begin(), at->second.powers.end());
            merged.insert(powers.begin(), powers.end());
            at->second.powers.assign(merged.begin(), merged.end());
            at->second.source += ", " + map;
        }
}

// The types the maps that may stand on the first three levels name, each alone at the powers of
// the levels its maps admit. The maps of the branch entrances are left aside.
std::vector<duel_subject> map_subjects() {
    std::map<std::pair<int, int>, duel_subject> found;
    for (const map_def& registered : map_list) {
        if (is_branch_entrance(registered))
            continue;
        std::vector<int> powers;
        for (int depth = 1; depth <= duel_first_levels; ++depth)
            if (registered.usable_in(level_id(BRANCH_DUNGEON, depth, LEVEL_DUNGEON)))
                powers.push_back(depth - 1);
        if (powers.empty())
            continue;
        seed_rng(1);
        map_def copy;
        EXPECT_EQ(prepare_map_copy(registered, copy), "") << registered.name;
        add_named(copy.mons, powers, "map " + registered.name, found);
        for (auto& [glyph, spec] : copy.glyph_specs)
            add_named(spec.mons, powers, "map " + registered.name, found);
    }
    std::vector<duel_subject> subjects;
    for (auto& [key, subject] : found)
        subjects.push_back(subject);
    return subjects;
}

// Rows the tables must keep as they are, which the rule lets through for a start.
struct fixed_row {
    int type;
    const char* start;
};
// The orc is at home on the seventh level and brings its band of orcs, orc wizards and priests
// half of the time: on the third level the group takes the Fighter 17.86 turns to kill against
// 11.06 to die, and the Berserker 12.24 against 5.75.
constexpr fixed_row let_through[] = {
    {MONS_ORC, "Human Fighter"},
    {MONS_ORC, "Hill Orc Berserker"},
};

bool is_let_through(int type, const duel_start& start) {
    for (const fixed_row& row : let_through)
        if (row.type == type && std::string(row.start) == start.name)
            return true;
    return false;
}

class first_levels_duel : public duel_game {
protected:
    static std::vector<duel_subject> shipped_map_subjects() {
        init_dungeon_lua();
        load_all_level_maps();
        for (map_def& map : map_list)
            map.load_chunks();
        return map_subjects();
    }
};

TEST_F(first_levels_duel, a_new_character_beats_every_type_of_the_first_levels) {
    std::vector<duel_subject> subjects = table_subjects();
    for (const duel_subject& s : shipped_map_subjects())
        subjects.push_back(s);
    ASSERT_GT(subjects.size(), 10u);
    std::ostringstream failures;
    std::set<std::pair<int, std::string>> used;
    for (const duel_rule& rule : first_levels_rules) {
        monster_duel duel(*rule.start, duel_counts{}, dir.path);
        ASSERT_TRUE(duel.characters_made()) << rule.start->name;
        for (const duel_subject& s : subjects) {
            const duel_group g = duel.fight(s.type, s.powers, s.band, s.extra);
            ASSERT_GT(g.groups, 0) << type_name(s.type);
            const duel_outcome o = duel.outcome(g);
            if (rule.met(o))
                continue;
            if (is_let_through(s.type, *rule.start)) {
                used.emplace(s.type, rule.start->name);
                continue;
            }
            failures << "\n  " << rule.start->name << " against " << type_name(s.type) << " (" << s.source
                     << (s.band ? ", with its band" : "") << "): " << o.turns_to_kill << " turns to kill, "
                     << o.turns_to_die << " to die";
        }
    }
    EXPECT_EQ(failures.str(), "") << "types of the first three levels a new character does not beat";
    for (const fixed_row& row : let_through)
        EXPECT_TRUE(used.count({row.type, row.start})) << type_name(row.type) << " is beaten by the " << row.start
                                                       << " now: it needs no place in the list";
}

}  // namespace
