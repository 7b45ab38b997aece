// Whole games' levels built with the shipped maps: every level of every branch, the planes
// and the portal levels, from several seeds, each valid, each built from the maps it asks
// for, and the Orb and every rune placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/cloud.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "des_test_support.h"
#include "game/new_game_setup.h"
#include "items/item_kinds.h"
#include "world/item_record.h"
#include "names/feature_names.h"
#include "leveldesign/map_choice.h"
#include "levelgen/abyss_shift.h"
#include "levelgen/builder_state.h"
#include "levelgen/level_builder.h"
#include "levelgen/map_placement_in_play.h"
#include "levelgen/special_levels.h"
#include "options/option_values.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "travel/level_identity.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"

namespace {

// The rune each rune branch keeps on its deepest level.
struct branch_rune {
    int branch;
    int rune;
};
constexpr branch_rune branch_runes[] = {
    {BRANCH_ELVEN_HALLS, RUNE_ELVEN},  {BRANCH_SWAMP, RUNE_DECAYING},   {BRANCH_SHOALS, RUNE_BARNACLED},
    {BRANCH_SLIME_PITS, RUNE_SLIMY},   {BRANCH_SNAKE_PIT, RUNE_SERPENTINE}, {BRANCH_VAULTS, RUNE_SILVER},
    {BRANCH_TOMB, RUNE_GOLDEN},        {BRANCH_DIS, RUNE_IRON},          {BRANCH_GEHENNA, RUNE_OBSIDIAN},
    {BRANCH_COCYTUS, RUNE_ICY},        {BRANCH_TARTARUS, RUNE_BONE},
};

// The rune each demon lord's level holds, by the lord's map tag.
struct lord_rune {
    const char* tag;
    int rune;
};
constexpr lord_rune lord_runes[] = {
    {"mnoleg", RUNE_GLOWING}, {"lom_lobon", RUNE_MAGICAL}, {"cerebov", RUNE_FIERY}, {"gloorx_vloq", RUNE_DARK}};

// A gate the builder asks a tagged map for on a level.
struct gate {
    int feature;
    std::string tag;
};

bool is_last_level(int branch, int depth) { return depth == branches[branch].depth; }

// -1 when the level keeps no rune.
int rune_of_level(int branch, int depth) {
    for (const branch_rune& r : branch_runes)
        if (r.branch == branch && is_last_level(branch, depth))
            return r.rune;
    return -1;
}

// Levels laid out round the map of their place: the Temple, the Vestibule, Vav's bottom and
// the rune branches' bottoms but the Shoals', whose rune comes in an island's minivault.
bool built_from_place_map(int branch, int depth) {
    if (branch == BRANCH_TEMPLE || branch == BRANCH_VESTIBULE_OF_HELL)
        return true;
    if (branch == BRANCH_VAV && is_last_level(branch, depth))
        return true;
    return branch != BRANCH_SHOALS && rune_of_level(branch, depth) != -1;
}

std::string entry_tag(const branch_info& b) {
    std::string tag = b.abbreviation;
    for (char& c : tag)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag + "_entry";
}

// The branch gates drawn at their start depths (the game's own draw), and the Dungeon's
// gates to Hell (D:21 to D:27), Pandemonium (always on D:24) and the Abyss (always on D:25).
std::vector<gate> gates_of_level(int branch, int depth) {
    std::vector<gate> gates;
    for (const branch_info& b : branches)
        if (b.entry_stairs != NO_BRANCH_STAIRS && b.parent == branch && b.start_depth == depth)
            gates.push_back({b.entry_stairs, entry_tag(b)});
    if (branch != BRANCH_DUNGEON)
        return gates;
    if (depth >= 21)
        gates.push_back({feat::enter_hell, "hell_entry"});
    if (depth == 24)
        gates.push_back({feat::enter_pandemonium, "pan_entry"});
    if (depth == 25)
        gates.push_back({feat::enter_abyss, "abyss_entry"});
    return gates;
}

// What lies on the floor of the level: the kinds of its runes and its Orbs.
struct floor_treasure {
    std::vector<int> runes;
    std::vector<coord_def> rune_cells;
    int orbs = 0;
    coord_def orb_cell;
};

floor_treasure treasure_on_floor() {
    floor_treasure found;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            for (int i = current_level.item_grid[x][y]; i != NO_ITEM; i = current_level.items[i].link) {
                const item_record& item = current_level.items[i];
                if (item.item_class == ICLASS_MISC && item.kind == MISC_RUNE_OF_ZOT) {
                    found.runes.push_back(item.plus);
                    found.rune_cells.emplace_back(x, y);
                } else if (item.item_class == ICLASS_ORB) {
                    ++found.orbs;
                    found.orb_cell = coord_def(x, y);
                }
            }
    return found;
}

// The first up staircase of the level, (0, 0) when none: Dis keeps no first up staircase.
coord_def way_in() {
    for (int f = feat::stone_stairs_up_i; f <= feat::rock_stairs_up; ++f) {
        const coord_def cell = find_cell(f);
        if (cell != coord_def())
            return cell;
    }
    return coord_def();
}

// The other cell is reached from the cell over walkable ground.
bool walkable_between(const coord_def& from, const coord_def& to) {
    reset_travel_point_distance();
    hex_flood_fill(hex_pos(from), 1, ignore_cell(),
                   [](const hex_pos& p) { return is_walkable_ground(current_level.feature_grid(p)); });
    const bool reached = travel_point_distance(to) == 1;
    reset_travel_point_distance();
    return reached;
}

// The up staircases (feature and cell) of the level from which no down staircase is reached over
// walkable ground; none when the level has no down staircase.
std::vector<std::string> stuck_up_staircases() {
    std::vector<coord_def> ups;
    std::vector<coord_def> downs;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const int f = current_level.feature_grid[x][y];
            if (is_way_up(f))
                ups.emplace_back(x, y);
            else if (is_way_down(f))
                downs.emplace_back(x, y);
        }
    if (downs.empty())
        return {};
    // Each walkable area gets its own label; an up staircase is stuck when no down staircase
    // shares its label.
    reset_travel_point_distance();
    int label = 0;
    for (const coord_def& up : ups)
        if (travel_point_distance(up) == 0)
            hex_flood_fill(hex_pos(up), ++label, ignore_cell(),
                           [](const hex_pos& p) { return is_walkable_ground(current_level.feature_grid(p)); });
    std::vector<std::string> stuck;
    for (const coord_def& up : ups) {
        bool leads_on = false;
        for (const coord_def& down : downs)
            leads_on = leads_on || travel_point_distance(down) == travel_point_distance(up);
        if (!leads_on)
            stuck.push_back(std::to_string(current_level.feature_grid(up)) + " at " + std::to_string(up.x) +
                            "," + std::to_string(up.y));
    }
    reset_travel_point_distance();
    return stuck;
}

