// The game's own level-design files: every one loads and every map prepares without a word
// of complaint, and the maps that level generation cannot do without are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/branch.h"
#include "core/random.h"
#include "leveldesign/map_choice.h"
#include "names/feature_names.h"
#include "shipped_maps_support.h"
#include "world/map_markers.h"
#include "world/player.h"

namespace {

class shipped_maps_test : public shipped_maps_fixture {
protected:
    // Every feature the map's cells stand for.
    static std::set<int> features_of(map_def& map) {
        std::set<int> found;
        const map_def::map_feature_finder finder{map};
        for (int y = 0; y < map.map.height(); ++y)
            for (int x = 0; x < map.map.width(); ++x)
                found.insert(finder(coord_def(x, y)));
        return found;
    }

    static bool has_glyph(const map_def& map, char glyph) { return map.find_first_glyph(glyph) != coord_def(-1, -1); }

    static std::vector<const map_def*> maps_tagged(const std::string& tag) {
        std::vector<const map_def*> found;
        for (const map_def& map : map_list)
            if (map.map_has_tag(tag))
                found.push_back(&map);
        return found;
    }

    static std::vector<const map_def*> maps_for(const level_id& place) {
        std::vector<const map_def*> found;
        for (const map_def& map : map_list)
            if (map.place.is_valid() && !level_id_order()(map.place, place) && !level_id_order()(place, map.place))
                found.push_back(&map);
        return found;
    }
};

TEST_F(shipped_maps_test, every_file_loads_and_every_map_prepares_without_complaint) {
    EXPECT_EQ(loading_complaints, "");
    ASSERT_GT(map_count(), 60);
    // The loading script names every file there is.
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator("dat/des"))
        if (entry.path().extension() == ".des")
            shipped.insert(entry.path().filename().string());
    EXPECT_EQ(loaded_map_files, shipped);
    for (const map_def& map : map_list) {
        SCOPED_TRACE(map.name);
        // Several draws: maps with random choices are prepared anew for every placement.
        for (int seed = 1; seed <= 4; ++seed) {
            seed_rng(seed);
            map_def copy;
            std::string error;
            const std::string said = stderr_of([&] { error = prepare(map, copy); });
            EXPECT_EQ(error, "");
            EXPECT_EQ(said, "");
            EXPECT_GT(copy.map.height(), 0);
        }
        // A minivault is placed at a random offset of at most 43 - width - height cells.
        if (map.is_minivault())
            EXPECT_LT(map.map.width() + map.map.height(), 43);
        else {
            // Laid on the hexagonal grid, its far corner lies width + height cells from its
            // anchor, and both must stay within 49 cells of the centre.
            EXPECT_LE(map.map.width() + map.map.height(), 98);
            EXPECT_TRUE(map.has_depths() || map.place.is_valid() || !map.tags.empty())
                << "a level vault nobody can ask for";
        }
    }
}

TEST_F(shipped_maps_test, every_special_level_has_the_maps_its_builder_asks_for) {
    // Pandemonium: each lord's level as a level vault with the lord's rune, and rooms for
    // the plain levels; both come back on every visit.
    for (const char* lord : {"mnoleg", "lom_lobon", "cerebov", "gloorx_vloq"}) {
        SCOPED_TRACE(lord);
        const auto maps = maps_tagged(lord);
        ASSERT_FALSE(maps.empty());
        for (const map_def* map : maps) {
            EXPECT_FALSE(map->is_minivault());
            EXPECT_TRUE(has_glyph(*map, 'O'));
            EXPECT_TRUE(map->map_has_tag("allow_dup"));
        }
        EXPECT_NE(choose_map_by_tag(lord, false, false), -1);
    }
    const auto pan = maps_tagged("pan");
    ASSERT_GE(pan.size(), 2u);
    for (const map_def* map : pan) {
        EXPECT_TRUE(map->is_minivault()) << map->name;
        EXPECT_TRUE(map->map_has_tag("allow_dup")) << map->name;
    }

    // Labyrinths and bazaars, and the trowel's portal.
    for (const map_def* map : maps_tagged("minotaur")) {
        EXPECT_TRUE(map->is_minivault()) << map->name;
        EXPECT_TRUE(has_glyph(*map, '<')) << map->name << ": the way out";
    }
    EXPECT_NE(choose_map_by_tag("minotaur", true, false), -1);
    EXPECT_NE(choose_map_by_tag("lab", true, false), -1);
    EXPECT_NE(choose_map_by_tag("bazaar", false, false), -1);
    EXPECT_NE(choose_map_by_tag("bazaar", true, false), -1);
    EXPECT_NE(choose_map_by_tag("trowel_portal", true, false), -1);
    EXPECT_NE(choose_map_by_tag("entry", false, false), -1);
}

