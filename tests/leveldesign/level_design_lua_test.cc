/*
 * Checks the interpreter that init_dungeon_lua prepares for level design: which libraries and
 * scripts it offers, how runaway scripts are stopped, and how Lua code handles events, markers and
 * listeners. The fixture prepares a new interpreter for each test; eval returns the value of an
 * expression as text, or the error text, and run executes statements. C++ objects are put into Lua
 * globals and must stay alive while scripts use them. Listener registrations go to the
 * dungeon_events dispatcher, which is shared between tests.
 */
#include "leveldesign/level_design_lua.h"

#include <gtest/gtest.h>

#include <string>

#include <lua.hpp>

#include "../lua/lua_test_support.h"
#include "core/saved_value_guard.h"
#include "leveldesign/dungeon_events.h"
#include "world/map_markers.h"
#include "options/command_line.h"

namespace {

// A Lua marker as the dispatcher sees one: a marker that listens.
struct listening_marker : map_marker, dgn_event_listener {
    listening_marker() : map_marker(MAT_LUA_MARKER, coord_def(7, 9)) {}
    map_marker* clone() const override { return new listening_marker(*this); }
    std::string describe() const override { return "listening"; }
    // Adds up the event bits instead of counting calls, so one turn (1) and one monster move (2)
    // make 3, and a missing or repeated delivery changes the sum.
    void notify_dgn_event(const dgn_event& event) override { heard += event.type; }
    int heard = 0;
};

// Neither a Lua marker nor a listener, so registering it must be refused.
struct plain_marker : map_marker {
    plain_marker() : map_marker(MAT_FEATURE, coord_def(1, 2)) {}
    map_marker* clone() const override { return new plain_marker(*this); }
    std::string describe() const override { return "plain"; }
};

class level_design_lua_test : public ::testing::Test {
protected:
    level_design_lua_test() { init_dungeon_lua(lua); }
    // The dispatcher outlives the test, while the markers registered in it are locals of the test
    // body. Without the reset, a later test could fire events at destroyed markers.
    ~level_design_lua_test() override { reset_dungeon_events(); }

    std::string eval(const std::string& expression) { return lua_eval(lua, expression); }
    // The error text, or "" when the code ran.
    std::string run(const std::string& code) { return lua.run_lua_string(code, "test") == 0 ? "" : lua.error; }

    void set_global_marker(const char* name, map_marker* marker) {
        push_map_marker(lua, marker);
        lua_setglobal(lua, name);
    }

