/*
 * Calls the dgn functions from Lua and checks their effect on a map definition and on the current
 * level. The fixture publishes its own map member as the Lua global m, so scripts and C++
 * assertions look at the same object. Steps in a table run in order and build on each other, and
 * the assertions after a table see the state its last row left. Error texts are fetched by running
 * code under pcall and cutting off the chunk position.
 */
#include "leveldesign/dgn_library.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "names/feature_names.h"
#include "leveldesign/plain_map_markers.h"
#include "des_test_support.h"
#include "lua/lua_call.h"
#include "world/travel_distance.h"
#include "describe/feature_descriptions.h"
#include "world/player.h"
#include "../support/item_builder.h"

namespace {

class dgn_library_test : public des_test {
protected:
    dgn_library_test() {
        // The base class constructor has already made sure the dgn table exists. What is pushed is
        // the address of the member map, so no copy is involved and changes made from Lua show up
        // in it directly.
        push_map_def(level_design_lua, &map);
        lua_setglobal(level_design_lua, "m");
        reset_current_level();
    }
    ~dgn_library_test() override {
        // The global must go before the member map is destroyed, because the interpreter lives on
        // and would keep a pointer to it. A destructor's body runs ahead of its members'
        // destruction, so this is early enough.
        run_lua("m = nil");
        reset_current_level();
        reset_travel_point_distance();  // the connectivity searches write it
    }

    // Each row: code run first (may be empty), then an expression and its value.
    struct step {
        const char* code;
        const char* expression;
        const char* value;
    };
    // The steps share one map and one interpreter, so reordering them changes the results. A
    // failed ASSERT leaves this helper only; the calling test goes on after it.
    void run_steps(std::initializer_list<step> steps) {
        for (const step& s : steps) {
            SCOPED_TRACE(std::string(s.code) + " => " + s.expression);
            if (*s.code) {
                ASSERT_EQ(level_design_lua.run_lua_string(s.code, "step"), 0) << level_design_lua.error;
            }
            EXPECT_EQ(lua(s.expression), s.value);
        }
    }
    // The message of the error the code raises.
    static std::string error_of(const std::string& code) {
        // pcall returns false and the message, and select picks the message. The outer parentheses
        // drop the second result of gsub, its replacement count. The code must raise an error:
        // without one, select gives nothing and gsub is called on nil.
        return lua("(select(2, pcall(function() " + code + " end)):gsub('^%[string \"eval\"%]:%d+: ', ''))");
    }