// The texts on the diagnostics channel: the builder's complaints about maps it did not find.
std::vector<std::string> diagnostics() {
    std::vector<std::string> texts;
    for (int i = 0; i < messages.history.total(); ++i)
        if (messages.history.at(i).channel == MSGCH_DIAGNOSTICS)
            texts.push_back(messages.history.at(i).text);
    return texts;
}

class shipped_levels_test : public des_test {
protected:
    void SetUp() override {
        reset_all_globals();
        current_options.save_dir = cache_dir;
        reset_level_design_lua();
        init_dungeon_lua();
        load_all_level_maps();
        ASSERT_GT(map_count(), 0);
    }
    void TearDown() override { reset_all_globals(); }

    // A new game: its seed, its branch depths and no map used yet.
    static void new_game(unsigned seed) {
        reset_branches();
        you.uniq_map_names.clear();
        you.uniq_map_tags.clear();
        seed_rng(seed);
        randomise_branch_depths();
    }

    // Builds the level as the game does when the player first arrives; the accepted try.
    static int build(int branch, int depth_in_branch, int level_type = LEVEL_DUNGEON, const char* name = "") {
        clear_level_for_building();
        reset_message_state();
        you.branch = branch;
        you.depth = absolute_depth(branch, depth_in_branch);
        you.level_type = level_type;
        you.level_type_name = name;
        return build_level(you.depth, level_type);
    }

