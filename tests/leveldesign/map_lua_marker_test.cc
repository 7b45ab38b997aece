/*
 * Takes Lua markers through their whole life: parsed from directive text, asked for properties,
 * saved and loaded, cloned, registered for dungeon events and destroyed. The C++ object stands in
 * front of a Lua table in the shared level_design_lua state, so the tests also watch that the Lua
 * stack keeps its height and that handles kept by Lua code are refused once their object is gone.
 * Errors raised in Lua come back as answer texts or warnings on stderr, while saves that cannot be
 * written or read back by name end the program. Event listeners are global as well and are reset
 * around each test.
 */
#include "leveldesign/map_lua_marker.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "../support/save_bytes.h"
#include "../support/stderr_capture.h"
#include "des_test_support.h"
#include "leveldesign/dungeon_events.h"

namespace {

// The Lua state outlives a single test, so the destructor sets the globals used by the scripts
// back to nil. Otherwise a later test could find handles and lists left by an earlier one.
class map_lua_marker_test : public des_test {
protected:
    map_lua_marker_test() { reset_dungeon_events(); }
    ~map_lua_marker_test() override {
        reset_dungeon_events();
        run_lua("kept_marker = nil; kept_event = nil; heard = nil; test_marker_read = nil");
    }

    // The marker the text makes, with what its making warned.
    static std::unique_ptr<map_marker> parsed(const std::string& text, std::string& error, std::string& warned) {
        std::unique_ptr<map_marker> marker;
        // Two channels are kept apart: the parser fills error itself, while warned collects what
        // was printed to stderr during the call.
        warned = stderr_of([&] { marker = map_marker::parse_marker(text, error); });
        return marker;
    }