TEST_F(shipped_maps_test, the_orb_and_every_rune_lie_at_the_bottom_of_their_branches) {
    struct bottom {
        int branch;
        char treasure;
    };
    const bottom bottoms[] = {
        {BRANCH_ELVEN_HALLS, 'O'}, {BRANCH_SWAMP, 'O'}, {BRANCH_SLIME_PITS, 'O'}, {BRANCH_SNAKE_PIT, 'O'},
        {BRANCH_VAULTS, 'O'},      {BRANCH_TOMB, 'O'},  {BRANCH_DIS, 'O'},        {BRANCH_GEHENNA, 'O'},
        {BRANCH_COCYTUS, 'O'},     {BRANCH_TARTARUS, 'O'}, {BRANCH_VAV, 'Z'},
    };
    for (const bottom& b : bottoms) {
        const level_id place(b.branch, branches[b.branch].depth, LEVEL_DUNGEON);
        SCOPED_TRACE(branches[b.branch].long_name);
        const auto maps = maps_for(place);
        ASSERT_FALSE(maps.empty());
        for (const map_def* map : maps) {
            EXPECT_FALSE(map->is_minivault()) << map->name;
            EXPECT_TRUE(has_glyph(*map, b.treasure)) << map->name;
        }
        EXPECT_NE(choose_map_for_place(place, false), -1);
    }

    // The Shoals' bottom: its islands take place minivaults only (a level vault there would
    // replace the islands), one with the rune, and others that may come up more than once.
    const level_id shoals(BRANCH_SHOALS, branches[BRANCH_SHOALS].depth, LEVEL_DUNGEON);
    int with_rune = 0, without = 0;
    for (const map_def* map : maps_for(shoals)) {
        SCOPED_TRACE(map->name);
        EXPECT_TRUE(map->is_minivault());
        if (map->map_has_tag("has_rune")) {
            ++with_rune;
            EXPECT_TRUE(has_glyph(*map, 'O'));
        } else {
            ++without;
            EXPECT_TRUE(map->map_has_tag("allow_dup"));
            EXPECT_FALSE(has_glyph(*map, 'O'));
        }
    }
    EXPECT_GE(with_rune, 1);
    EXPECT_GE(without, 1);
    EXPECT_EQ(choose_map_for_place(shoals, false), -1);
}

TEST_F(shipped_maps_test, the_temple_and_the_vestibule_hold_their_altars_and_gates) {
    // The builder chooses among the maps of the place; each must be whole.
    const level_id temple(BRANCH_TEMPLE, 1, LEVEL_DUNGEON);
    const auto temples = maps_for(temple);
    EXPECT_GE(temples.size(), 3u);
    for (const map_def* map : temples) {
        SCOPED_TRACE(map->name);
        map_def copy;
        ASSERT_EQ(prepare(*map, copy), "");
        int altars = 0;
        for (const std::string& row : copy.map.rows())
            for (char glyph : row)
                altars += glyph == 'B';
        EXPECT_EQ(altars, 14);  // altar_zin (180) to altar_beogh (193), one each
        EXPECT_TRUE(has_glyph(copy, '{')) << "the way back up";
    }

    const level_id vestibule(BRANCH_VESTIBULE_OF_HELL, 1, LEVEL_DUNGEON);
    const auto vestibules = maps_for(vestibule);
    EXPECT_GE(vestibules.size(), 3u);
    for (const map_def* map : vestibules) {
        SCOPED_TRACE(map->name);
        map_def copy;
        ASSERT_EQ(prepare(*map, copy), "");
        const std::set<int> features = features_of(copy);
        for (const char* gate : {"enter_dis", "enter_gehenna", "enter_cocytus", "enter_tartarus", "exit_hell"})
            EXPECT_TRUE(features.count(feature_number_of(gate))) << gate;
    }
}