    static bool placed(const std::string& tag) {
        for (const vault_placement& vault : placed_vaults)
            if (vault.map.map_has_tag(tag))
                return true;
        return false;
    }

    // A map that is no minivault: what a portal level is laid out round.
    static bool placed_level_map(const std::string& tag) {
        for (const vault_placement& vault : placed_vaults)
            if (vault.map.map_has_tag(tag) && !vault.map.is_minivault())
                return true;
        return false;
    }

    static bool placed_place_map() {
        for (const vault_placement& vault : placed_vaults)
            if (vault.map.place == current_level_id())
                return true;
        return false;
    }

    // Every check of a built level of a branch; the count of Orbs found there.
    static int expect_level_as_designed(int branch, int depth) {
        EXPECT_TRUE(valid_dungeon_level(you.depth, LEVEL_DUNGEON));
        EXPECT_EQ(diagnostics(), std::vector<std::string>{});
        expect_maps_of_level(branch, depth);
        for (const gate& g : gates_of_level(branch, depth)) {
            SCOPED_TRACE("gate " + g.tag);
            EXPECT_GE(count_features(g.feature), 1);
            EXPECT_TRUE(placed(g.tag)) << "the gate fell back to a bare feature";
        }
        return expect_treasure_of_level(branch, depth);
    }

    static void expect_maps_of_level(int branch, int depth) {
        if (built_from_place_map(branch, depth)) {
            EXPECT_TRUE(placed_place_map()) << "not built from its place's map";
        }
        if (branch == BRANCH_DUNGEON && depth == 1) {
            EXPECT_TRUE(placed("entry"));
        }
        if (branch == BRANCH_SHOALS && is_last_level(branch, depth)) {
            EXPECT_TRUE(placed("has_rune"));
        }
        if (branch == BRANCH_TEMPLE) {
            for (int altar = feat::altar_zin; altar < feat::altar_zin + 14; ++altar)
                EXPECT_EQ(count_features(altar), 1) << "altar " << altar;
        }
        if (branch == BRANCH_VESTIBULE_OF_HELL) {
            EXPECT_GE(count_features(feat::exit_hell), 1);
            for (const branch_info& hell : branches) {
                if (hell.parent == BRANCH_VESTIBULE_OF_HELL) {
                    EXPECT_GE(count_features(hell.entry_stairs), 1) << hell.short_name << "'s gate";
                }
            }
        }
    }

    static int expect_treasure_of_level(int branch, int depth) {
        const floor_treasure found = treasure_on_floor();
        const int rune = rune_of_level(branch, depth);
        EXPECT_EQ(found.runes, rune == -1 ? std::vector<int>{} : std::vector<int>{rune});
        const bool orb_here = branch == BRANCH_VAV && is_last_level(branch, depth);
        EXPECT_EQ(found.orbs, orb_here ? 1 : 0);
        if (found.rune_cells.empty() && found.orbs == 0)
            return 0;
        const coord_def arrival = way_in();
        EXPECT_NE(arrival, coord_def()) << "no way in";
        for (const coord_def& cell : found.rune_cells)
            EXPECT_TRUE(walkable_between(arrival, cell)) << "the rune cannot be reached";
        if (found.orbs == 1) {
            EXPECT_TRUE(walkable_between(arrival, found.orb_cell)) << "the Orb cannot be reached";
        }
        return found.orbs;
    }