    static int stack_height() { return lua_gettop(level_design_lua); }
};

TEST_F(map_lua_marker_test, texts_that_give_no_table_fail_the_marker_directive) {
    struct text_case {
        const char* text;
        const char* warning;  // the start of what is warned
    };
    // One text for each stage that can fail: a value that is not a table, a text that does not
    // compile, and a chunk that raises an error when run.
    const text_case cases[] = {
        {"lua: 5", "lua_marker: Expected table, didn't get it."},
        {"lua: {", "lua_marker load error: "},
        {"lua: error('no table here')", "lua_marker exec error: "},
    };
    for (const text_case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error, warned;
        const int height = stack_height();
        EXPECT_EQ(parsed(c.text, error, warned), nullptr);
        // Each failure path must pop what it pushed, or the shared stack would grow with every bad
        // directive.
        EXPECT_EQ(stack_height(), height);
        // A search from the end limited to position 0 is a test for a prefix; what follows it
        // comes from Lua and is not compared.
        EXPECT_EQ(warned.rfind(c.warning, 0), 0u) << warned;
        // Dropping five characters removes "lua: ", so "lua: 5" is reported as '5'.
        EXPECT_EQ(error, "Unable to initialise Lua marker from '" + std::string(c.text).substr(5) + "'");
    }
    // A load error is warned alone.
    std::string error, warned;
    parsed("lua: {", error, warned);
    EXPECT_EQ(warned.find("Expected table"), std::string::npos);
}

TEST_F(map_lua_marker_test, answers_are_texts_of_strings_and_numbers_and_errors_are_answers) {
    std::string error, warned;
    const auto marker = parsed(
        "lua: { property = function(self, m, key) return ({n = 5, yes = true, s = 'lamp'})[key] end,"
        "       describe = function() error('no words') end,"
        "       feature_description = function() return 'a shimmering arch' end }",
        error, warned);
    ASSERT_NE(marker, nullptr) << error;
    EXPECT_EQ(marker->type(), MAT_LUA_MARKER);
    const int height = stack_height();
    // Lua numbers are turned into text, while a boolean, like a missing key, gives an empty
    // answer.
    EXPECT_EQ(marker->property("n"), "5");
    EXPECT_EQ(marker->property("s"), "lamp");
    EXPECT_EQ(marker->property("yes"), "");
    EXPECT_EQ(marker->property("missing"), "");
    // The error stays inside the call: the caller gets an ordinary string that begins with the
    // name of the failed function.
    EXPECT_EQ(marker->describe().rfind("error (describe): ", 0), 0u);
    EXPECT_NE(marker->describe().find("no words"), std::string::npos);
    EXPECT_EQ(marker->feature_description(), "a shimmering arch");
    EXPECT_EQ(stack_height(), height);

    const auto raising = parsed("lua: { property = function() error('bad key') end }", error, warned);
    ASSERT_NE(raising, nullptr);
    const std::string answer = raising->property("k");
    // For properties the prefix also carries the key that was asked for.
    EXPECT_EQ(answer.rfind("error (prop:k): ", 0), 0u) << answer;
    EXPECT_NE(answer.find("bad key"), std::string::npos);
}

TEST_F(map_lua_marker_test, a_saved_marker_keeps_its_read_function_by_name_and_its_state) {
    std::string error, warned;
    std::unique_ptr<map_marker> marker =
        parsed("lua: prop_marker.new{ desc = 'a lever', colour = 'green' }", error, warned);
    ASSERT_NE(marker, nullptr) << error << warned;
    marker->pos = coord_def(20, 30);
    const save_bytes bytes = written_bytes([&](tag_cursor& cursor) { marker->write(cursor); });

    // No compiled code: the name of the read function, as text.
    const std::string saved(bytes.begin(), bytes.end());
    EXPECT_NE(saved.find("return prop_marker.read"), std::string::npos);
    // Precompiled Lua chunks begin with the escape byte followed by "Lua", so its absence shows
    // that no bytecode was written.
    EXPECT_EQ(saved.find("\x1bLua"), std::string::npos);

    tag_cursor reading = reading_cursor(bytes);
    const std::unique_ptr<map_marker> loaded = map_marker::read_marker(reading);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(reading.position, static_cast<int>(bytes.size()));  // the read consumed exactly the write
    EXPECT_EQ(loaded->pos, coord_def(20, 30));
    EXPECT_EQ(loaded->describe(), "a lever");
    EXPECT_EQ(loaded->property("colour"), "green");
    // A fresh table: the loaded marker's state is its own.
    marker.reset();
    EXPECT_EQ(loaded->property("colour"), "green");
}

TEST_F(map_lua_marker_test, a_marker_without_table_saves_and_loads_as_none) {
    // Type 1, (4, 5), flag 0.
    const save_bytes empty{0, 1, 0, 4, 0, 5, 0};
    tag_cursor reading = reading_cursor(empty);
    const std::unique_ptr<map_marker> loaded = map_marker::read_marker(reading);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(static_cast<map_lua_marker&>(*loaded).initialised);
    save_bytes again;
    const std::string warned =
        stderr_of([&] { again = written_bytes([&](tag_cursor& cursor) { loaded->write(cursor); }); });
    EXPECT_EQ(warned, "Couldn't find table.\n");
    // Writing a marker without a table warns but still produces the same seven bytes, so nothing
    // drifts over repeated saves.
    EXPECT_EQ(again, empty);

    // Cut short after the flag of a table.
    const save_bytes cut{0, 1, 0, 4, 0, 5, 1, 0};
    tag_cursor cut_reading = reading_cursor(cut);
    EXPECT_THROW(map_marker::read_marker(cut_reading), save_format_error);
}

TEST_F(map_lua_marker_test, saves_of_functions_without_a_name_end_the_program) {
    std::string error, warned;
    // Both functions are anonymous, so there is no name under which the save could record them.
    const auto closure = parsed("lua: { read = function() end, write = function() end }", error, warned);
    ASSERT_NE(closure, nullptr);
    // The statement runs in a child process, so the exit ends only that child and the test can
    // check its status and its stderr.
    EXPECT_EXIT(
        {
            close(0);
            written_bytes([&](tag_cursor& cursor) { closure->write(cursor); });
        },
        testing::ExitedWithCode(1), "^lua_marker: couldn't save read function: ");

    // A saved text that is not a name is refused without being run.
    const std::string code = "return os.exit(7)";
    // The last two bytes are the length, 0 and 17 for this text; the high byte is fixed at 0, so a
    // text of more than 255 characters would need it set as well.
    save_bytes hostile{0, 1, 0, 4, 0, 5, 1, 0, static_cast<unsigned char>(code.size())};
    hostile.insert(hostile.end(), code.begin(), code.end());
    EXPECT_EXIT(
        {
            close(0);
            tag_cursor reading = reading_cursor(hostile);
            map_marker::read_marker(reading);
        },
        testing::ExitedWithCode(1), "^lua_marker::read error: no read function named by 'return os.exit\\(7\\)'");
}

TEST_F(map_lua_marker_test, clones_share_the_table_and_outlive_their_source) {
    std::string error, warned;
    std::unique_ptr<map_marker> source =
        parsed("lua: { n = 1, bump = 0,"
               "       activate = function(self) self.n = self.n + 1 end,"
               "       property = function(self) return self.n end }",
               error, warned);
    ASSERT_NE(source, nullptr);
    source->pos = coord_def(7, 8);
    // The clone comes back as a raw pointer that the caller owns.
    const std::unique_ptr<map_marker> copy(source->clone());
    EXPECT_EQ(copy->pos, coord_def(7, 8));
    source->activate(false);
    // Activating the source raised n from 1 to 2, and the copy sees it because both refer to one
    // table.
    EXPECT_EQ(copy->property("n"), "2");
    source.reset();
    copy->activate(true);
    // The copy's own reference keeps the table alive after the source is gone, so n goes on from 2
    // to 3.
    EXPECT_EQ(copy->property("n"), "3");
}

TEST_F(map_lua_marker_test, events_reach_the_marker_its_lua_registered_until_it_is_destroyed) {
    // The event function inserts into this global table, so it must exist before the first event.
    run_lua("heard = {}");
    std::string error, warned;
    auto marker = parsed(
        "lua: { activate = function(self, m) kept_marker = m;"
        "         dgn.register_listener(dgn.dgn_event_type('turn'), m) end,"
        "       event = function(self, m, ev) kept_event = ev;"
        "         table.insert(heard, ev:type() .. '@' .. ev:ticks()) end }",
        error, warned);
    ASSERT_NE(marker, nullptr) << error;
    marker->activate(false);
    dungeon_events.fire_catch_up_event(127);
    // The entry is the event type and its ticks: type 1, with the 127 passed in arriving as 120.
    EXPECT_EQ(lua("table.concat(heard, ',')"), "1@120");

    // The kept event handle is empty once its delivery ended.
    EXPECT_NE(lua("select(2, pcall(function() return kept_event:type() end))").find("the event is over"),
              std::string::npos);

    // Destroyed while registered: forgotten by the dispatcher, and its kept handle refuses use.
    marker.reset();
    dungeon_events.fire_catch_up_event(50);
    EXPECT_EQ(lua("table.concat(heard, ',')"), "1@120");
    EXPECT_NE(lua("select(2, pcall(function() return kept_marker:pos() end))").find("no longer exists"),
              std::string::npos);
    // Removing a dead marker is harmless and may be repeated, but registering one must fail, or
    // events would be sent to a destroyed object.
    EXPECT_EQ(lua("tostring(pcall(dgn.remove_listener, kept_marker))"), "true");
    EXPECT_EQ(lua("tostring(pcall(dgn.register_listener, 1, kept_marker))"), "false");
}

TEST_F(map_lua_marker_test, event_and_activation_errors_are_warnings) {
    std::string error, warned;
    // The listener is registered before the error is raised, so it stays in force although the
    // activation failed, and the event below still arrives.
    auto marker = parsed(
        "lua: { activate = function(self, m) dgn.register_listener(4, m, 10, 10); error('stuck') end,"
        "       event = function() error('deaf') end }",
        error, warned);
    ASSERT_NE(marker, nullptr);
    marker->pos = coord_def(10, 10);
    EXPECT_EQ(stderr_of([&] { marker->activate(true); }).rfind("mlua error: ", 0), 0u);
    const std::string heard = stderr_of([] { dungeon_events.fire_position_event(DET_PLAYER_MOVED, coord_def(10, 10)); });
    EXPECT_EQ(heard.rfind("notify_dgn_event: Lua error: ", 0), 0u) << heard;
    EXPECT_NE(heard.find("deaf"), std::string::npos);
}

TEST_F(map_lua_marker_test, a_sight_marker_speaks_once_and_stops_listening) {
    std::string error, warned;
    auto marker = parsed("lua: sight_marker.new{ message = 'The air hums.' }", error, warned);
    ASSERT_NE(marker, nullptr) << error << warned;
    marker->pos = coord_def(30, 40);
    marker->activate(false);
    EXPECT_EQ(dungeon_events.cell_mask(coord_def(30, 40)), DET_PLAYER_IN_LOS);
    dungeon_events.fire_position_event(DET_PLAYER_IN_LOS, coord_def(30, 40));
    // The flag is kept in the marker's table, which is how it gets into the save.
    EXPECT_EQ(marker->property("seen"), "1");
    // Saved as seen; activated again after loading, it does not listen.
    const save_bytes bytes = written_bytes([&](tag_cursor& cursor) { marker->write(cursor); });
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("return sight_marker.read"), std::string::npos);
    // Clears what the first marker registered, so a listener found at this cell later could only
    // come from the loaded one.
    reset_dungeon_events();
    tag_cursor reading = reading_cursor(bytes);
    const std::unique_ptr<map_marker> loaded = map_marker::read_marker(reading);
    EXPECT_EQ(loaded->property("seen"), "1");
    EXPECT_EQ(loaded->property("message"), "The air hums.");
    loaded->activate(false);
    EXPECT_FALSE(dungeon_events.has_listeners_at(coord_def(30, 40)));
}

}  // namespace