TEST_F(shipped_maps_test, every_map_chosen_by_depth_can_come_up_somewhere) {
    // A depth range that names no level of any branch, or a weight of 0, leaves a map out of
    // every draw.
    you.uniq_map_names.clear();
    you.uniq_map_tags.clear();
    for (const map_def& map : map_list) {
        if (!chosen_by_depth(map))
            continue;
        SCOPED_TRACE(map.name);
        bool somewhere = false;
        for (const branch_info& b : branches)
            for (int depth = 1; depth <= b.depth && !somewhere; ++depth)
                somewhere = map_eligible_for_depth(map, level_id(b.id, depth, LEVEL_DUNGEON), map.is_minivault());
        EXPECT_TRUE(somewhere);
        EXPECT_GT(map.chance, 0);
    }
}

TEST_F(shipped_maps_test, every_gate_has_a_map_wherever_its_entrance_may_be_drawn) {
    // A branch's entrance lies somewhere in its parent, at a depth drawn for each game.
    for (const branch_info& branch : branches) {
        if (branch.depth < 1 || branch.entry_stairs == NO_BRANCH_STAIRS || branch.id == BRANCH_VESTIBULE_OF_HELL ||
            branch.parent == BRANCH_VESTIBULE_OF_HELL || branch.id == BRANCH_DUNGEON)
            continue;
        std::string tag = branch.abbreviation;
        for (char& c : tag)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        tag += "_entry";
        SCOPED_TRACE(tag);
        const auto maps = maps_tagged(tag);
        ASSERT_FALSE(maps.empty());
        for (const map_def* map : maps) {
            EXPECT_FALSE(map->is_minivault()) << map->name;
            map_def copy;
            ASSERT_EQ(prepare(*map, copy), "") << map->name;
            EXPECT_TRUE(features_of(copy).count(branch.entry_stairs)) << map->name << " lacks its gate";
        }
        const int first = branch.id == BRANCH_VAV ? branches[BRANCH_DUNGEON].depth : 1;
        for (int depth = first; depth <= branches[branch.parent].depth; ++depth) {
            const level_id parent(branch.parent, depth, LEVEL_DUNGEON);
            bool usable = false;
            for (const map_def* map : maps)
                usable = usable || map->usable_in(parent);
            EXPECT_TRUE(usable) << "no map at depth " << depth;
        }
    }
    // The planes' gates, where the builder may ask for them: on several levels of one game,
    // so a gate map used once must stay eligible.
    struct plane_gate {
        const char* tag;
        int first, last;
    };
    for (const plane_gate& gate : {plane_gate{"hell_entry", 21, 27}, plane_gate{"pan_entry", 21, 27},
                                   plane_gate{"abyss_entry", 21, 27}, plane_gate{"bzr_entry", 11, 27},
                                   plane_gate{"lab_entry", 1, 27}}) {
        SCOPED_TRACE(gate.tag);
        for (const map_def* map : maps_tagged(gate.tag))
            EXPECT_TRUE(map->map_has_tag("allow_dup")) << map->name;
        for (int depth = gate.first; depth <= gate.last; ++depth) {
            bool usable = false;
            for (const map_def* map : maps_tagged(gate.tag))
                usable = usable || map->usable_in(level_id(BRANCH_DUNGEON, depth, LEVEL_DUNGEON));
            EXPECT_TRUE(usable) << "no map at depth " << depth;
        }
    }
}

TEST_F(shipped_maps_test, portals_to_bazaars_name_where_they_lead) {
    for (const map_def* map : maps_tagged("bzr_entry")) {
        map_def copy;
        ASSERT_EQ(prepare(*map, copy), "") << map->name;
        bool leads = false;
        for (const map_marker* marker : copy.map.marker_list())
            leads = leads || marker->property("dst") == "bazaar";
        EXPECT_TRUE(leads) << map->name;
    }
}

}  // namespace