    static std::string where(const branch_info& b, int depth, unsigned seed) {
        return std::string(b.short_name) + ":" + std::to_string(depth) + " seed " + std::to_string(seed);
    }
};

TEST_F(shipped_levels_test, every_level_of_a_game_is_built_from_its_maps_with_the_orb_once) {
    new_game(1);
    int orbs = 0;
    for (const branch_info& b : branches)
        for (int depth = 1; depth <= b.depth; ++depth) {
            SCOPED_TRACE(where(b, depth, 1));
            ASSERT_GE(build(b.id, depth), 1) << render_level();
            orbs += expect_level_as_designed(b.id, depth);
        }
    EXPECT_EQ(orbs, 1);
}

TEST_F(shipped_levels_test, the_levels_that_ask_for_maps_are_built_from_them_in_more_games) {
    // D:1, the branches' bottoms and the levels with gates, in games whose branch depths differ.
    for (unsigned seed : {2u, 3u}) {
        new_game(seed);
        for (const branch_info& b : branches)
            for (int depth = 1; depth <= b.depth; ++depth) {
                const bool asks = (b.id == BRANCH_DUNGEON && depth == 1) || is_last_level(b.id, depth) ||
                                  !gates_of_level(b.id, depth).empty();
                if (!asks)
                    continue;
                SCOPED_TRACE(where(b, depth, seed));
                ASSERT_GE(build(b.id, depth), 1) << render_level();
                expect_level_as_designed(b.id, depth);
            }
    }
    // More draws of the Shoals' bottom, whose islands depend most on the maps.
    for (unsigned seed : {4u, 5u, 6u}) {
        SCOPED_TRACE("Shoals' bottom, seed " + std::to_string(seed));
        new_game(seed);
        ASSERT_GE(build(BRANCH_SHOALS, branches[BRANCH_SHOALS].depth), 1) << render_level();
        expect_level_as_designed(BRANCH_SHOALS, branches[BRANCH_SHOALS].depth);
    }
}

TEST_F(shipped_levels_test, every_map_chosen_by_depth_fits_on_a_level_of_its_depths) {
    // The chooser draws a map for a level; a map too big or too wet for every level it may be
    // drawn for would never be seen. Each is tried on the first level it may come up on, in a
    // few games, where the builder would place it.
    for (int index = 0; index < static_cast<int>(map_list.size()); ++index) {
        const map_def& map = map_list[index];
        if (!chosen_by_depth(map))
            continue;
        SCOPED_TRACE(map.name);
        const branch_info* where = nullptr;
        int depth = 0;
        for (const branch_info& b : branches)
            for (int d = 1; d <= b.depth && where == nullptr; ++d)
                if (map.usable_in(level_id(b.id, d, LEVEL_DUNGEON))) {
                    where = &b;
                    depth = d;
                }
        ASSERT_NE(where, nullptr);
        bool fitted = false;
        for (unsigned seed = 1; seed <= 4 && !fitted; ++seed) {
            new_game(seed);
            ASSERT_GE(build(where->id, depth), 1);
            fitted = dgn_place_map(index, false, false, false, coord_def(-1, -1));
        }
        EXPECT_TRUE(fitted) << "found no room on " << where->short_name << ":" << depth;
    }
}

// One game per seed, each its own test: cave layouts are where a staircase can be dug off from
// the rest, and several games give each branch's layouts enough draws.
class staircase_games : public shipped_levels_test, public testing::WithParamInterface<unsigned> {};

TEST_P(staircase_games, every_up_staircase_of_every_level_leads_to_a_down_staircase) {
    const unsigned seed = GetParam();
    new_game(seed);
    for (const branch_info& b : branches)
        for (int depth = 1; depth <= b.depth; ++depth) {
            SCOPED_TRACE(where(b, depth, seed));
            ASSERT_GE(build(b.id, depth), 1) << render_level();
            EXPECT_EQ(stuck_up_staircases(), std::vector<std::string>{}) << render_level();
        }
}