    map_def map;
};

TEST_F(dgn_library_test, map_fields) {
    map.name = "named";
    // A nil argument differs by function: it clears tags, orient, depth and place, but chance and
    // weight just report the value, 7. Tags are trimmed and wrapped in spaces, so '  a ' and 'b'
    // give " a  b ". tags_remove cuts the first match of the text, not a whole tag: taking 'a' out
    // of " cave a " hits the one in "cave" and leaves " cve a ".
    run_steps({
        {"", "dgn.name(m)", "named"},
        {"dgn.tags(m, '  a ') dgn.tags(m, 'b')", "dgn.tags(m)", " a  b "},
        {"dgn.tags(m, nil) dgn.tags(m, 'cave a')", "dgn.tags_remove(m, 'a')", " cve a "},
        {"", "dgn.chance(m, 7)", "7"},
        {"", "dgn.chance(m, nil)", "7"},
        {"", "dgn.weight(m, nil)", "7"},
        {"", "dgn.orient(m, '')", ""},
        {"", "dgn.orient(m, 'float')", "float"},
        {"", "dgn.orient(m, nil)", ""},
        {"", "dgn.depth(m)", ""},
        {"dgn.depth(m, 'D:1-3, Lair:2')", "dgn.depth(m)", "D:1-3, Lair:2"},
        {"dgn.depth(m, nil)", "dgn.depth(m)", ""},
        {"", "dgn.place(m, 'D:3')", "D:3"},
        {"dgn.place(m, nil)", "dgn.depth(m)", ""},
        {"dgn.welcome(m, 'hello')", "#dgn.map(m)", "0"},
    });
    // The last orient call in the table passed nil, which puts back the minivault default, shown
    // to Lua as an empty string.
    EXPECT_EQ(map.orient, MAP_MINIVAULT);
    EXPECT_EQ(map.place.depth, level_id().depth);
    EXPECT_EQ(map.welcome_texts, std::vector<std::string>{"hello"});
    // Leaving the argument out is an error, unlike passing nil explicitly.
    EXPECT_NE(error_of("dgn.chance(m)"), "");
    // A weight past an int's range would wrap on its way in.
    for (const char* weight : {"2^40", "-1", "'99999999999'"}) {
        SCOPED_TRACE(weight);
        EXPECT_EQ(error_of(std::string("dgn.chance(m, ") + weight + ")"), "bad argument #2 to 'chance' (chance out of range)");
    }
    // The refused weights must not have touched the value set earlier.
    EXPECT_EQ(map.chance, 7);
    EXPECT_EQ(error_of("dgn.orient(m, 'up')"), "Bad orient: up");
    EXPECT_EQ(error_of("dgn.place(m, 'Zz:1')"), "Invalid branch \"Zz\" in spec \"Zz:1\"");
    EXPECT_EQ(error_of("dgn.depth(m, 'D:1', 'Qq:2')"), "Unknown branch: 'Qq'");
}

TEST_F(dgn_library_test, glyph_rows) {
    // Rows count from 0 and negative indexes from the end, so -1 is "f". A nil third argument
    // empties an existing row and returns nothing for row 9, which does not exist. Writing row 4
    // then extends the map: row 2 was emptied and row 3 is filled in blank, hence "ab/cde///xx".
    // Glyph points come back as x, y pairs, here with the rightmost column first.
    run_steps({
        {"dgn.map(m, 'ab') dgn.map(m, 'cde') dgn.map(m, 'f')", "dgn.map(m, -1)", "f"},
        {"", "dgn.map(m, 0)", "ab"},
        {"", "table.concat(dgn.map(m), '/')", "ab/cde/f"},
        {"", "dgn.map(m, 2, nil)", "true"},
        {"", "select('#', dgn.map(m, 9, nil))", "0"},
        {"dgn.map(m, 4, 'xx')", "table.concat(dgn.map(m), '/')", "ab/cde///xx"},
        {"", "select('#', dgn.gly_point(m, 'Q'))", "0"},
        {"", "table.concat({dgn.gly_point(m, 'x')}, ',')", "0,4"},
        {"", "table.concat({dgn.gly_points(m, 'x')}, ',')", "1,4,0,4"},
    });
    // The width is that of the longest row, "cde".
    EXPECT_EQ(map.map.width(), 3);
    EXPECT_EQ(error_of("dgn.map(m, 5)"), "Line 5 out of range (0-4)");
    // A negative index has the row count added first, and the message shows the result: -9 + 5 =
    // -4.
    EXPECT_EQ(error_of("dgn.map(m, -9, 'x')"), "Index -4 out of range");
    EXPECT_EQ(error_of("dgn.map(m, 5000, 'x')"), "Index 5000 out of range");
    run_lua("dgn.map(m, nil)");
    EXPECT_EQ(error_of("dgn.map(m, 0)"), "Map is empty");
}

TEST_F(dgn_library_test, transforms_specs_and_keys) {
    // Removing a shuffle asked for as 'a b' and 'a,b' takes out the entry stored as "ab". The
    // steps with the expression 1 are there for their effects, which the assertions below inspect.
    run_steps({
        {"dgn.shuffle(m, 'ab', 'cd/ef')", "table.concat(dgn.shuffle(m), ',')", "ab,cd/ef"},
        {"dgn.shuffle_remove(m, 'a b', 'a,b')", "table.concat(dgn.shuffle(m), ',')", "cd/ef"},
        {"dgn.shuffle(m, nil)", "#dgn.shuffle(m)", "0"},
        {"dgn.subst(m, 'x = a', 'x = a', 'y : b')", "1", "1"},
        {"dgn.item(m, 'dagger') dgn.item(m, 2, 'gold') dgn.mons(m, 'goblin')", "1", "1"},
        {"dgn.kfeat(m, 'F = floor') dgn.kitem(m, 'F = dagger') dgn.kmons(m, 'M : goblin')", "1", "1"},
        {"dgn.marker(m, 'O = lua:x')", "1", "1"},
    });
    EXPECT_EQ(map.map.subst_texts(), (std::vector<std::string>{"x = a", "x = a", "y : b"}));
    run_lua("dgn.subst_remove(m, 'x = a') dgn.nsubst(m, 'z = 2=a / b') dgn.colour(m, 'c = red')");
    // One removal takes out one of the two equal texts and keeps the other.
    EXPECT_EQ(map.map.subst_texts(), (std::vector<std::string>{"x = a", "y : b"}));
    // Two substitutions, one nsubst, one colour and one marker make five; the shuffles were
    // cleared earlier.
    EXPECT_EQ(map.map.transform_list().size(), 5u);
    run_lua("dgn.subst(m, nil) dgn.nsubst(m, nil) dgn.colour(m, nil) dgn.marker(m, nil)");
    EXPECT_EQ(map.map.transform_list().size(), 1u);  // the marker spec stays
    // The gold was put at index 2 with only index 0 in use, so the list grew to three entries with
    // a blank one between.
    EXPECT_EQ(map.items.size(), 3);
    EXPECT_EQ(map.mons.size(), 1);
    // Four key calls give two specs: the feature and the item for F share one, and M has its own.
    EXPECT_EQ(map.glyph_specs.size(), 2u);
    run_lua("dgn.item(m, nil) dgn.mons(m, nil)");
    EXPECT_TRUE(map.items.empty());
    EXPECT_TRUE(map.mons.empty());
    EXPECT_EQ(error_of("dgn.subst(m, 'xy = a')"), "selector 'xy' must be exactly one character in 'xy = a'");
    EXPECT_EQ(error_of("dgn.item(m, 'spoon')"), "Bad item name: 'spoon'");
    EXPECT_EQ(error_of("dgn.mons(m, 2000, 'goblin')"), "Index 2000 out of range");
    EXPECT_EQ(error_of("dgn.kfeat(m, 'F = lava / bad trap')"), "bad trap name: 'bad'");
    EXPECT_EQ(error_of("dgn.name(5)"), "bad argument #1 to 'name' (dgn.mtmap expected, got number)");
}

TEST_F(dgn_library_test, the_level_and_feature_names) {
    // An unknown feature name gives 0, and names are case-sensitive, so 'Rock_wall' is unknown.
    // Number 211 has no name and reads as nil. A call to grid with a third argument writes the
    // cell before returning it.
    run_steps({
        {"", "dgn.feature_number('rock_wall')", "1"},
        {"", "dgn.feature_number('')", "0"},
        {"", "dgn.feature_number('Rock_wall')", "0"},
        {"", "dgn.feature_name(67)", "floor"},
        {"", "dgn.feature_name(211)", "nil"},
        {"", "dgn.grid(5, 5, 67)", "67"},
        {"dgn.terrain_changed(6, 6, 'lava')", "dgn.grid(6, 6)", "61"},
        {"", "dgn.original_map(m)", "nil"},
    });
    EXPECT_EQ(current_level.feature_grid(coord_def(5, 5)), 67);
    EXPECT_EQ(error_of("dgn.grid(0, 5)"), "(0,5) is out of bounds (0-111,0-111)");
    EXPECT_EQ(error_of("dgn.grid(5, 5, 211)"), "Bad feature number: 211");
    EXPECT_EQ(error_of("dgn.grid(5, 5, -1)"), "Bad feature number: -1");
    EXPECT_EQ(error_of("dgn.has_exit_from(m, 1)"), "Not enough points to test connectedness (need at least 1)");
    EXPECT_EQ(error_of("dgn.points_connected(m, 1, 2)"), "Not enough points to test connectedness (need at least 2)");
    EXPECT_EQ(lua("select('#', dgn.load_des_file(''))"), "0");
    // The third argument may be an article word or a number: 'a' is passed on as 3, 'The' as 0,
    // and 12 goes through unchanged.
    EXPECT_EQ(lua("dgn.feature_desc(67, 'a', true)"), feature_description(67, TRAP_UNASSIGNED, 3, true));
    EXPECT_EQ(lua("dgn.feature_desc(67, 12)"), feature_description(67, TRAP_UNASSIGNED, 12, false));
    EXPECT_EQ(lua("dgn.feature_desc_at(6, 6, 'The')"), feature_description(61, TRAP_UNASSIGNED, 0, false));
}

// The change brings the cell's items and the player standing there in line with the terrain.
TEST_F(dgn_library_test, a_terrain_change_drowns_items_and_moves_the_player_off_rock) {
    // Lays a wide field of floor, so that the player has free cells nearby when rock takes the one
    // underfoot.
    for (int x = 10; x <= 100; ++x)
        for (int y = 10; y <= 100; ++y)
            current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(67);
    you.set_position(coord_def(30, 30));
    current_level.item_grid.init(NO_ITEM);
    current_level.monster_grid.init(NO_MONSTER);
    current_level.cloud_grid.init(NO_CLOUD);
    // An item on the floor is linked from two sides: its own x and y, and its index in the item
    // grid. Both must name the same cell.
    current_level.items[0] = make_item(ICLASS_POTION, 0);
    current_level.items[0].x = 32;
    current_level.items[0].y = 30;
    current_level.item_grid(coord_def(32, 30)) = 0;
    run_lua("dgn.terrain_changed(32, 30, 'lava')");
    EXPECT_EQ(current_level.feature_grid(coord_def(32, 30)), 61);
    // Both sides of the link must be gone: the cell no longer points to the item and the item's
    // slot is free again.
    EXPECT_EQ(current_level.item_grid(coord_def(32, 30)), NO_ITEM);
    EXPECT_FALSE(item_record_in_use(current_level.items[0]));

    // With false as the last argument only the terrain changes, and the player is left standing in
    // the rock.
    run_lua("dgn.terrain_changed(30, 30, 'rock_wall', false)");
    EXPECT_EQ(you.position(), coord_def(30, 30));
    // Floor is put back so that the next call is again a real change from floor to rock, this time
    // with the player moved by default.
    current_level.feature_grid(coord_def(30, 30)) = static_cast<dungeon_feature_type>(67);
    run_lua("dgn.terrain_changed(30, 30, 'rock_wall')");
    EXPECT_EQ(current_level.feature_grid(coord_def(30, 30)), 1);
    EXPECT_NE(you.position(), coord_def(30, 30));
}

TEST_F(dgn_library_test, connectivity_floods_the_map_glyphs) {
    run_lua("dgn.map(m, 'xxxxxxx') dgn.map(m, 'x..x..x') dgn.map(m, 'xxxxxxx')");
    // Points are x, y pairs. Cells (1,1) and (2,1) lie in the left room and (5,1) in the right
    // one, so points_connected, which needs every point reached, fails for all three, while
    // any_point_connected is content with one. Later rows replace the dividing glyph: '=' joins
    // the rooms, and Z does so depending on whether its key is lava or floor. A blank cell or an
    // open map edge counts as an exit.
    run_steps({
        {"", "dgn.points_connected(m, 1, 1, 2, 1)", "true"},
        {"", "dgn.points_connected(m, 1, 1, 2, 1, 5, 1)", "false"},
        {"", "dgn.points_connected(m, 1, 1, 2, 1, 5)", "true"},  // the odd one out is no point
        {"", "dgn.any_point_connected(m, 1, 1, 5, 1, 2, 1)", "true"},
        {"", "dgn.any_point_connected(m, 1, 1, 5, 1)", "false"},
        {"", "dgn.has_exit_from(m, 1, 1)", "false"},
        {"dgn.map(m, 1, 'x..=..x')", "dgn.points_connected(m, 1, 1, 5, 1)", "true"},
        {"dgn.map(m, 1, 'x..Z..x') dgn.kfeat(m, 'Z = lava')", "dgn.points_connected(m, 1, 1, 5, 1)", "false"},
        {"dgn.kfeat(m, 'Z = floor')", "dgn.points_connected(m, 1, 1, 5, 1)", "true"},
        {"dgn.map(m, 1, 'x.. ..x')", "dgn.has_exit_from(m, 1, 1)", "true"},
        {"dgn.map(m, 1, 'x.....')", "dgn.has_exit_from(m, 1, 1)", "true"},
        // A map too wide for the level is never walked past the level's arrays.
        {"dgn.map(m, nil) dgn.map(m, string.rep('.', 300))", "dgn.has_exit_from(m, 150, 0)", "true"},
        {"", "dgn.points_connected(m, 0, 0, 200, 0)", "false"},
    });
    // Lua counts the map as argument 1, so the y of the first point is argument 3.
    EXPECT_EQ(error_of("dgn.has_exit_from(m, 1, 'a')"),
              "bad argument #3 to 'has_exit_from' (number expected, got string)");
    EXPECT_EQ(error_of("dgn.points_connected(m, 1, 1, 2, 'b')"),
              "bad argument #5 to 'points_connected' (number expected, got string)");
}

TEST_F(dgn_library_test, remove_marker_deletes_the_marker_from_the_level_once) {
    // Two markers share one cell, so the removal has to find its target by address and not by
    // position. The level's list takes over the markers, and doomed must not be used in C++ after
    // the removal.
    auto* doomed = new map_feature_marker(coord_def(4, 4), feat::floor);
    current_level.markers.add(doomed);
    current_level.markers.add(new map_feature_marker(coord_def(4, 4), feat::lava));
    push_map_marker(level_design_lua, doomed);
    lua_setglobal(level_design_lua, "mk");
    run_lua("dgn.remove_marker(mk)");
    const std::vector<map_marker*> left = current_level.markers.get_markers_at(coord_def(4, 4));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(static_cast<map_feature_marker*>(left[0])->feature, feat::lava);
    // The userdata now holds a dead address: a second call must not read through it.
    EXPECT_EQ(lua("select('#', dgn.remove_marker(mk))"), "0");
    EXPECT_EQ(current_level.markers.size(), 1);
    // A map definition is userdata as well, but of another type, and is refused before its address
    // is used.
    EXPECT_EQ(error_of("dgn.remove_marker(m)"), "bad argument #1 to 'remove_marker' (dgn.mapmark expected, got userdata)");
    // Drops the handle to the deleted marker from the interpreter, which later tests go on using.
    run_lua("mk = nil");
}

TEST_F(dgn_library_test, the_scripts_forward_directives_to_the_current_map) {
    // dgn_set_map selects the map the bare directives act on, and the call without an argument
    // deselects it, so the script side does not hold on to the fixture's map. The string '4' is
    // converted to a number on its way in.
    run_lua("dgn_set_map(m) tags('one') chance('4') map('xy') dgn_set_map()");
    EXPECT_EQ(map.tags, " one ");
    EXPECT_EQ(map.chance, 4);
    EXPECT_EQ(map.map.rows(), std::vector<std::string>{"xy"});
}

}  // namespace
