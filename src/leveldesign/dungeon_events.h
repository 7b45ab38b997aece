// Dungeon events: what happens on the level, and the one dispatcher that passes each event
// to the listeners of the whole level or of one cell.
#pragma once

#include <memory>
#include <vector>

#include "core/fixed_array.h"
#include "core/hex_geometry.h"

// One bit per type; a mask is an int of such bits.
enum dgn_event_type : int {
    DET_NONE = 0,
    DET_TURN_ELAPSED = 1,
    DET_MONSTER_MOVED = 2,
    DET_PLAYER_MOVED = 4,
    DET_LEAVING_LEVEL = 8,
    DET_ENTERED_LEVEL = 16,
    DET_PLAYER_IN_LOS = 32,
    DET_PLAYER_CLIMBS = 64,
};

// Names 0 to 7 as Lua uses them: type i (1 to 7) is the bit 1 << (i - 1).
inline constexpr int num_dgn_event_names = 8;
extern const char* const dgn_event_names[num_dgn_event_names];

// The value of the type of exactly that name; 0 for "none" and for a name not in the table.
int dgn_event_type_by_name(const char* name);
// The name of the lowest of bits 0 to 6 that is set; "none" when none is.
const char* dgn_event_name(int mask);

class dgn_event {
public:
    dgn_event(int type_, const coord_def& pos_, int ticks) : type(type_), pos(pos_), elapsed_ticks(ticks) {}

    int type;          // one bit
    coord_def pos;     // (0, 0) for an event of the whole level
    int elapsed_ticks; // the game time in time units the event covers
};

// Not owned by the dispatcher: whoever deletes a listener removes it first.
class dgn_event_listener {
public:
    virtual ~dgn_event_listener() = default;
    virtual void notify_dgn_event(const dgn_event& event) = 0;
};

class dgn_event_dispatcher {
public:
    dgn_event_dispatcher();
    // Later calls (a listener destroyed at program exit after the dispatcher) do nothing.
    ~dgn_event_dispatcher();

    // Inside the level (in_bounds) the listener joins the cell, whose mask gains the bits;
    // anywhere else (pos (0, 0) among them) it joins the whole level.
    void register_listener(int mask, dgn_event_listener* listener, const coord_def& pos = coord_def(0, 0));
    // The first registration of the listener, on the cell or on the whole level; masks stay.
    void remove_listener(dgn_event_listener* listener, const coord_def& pos = coord_def(0, 0));
    // Every registration of the listener, on the level and on every cell; a listener
    // forgets itself so before it is destroyed.
    void forget_listener(const dgn_event_listener* listener);
    // Drops every registration and every cell record.
    void clear();

    // To each whole-level listener whose own mask has the type's bit. A listener that an
    // earlier listener of the same delivery removed is not called; one added is not either.
    void fire_event(const dgn_event& event);
    // The event (type, (0, 0), the player's time taken).
    void fire_event(int type);
    // To every listener of the cell when the cell's mask has the type's bit, whatever each
    // of them registered for; same rules of delivery.
    void fire_position_event(int type, const coord_def& pos);
    void fire_position_event(const dgn_event& event);
    // A level entered again catches up: a turn event for the whole level covering the
    // time spent away, cut to whole turns of 10 units.
    void fire_catch_up_event(int time_away);

    bool has_listeners_at(const coord_def& pos) const;
    // The record of from becomes that of to; a record at to is dropped.
    void move_listeners(const coord_def& from, const coord_def& to);

    int global_mask() const { return global_event_mask; }
    // The cell's mask; 0 when it has no record.
    int cell_mask(const coord_def& pos) const;

private:
    struct level_listener {
        int mask;
        dgn_event_listener* listener;
    };
    struct cell_listeners {
        int mask = 0;
        std::vector<dgn_event_listener*> listeners;
    };

    bool listens_to_level(const dgn_event_listener* listener, int type) const;
    bool listens_at(const dgn_event_listener* listener, const coord_def& pos) const;

    bool shut_down = false;
    int global_event_mask = 0;
    std::vector<level_listener> level_listeners;
    FixedArray<std::unique_ptr<cell_listeners>, hex_array_size, hex_array_size> cells;
};

// Emptied whenever the level's contents are replaced.
extern dgn_event_dispatcher dungeon_events;

// Empties the dispatcher, for a new game or a test.
void reset_dungeon_events();