INSTANTIATE_TEST_SUITE_P(seeds, staircase_games, testing::Range(1u, 7u));

TEST_F(shipped_levels_test, pandemonium_levels_hold_a_lord_and_his_rune_or_a_pan_room) {
    // Levels made anew on each visit, until every lord has been met: a used lord's map or
    // "pan" room never ends the game.
    constexpr int visit_limit = 60;
    seed_rng(4);
    std::set<std::string> lords_met;
    for (int visit = 0; visit < visit_limit && lords_met.size() < std::size(lord_runes); ++visit) {
        SCOPED_TRACE("Pandemonium visit " + std::to_string(visit));
        ASSERT_GE(build(BRANCH_DUNGEON, 21, LEVEL_PANDEMONIUM), 1);
        EXPECT_EQ(diagnostics(), std::vector<std::string>{});
        std::vector<int> runes_wanted;
        for (const lord_rune& lord : lord_runes)
            if (placed(lord.tag)) {
                runes_wanted.push_back(lord.rune);
                lords_met.insert(lord.tag);
            }
        if (runes_wanted.empty()) {
            EXPECT_TRUE(placed("pan"));
        }
        EXPECT_EQ(treasure_on_floor().runes, runes_wanted);
    }
    EXPECT_EQ(lords_met.size(), std::size(lord_runes));
}

TEST_F(shipped_levels_test, labyrinths_and_bazaars_are_built_from_their_maps_again_and_again) {
    seed_rng(5);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE("labyrinth visit " + std::to_string(visit));
        ASSERT_GE(build(BRANCH_DUNGEON, 12, LEVEL_LABYRINTH), 1);
        EXPECT_TRUE(placed("minotaur"));
        EXPECT_GE(count_features(feat::rock_stairs_up), 1) << "the way out";
    }
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE("bazaar visit " + std::to_string(visit));
        ASSERT_GE(build(BRANCH_DUNGEON, 12, LEVEL_PORTAL_VAULT, "bazaar"), 1);
        EXPECT_TRUE(placed_level_map("bazaar")) << "the bazaar fell back to a plain layout";
        EXPECT_GE(count_features(feat::enter_shop), 1);
    }
}

