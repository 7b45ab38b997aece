/*
 * Checks how dungeon events reach listeners registered for the whole level or for one cell.
 * fire_event goes to the whole-level listeners and fire_position_event to those of the given cell;
 * both are filtered by masks in which each event type is one bit. The listeners write to one
 * shared log, so a test can compare who was told, of what, and in which order. Some listeners also
 * change the registrations from inside a delivery, which the dispatcher has to withstand.
 */
#include "leveldesign/dungeon_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records what it was told; on_event runs inside the notification.
struct recording_listener : dgn_event_listener {
    explicit recording_listener(std::vector<std::string>& log_, const char* name_) : log(log_), name(name_) {}
    void notify_dgn_event(const dgn_event& event) override {
        log.push_back(std::string(name) + ":" + dgn_event_name(event.type));
        // Runs after the entry is logged, so a callback that removes listeners or clears the
        // dispatcher cannot lose the record of its own call.
        if (on_event)
            on_event();
    }
    std::vector<std::string>& log;
    const char* name;
    std::function<void()> on_event;
};

class dungeon_events_test : public ::testing::Test {
protected:
    dgn_event_dispatcher events;
    std::vector<std::string> log;
};

TEST(dungeon_event_names, names_and_bits_convert_both_ways) {
    EXPECT_EQ(dgn_event_type_by_name("player_los"), 32);
    EXPECT_EQ(dgn_event_type_by_name("none"), 0);
    EXPECT_EQ(dgn_event_type_by_name("Turn"), 0);
    // 12 is 8 + 4, and a mask with several bits is named after its lowest one, here 4. A bit
    // without a name, such as 128, gives \"none\".
    EXPECT_STREQ(dgn_event_name(12), "player_move");
    EXPECT_STREQ(dgn_event_name(128), "none");
    EXPECT_STREQ(dgn_event_name(0), "none");
    for (int i = 1; i < num_dgn_event_names; ++i)
        EXPECT_EQ(dgn_event_type_by_name(dgn_event_names[i]), 1 << (i - 1));
}

TEST_F(dungeon_events_test, whole_level_listeners_gather_their_masks_in_one_entry) {
    recording_listener a(log, "a");
    events.register_listener(DET_TURN_ELAPSED, &a);
    events.register_listener(DET_ENTERED_LEVEL, &a);
    events.register_listener(DET_LEAVING_LEVEL, &a, coord_def(1, 50));  // at the border: whole level
    // The masks are joined as 1 + 8 + 16 = 25. A player move has bit 4, which is not among them,
    // so the second event fired below is not delivered.
    EXPECT_EQ(events.global_mask(), 25);
    events.fire_event(dgn_event(DET_ENTERED_LEVEL, coord_def(0, 0), 10));
    events.fire_event(dgn_event(DET_PLAYER_MOVED, coord_def(0, 0), 10));
    events.fire_event(DET_LEAVING_LEVEL);
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter_level", "a:leave_level"}));

    // Once removed, nobody is told; the mask stays.
    events.remove_listener(&a, coord_def(110, 3));
    events.fire_event(DET_TURN_ELAPSED);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(events.global_mask(), 25);
}

TEST_F(dungeon_events_test, every_listener_of_a_cell_hears_every_type_of_its_mask) {
    recording_listener walker(log, "walker"), watcher(log, "watcher"), elsewhere(log, "elsewhere");
    const coord_def cell(20, 30);
    events.register_listener(DET_PLAYER_MOVED, &walker, cell);
    events.register_listener(DET_MONSTER_MOVED, &watcher, cell);
    events.register_listener(DET_MONSTER_MOVED, &watcher, cell);  // not twice
    events.register_listener(DET_MONSTER_MOVED, &elsewhere, coord_def(21, 30));
    EXPECT_TRUE(events.has_listeners_at(cell));
    EXPECT_EQ(events.cell_mask(cell), 6);
    EXPECT_EQ(events.global_mask(), 0);

    // The filter is the joined mask of the cell, 2 + 4 = 6, not the mask of each listener. So
    // walker hears the monster move it never asked for, while the line-of-sight event, bit 32,
    // reaches nobody.
    events.fire_position_event(DET_MONSTER_MOVED, cell);
    events.fire_position_event(DET_PLAYER_MOVED, cell);
    events.fire_position_event(DET_PLAYER_IN_LOS, cell);
    EXPECT_EQ(log, (std::vector<std::string>{"walker:mons_move", "watcher:mons_move", "walker:player_move",
                                             "watcher:player_move"}));

    // The record and its mask outlive its last listener, until cleared.
    events.remove_listener(&walker, cell);
    events.remove_listener(&watcher, cell);
    EXPECT_TRUE(events.has_listeners_at(cell));
    events.clear();
    EXPECT_FALSE(events.has_listeners_at(cell));
    EXPECT_FALSE(events.has_listeners_at(coord_def(21, 30)));
}

TEST_F(dungeon_events_test, a_listener_removed_during_a_delivery_is_not_called) {
    recording_listener first(log, "first"), second(log, "second"), late(log, "late");
    // Both changes hit the list being walked: second must lose its pending call, and late, added
    // during the delivery, must not be called by it.
    first.on_event = [&] {
        events.remove_listener(&second);
        events.register_listener(DET_TURN_ELAPSED, &late);
    };
    events.register_listener(DET_TURN_ELAPSED, &first);
    events.register_listener(DET_TURN_ELAPSED, &second);
    events.fire_event(DET_TURN_ELAPSED);
    EXPECT_EQ(log, (std::vector<std::string>{"first:turn"}));

    const coord_def cell(40, 40);
    log.clear();
    first.on_event = [&] { events.remove_listener(&second, cell); };
    events.register_listener(DET_PLAYER_MOVED, &first, cell);
    events.register_listener(DET_PLAYER_MOVED, &second, cell);
    events.fire_position_event(DET_PLAYER_MOVED, cell);
    EXPECT_EQ(log, (std::vector<std::string>{"first:player_move"}));

    // Clearing the level in the middle of a delivery stops it too.
    log.clear();
    // The delivery before removed second, so it is registered again; first is still in the cell.
    events.register_listener(DET_PLAYER_MOVED, &second, cell);
    first.on_event = [&] { events.clear(); };
    events.fire_position_event(DET_PLAYER_MOVED, cell);
    EXPECT_EQ(log, (std::vector<std::string>{"first:player_move"}));
}

TEST_F(dungeon_events_test, listeners_move_with_their_cell) {
    recording_listener a(log, "a"), b(log, "b");
    events.register_listener(DET_PLAYER_MOVED, &a, coord_def(10, 10));
    events.register_listener(DET_PLAYER_MOVED, &b, coord_def(11, 10));
    // The moved listeners replace those of the target cell instead of joining them, so b is no
    // longer told.
    events.move_listeners(coord_def(10, 10), coord_def(11, 10));
    EXPECT_FALSE(events.has_listeners_at(coord_def(10, 10)));
    events.fire_position_event(DET_PLAYER_MOVED, coord_def(11, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"a:player_move"}));
}

}  // namespace