    lua_state_manager lua{false, true};
};

// The entries that expect nil matter as much as the others: of the debug functions, traceback must
// be there, but sethook and getregistry must not. dgn_run_map skips nil arguments and returns the
// result of its last function.
TEST_F(level_design_lua_test, start_up_adds_its_libraries_and_scripts) {
    const struct {
        const char* expression;
        const char* value;
    } cases[] = {
        {"type(dgn_set_map)", "function"},
        {"type(dgn_run_map)", "function"},
        {"type(dgn_flush_map_environments)", "function"},
        {"type(dlua_marker_method)", "function"},
        {"type(dlua_marker_read)", "function"},
        {"type(file.marshall)", "function"},
        {"type(file.unmarshall_fn)", "function"},
        {"type(you.hear_pos)", "function"},
        {"type(quarn.args)", "function"},
        {"type(quarn.mpr)", "function"},
        {"type(dgn.dgn_event_type)", "function"},
        {"type(debug.traceback)", "function"},
        {"type(debug.sethook)", "nil"},
        {"type(debug.getregistry)", "nil"},
        {"type(debugevent)", "nil"},
        {"dgnevent.__index == dgnevent", "true"},
        {"type(mapmarker.pos)", "function"},
        {"type(c_save)", "nil"},
        {"dgn_run_map(function() return 1 end, nil, function() return 'last' end)", "last"},
        {"dgn_run_map()", "nil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(eval(c.expression), c.value);
    }
    EXPECT_FALSE(vm_is_managed(lua));
}

TEST_F(level_design_lua_test, start_up_leaves_the_stack_as_it_found_it) {
    lua_State* ls = lua;
    lua_pushnumber(ls, 1);
    lua_pushstring(ls, "kept");
    // The fixture has already prepared this interpreter, so this also covers a second start-up.
    // The two values pushed before it must be untouched.
    init_dungeon_lua(lua);
    EXPECT_EQ(lua_gettop(ls), 2);
    EXPECT_STREQ(lua_tostring(ls, -1), "kept");
    lua_settop(ls, 0);
}

TEST_F(level_design_lua_test, a_runaway_map_script_is_stopped) {
    recorded_sleeps clock;
    lua.throttle_unit = 1000;  // a shorter road to the same stop
    // The inner pcall catches an error raised in its loop and the outer loop starts it again, so a
    // single error would not end the script. The stop has to get past pcall.
    EXPECT_NE(lua.run_lua_string("while true do pcall(function() while true do end end) end", "dlmain"), 0);
    EXPECT_NE(lua.error.find(lua_runaway_script_error), std::string::npos) << lua.error;
    EXPECT_EQ(clock.sleeps, std::vector<int>(101, 1));

    // Back to the normal unit, so that the next scripts meet the memory limit before the runaway
    // stop.
    lua.throttle_unit = level_design_throttle_unit;
    EXPECT_NE(lua.run_lua_string("local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1048576) .. i end",
                                 "dlmain"),
              0);
    EXPECT_NE(lua.error.find("not enough memory"), std::string::npos) << lua.error;
    // The refused script's memory must be available again, so that the same interpreter can go on
    // running code.
    EXPECT_EQ(lua.run_lua_string("x = 1", "after"), 0);

    // Refused well before the collector's work makes the stop slow: twelve megabytes of
    // text, or many small values, are too much.
    for (const char* runaway : {"local t = {} for i = 1, 12 do t[i] = string.rep('x', 1048576) .. i end",
                                "local t = {} for i = 1, 1e6 do t[i] = 'x' .. i end"}) {
        SCOPED_TRACE(runaway);
        EXPECT_NE(lua.run_lua_string(runaway, "dlmain"), 0);
        EXPECT_NE(lua.error.find("not enough memory"), std::string::npos) << lua.error;
    }
    EXPECT_EQ(lua.run_lua_string("x = 1", "after"), 0);
}

TEST_F(level_design_lua_test, quarn_args_lists_the_left_over_arguments) {
    // Puts the process-wide arguments back when the test ends, so other tests do not see the ones
    // set here.
    const saved_value_guard<std::vector<std::string>> args(startup_environment.args);
    startup_environment.args.clear();
    EXPECT_EQ(eval("#quarn.args()"), "0");
    startup_environment.args = {"-extra", "more"};
    EXPECT_EQ(eval("table.concat(quarn.args(), ',')"), "-extra,more");
}

TEST_F(level_design_lua_test, events_and_markers_answer_their_methods) {
    const dgn_event event(DET_PLAYER_MOVED, coord_def(12, 34), 15);
    push_dgn_event(lua, &event);
    lua_setglobal(lua, "ev");
    // pos returns two values. Inside a concatenation, select(1, ...) is cut to the first of them,
    // and select(2, ...) gives the second.
    EXPECT_EQ(eval("ev:type() .. ' ' .. select(1, ev:pos()) .. ',' .. select(2, ev:pos()) .. ' ' .. ev:ticks()"),
              "4 12,34 15");
    EXPECT_EQ(eval("dgnevent.ticks(ev)"), "15");

    listening_marker marker;
    set_global_marker("m", &marker);
    EXPECT_EQ(eval("select(1, m:pos()) .. ',' .. select(2, m:pos())"), "7,9");
    // Events and markers are both userdata, so each library must check which kind it was given
    // before using it.
    EXPECT_NE(eval("mapmarker.pos(ev)").find("bad argument #1"), std::string::npos);
    EXPECT_NE(eval("dgnevent.type(m)").find("bad argument #1"), std::string::npos);
}

TEST_F(level_design_lua_test, dgn_converts_event_types) {
    EXPECT_EQ(eval("dgn.dgn_event_type('player_los')"), "32");
    EXPECT_EQ(eval("dgn.dgn_event_type(12)"), "player_move");
    EXPECT_EQ(eval("dgn.dgn_event_type(128)"), "none");
    EXPECT_EQ(eval("dgn.dgn_event_type('nothing')"), "0");
    // Each argument gives one result, and one that is neither a name nor a number gives nil, so
    // the results keep their places.
    EXPECT_EQ(eval("select('#', dgn.dgn_event_type('turn', 1, {}))"), "3");
    EXPECT_EQ(eval("select(3, dgn.dgn_event_type('turn', 1, {}))"), "nil");
    const dgn_event event(DET_TURN_ELAPSED, coord_def(0, 0), 10);
    push_dgn_event(lua, &event);
    lua_setglobal(lua, "ev");
    // An event as first argument changes the call: it gives one result, and the name after it is
    // ignored.
    EXPECT_EQ(eval("select('#', dgn.dgn_event_type(ev, 'turn'))"), "1");
}

TEST_F(level_design_lua_test, lua_registers_and_removes_marker_listeners) {
    listening_marker marker;
    plain_marker plain;
    set_global_marker("m", &marker);
    set_global_marker("plain", &plain);
    ASSERT_EQ(run("dgn.register_listener(dgn.dgn_event_type('turn'), m)"), "");
    // A lone coordinate names no cell, so it is ignored and the type joins the whole-level mask, 1
    // + 4 = 5. The next call passes both coordinates and sets the mask of that cell only.
    ASSERT_EQ(run("dgn.register_listener(4, m, 30)"), "");  // three arguments: whole level
    ASSERT_EQ(run("dgn.register_listener(2, m, 30, 40)"), "");
    EXPECT_EQ(dungeon_events.global_mask(), 5);
    EXPECT_EQ(dungeon_events.cell_mask(coord_def(30, 40)), 2);

    dungeon_events.fire_event(DET_TURN_ELAPSED);
    dungeon_events.fire_position_event(DET_MONSTER_MOVED, coord_def(30, 40));
    EXPECT_EQ(marker.heard, 3);

    // The cell entry and the whole-level entry are separate, so each needs its own removal, with
    // the same position as at registration.
    ASSERT_EQ(run("dgn.remove_listener(m, 30, 40)"), "");
    ASSERT_EQ(run("dgn.remove_listener(m)"), "");
    dungeon_events.fire_event(DET_TURN_ELAPSED);
    dungeon_events.fire_position_event(DET_MONSTER_MOVED, coord_def(30, 40));
    EXPECT_EQ(marker.heard, 3);

    EXPECT_NE(eval("dgn.register_listener(1, plain)").find("not a Lua marker"), std::string::npos);
    EXPECT_NE(eval("dgn.register_listener('x', m)").find("bad argument #1"), std::string::npos);
}

// No silence is set up here, so the position can be heard; coordinates that are not numbers raise
// an argument error.
TEST_F(level_design_lua_test, hearing_needs_no_silence) {
    EXPECT_EQ(eval("you.hear_pos(10, 10)"), "true");
    EXPECT_NE(eval("you.hear_pos('a', 1)").find("bad argument #1"), std::string::npos);
}

}  // namespace