TEST_F(shipped_levels_test, the_abyss_makes_its_rune_in_the_areas_it_makes_anew) {
    // One floor cell in 200 of a new area gets an item, one item in 200 is the rune: it turns
    // up after a few shifts.
    constexpr int shift_limit = 60;
    seed_rng(7);
    ASSERT_GE(build(BRANCH_DUNGEON, 24, LEVEL_ABYSS), 1);
    clear_all_clouds();
    bool found = false;
    for (int shift = 0; shift < shift_limit && !found; ++shift) {
        you.grid_pos = coord_def(45, 15);
        abyss_shift_area();
        for (int rune : treasure_on_floor().runes) {
            EXPECT_EQ(rune, RUNE_ABYSSAL);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

// How often each vault and minivault chosen by depth comes up: 100 levels of a branch, its
// depths in turn, each level the first of a new game so that no map is used up yet. At each
// level the chooser also draws 20 maps of each kind, enough for every map of a fiftieth of
// its kind's weight to come up.
struct map_tally {
    int levels = 0;          // built levels at which it takes part
    double share = 0;        // its chance over the weight of its kind, summed over those levels
    int chosen = 0;          // the chooser's picks there
    int placed_on = 0;       // levels built with it
    int kind_placed_on = 0;  // levels built with some map of its kind that takes part there
};

constexpr int usage_levels = 100;
constexpr int usage_draws = 20;

// The map's depth ranges admit levels of this branch and of no other.
bool written_for_branch_alone(const map_def& map, int branch) {
    for (const branch_info& b : branches)
        for (int depth = 1; depth <= b.depth; ++depth)
            if (b.id != branch && map.usable_in(level_id(b.id, depth, LEVEL_DUNGEON)))
                return false;
    return true;
}

class map_usage : public shipped_levels_test, public testing::WithParamInterface<int> {
protected:
    // Every map of the kind that takes part at the place, and what they weigh together.
    static void tally_level(const level_id& place, bool minivault, const std::set<std::string>& placed,
                            std::map<std::string, map_tally>& tallies) {
        long long total = 0;
        bool kind_placed = false;
        for (const map_def& map : map_list)
            if (map_eligible_for_depth(map, place, minivault)) {
                total += std::max(map.chance, 0);
                kind_placed = kind_placed || placed.count(map.name) != 0;
            }
        for (const map_def& map : map_list) {
            if (!map_eligible_for_depth(map, place, minivault) || map.map_has_tag("dummy"))
                continue;
            map_tally& tally = tallies[map.name];
            ++tally.levels;
            tally.share += static_cast<double>(std::max(map.chance, 0)) / static_cast<double>(total);
            tally.placed_on += static_cast<int>(placed.count(map.name));
            tally.kind_placed_on += static_cast<int>(kind_placed);
        }
        for (int draw = 0; draw < usage_draws; ++draw) {
            const int pick = choose_map_for_depth(place, minivault);
            if (pick != -1)
                ++tallies[map_list[pick].name].chosen;
        }
    }
};

TEST_P(map_usage, every_map_comes_up_and_none_on_more_than_a_tenth_of_its_levels) {
    const branch_info& b = branches[GetParam()];
    std::map<std::string, map_tally> tallies;
    for (int i = 0; i < usage_levels; ++i) {
        const int depth = 1 + i % b.depth;
        const unsigned seed = 1000u * static_cast<unsigned>(b.id) + static_cast<unsigned>(i);
        SCOPED_TRACE(where(b, depth, seed));
        new_game(seed);
        ASSERT_GE(build(b.id, depth), 1) << render_level();
        std::set<std::string> placed;
        for (const vault_placement& vault : placed_vaults)
            placed.insert(vault.map.name);
        you.uniq_map_names.clear();
        you.uniq_map_tags.clear();
        const level_id place(b.id, depth, LEVEL_DUNGEON);
        tally_level(place, false, placed, tallies);
        tally_level(place, true, placed, tallies);
    }
    for (const auto& [name, tally] : tallies) {
        SCOPED_TRACE(name);
        const map_def* map = map_by_index(find_map_by_name(name));
        ASSERT_NE(map, nullptr);
        // A rarer map need not come up in these draws; its weight must still count.
        if (tally.share / tally.levels >= 1.0 / 50)
            EXPECT_GE(tally.chosen, 1) << "never chosen, though it weighs " << tally.share / tally.levels;
        else
            EXPECT_GT(map->chance, 0);
        EXPECT_LE(tally.placed_on * 10, tally.levels)
            << "placed on " << tally.placed_on << " of the " << tally.levels << " levels of its depths";
        // Chosen is not placed: a branch's builder may place no map of a kind by depth (the
        // Shoals place no minivault so), and a map written for that branch alone never shows.
        if (written_for_branch_alone(*map, b.id)) {
            EXPECT_GT(tally.kind_placed_on, 0)
                << "written for this branch alone, whose levels are built with no map of its kind";
        }
    }
}

std::string branch_test_name(const testing::TestParamInfo<int>& info) {
    std::string name = branches[info.param].abbreviation;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The branches with levels of their own; the planes and portal levels build from tags.
std::vector<int> branches_with_levels() {
    std::vector<int> ids;
    for (const branch_info& b : branches)
        if (b.depth >= 1 && b.abbreviation)
            ids.push_back(b.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(branches, map_usage, testing::ValuesIn(branches_with_levels()), branch_test_name);

}  // namespace
