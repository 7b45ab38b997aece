/*
 * Registrations live in two tiers: a list for the whole level, where each listener has its own
 * mask, and a record per cell, made on first use, where all listeners share one mask. Firing tests
 * a combined mask first, then walks a copy of the list and checks each listener against the live
 * registrations before calling it. Callbacks may therefore change registrations while an event is
 * being delivered. Listeners are held as plain pointers and are never deleted here.
 */
#include "leveldesign/dungeon_events.h"

#include <algorithm>
#include <cstring>

#include "core/global_resets.h"
#include "world/player.h"

const char* const dgn_event_names[num_dgn_event_names] = {
    "none", "turn", "mons_move", "player_move", "leave_level", "enter_level", "player_los", "player_climb",
};

dgn_event_dispatcher dungeon_events;

// Table position sets the bit, so the names must stay in the order of the enum: "mons_move" is
// entry 2 and gives 1 << 1 = 2, DET_MONSTER_MOVED. Starting at 1 lets "none" fall through to
// DET_NONE.
int dgn_event_type_by_name(const char* name) {
    for (int i = 1; i < num_dgn_event_names; ++i)
        if (!std::strcmp(name, dgn_event_names[i]))
            return 1 << (i - 1);
    return DET_NONE;
}

// Scans upwards, so the lowest bit wins: mask 6 fails on bit 1, matches bit 2 and gives
// "mons_move".
const char* dgn_event_name(int mask) {
    for (int i = 1; i < num_dgn_event_names; ++i)
        if (mask & (1 << (i - 1)))
            return dgn_event_names[i];
    return dgn_event_names[0];
}

dgn_event_dispatcher::dgn_event_dispatcher() = default;

dgn_event_dispatcher::~dgn_event_dispatcher() {
    clear();
    shut_down = true;
}

void dgn_event_dispatcher::forget_listener(const dgn_event_listener* listener) {
    if (shut_down)
        return;
    // A listener keeps no list of where it registered, so both the level list and the whole cell
    // array are searched.
    std::erase_if(level_listeners, [listener](const level_listener& entry) { return entry.listener == listener; });
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (cell_listeners* cell = cells[x][y].get())
                std::erase(cell->listeners, listener);
}

void dgn_event_dispatcher::register_listener(int mask, dgn_event_listener* listener, const coord_def& pos) {
    if (shut_down)
        return;
    if (in_bounds(pos)) {
        std::unique_ptr<cell_listeners>& cell = cells(pos);
        if (!cell)
            cell = std::make_unique<cell_listeners>();
        // The bits merge into the cell's one mask, while the listener itself is stored once and so
        // gets one call per event.
        cell->mask |= mask;
        if (std::find(cell->listeners.begin(), cell->listeners.end(), listener) == cell->listeners.end())
            cell->listeners.push_back(listener);
        return;
    }
    // The union of all masks ever registered since the last clear. It lets fire_event return
    // early; removals do not shrink it, so a set bit means only that a listener may exist.
    global_event_mask |= mask;
    for (level_listener& entry : level_listeners)
        if (entry.listener == listener) {
            // Registering again widens the existing entry: mask 1 followed by mask 4 leaves one
            // entry with mask 5.
            entry.mask |= mask;
            return;
        }
    level_listeners.push_back({mask, listener});
}

void dgn_event_dispatcher::remove_listener(dgn_event_listener* listener, const coord_def& pos) {
    if (in_bounds(pos)) {
        if (cell_listeners* cell = cells(pos).get()) {
            const auto found = std::find(cell->listeners.begin(), cell->listeners.end(), listener);
            if (found != cell->listeners.end())
                cell->listeners.erase(found);
        }
        return;
    }
    const auto found = std::find_if(level_listeners.begin(), level_listeners.end(),
                                    [listener](const level_listener& entry) { return entry.listener == listener; });
    if (found != level_listeners.end())
        level_listeners.erase(found);
}

void dgn_event_dispatcher::clear() {
    global_event_mask = 0;
    level_listeners.clear();
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            cells[x][y].reset();
}

// Compares the pointer without following it, which is what allows fire_event to ask about a
// listener that has already been deleted.
bool dgn_event_dispatcher::listens_to_level(const dgn_event_listener* listener, int type) const {
    return std::any_of(level_listeners.begin(), level_listeners.end(), [&](const level_listener& entry) {
        return entry.listener == listener && (entry.mask & type);
    });
}

// Requires pos inside the level, as fire_position_event has checked. The record is looked up
// afresh each time because a callback may have cleared or moved it.
bool dgn_event_dispatcher::listens_at(const dgn_event_listener* listener, const coord_def& pos) const {
    const cell_listeners* cell = cells(pos).get();
    return cell && std::find(cell->listeners.begin(), cell->listeners.end(), listener) != cell->listeners.end();
}

void dgn_event_dispatcher::fire_event(const dgn_event& event) {
    if (!(global_event_mask & event.type))
        return;
    // A copy, so that listeners may register and remove listeners meanwhile; each is asked
    // again before its turn, because an earlier one may have removed and deleted it.
    const std::vector<level_listener> copy = level_listeners;
    // The copied mask and the live one must both hold the bit, so a type that a listener adds to
    // itself during this delivery waits for the next event.
    for (const level_listener& entry : copy)
        if ((entry.mask & event.type) && listens_to_level(entry.listener, event.type))
            entry.listener->notify_dgn_event(event);
}

void dgn_event_dispatcher::fire_event(int type) { fire_event(dgn_event(type, coord_def(0, 0), you.time_taken)); }

void dgn_event_dispatcher::fire_position_event(int type, const coord_def& pos) {
    fire_position_event(dgn_event(type, pos, you.time_taken));
}

void dgn_event_dispatcher::fire_position_event(const dgn_event& event) {
    if (!in_bounds(event.pos) || !(cell_mask(event.pos) & event.type))
        return;
    // Copies the pointers because the record that owns the list can be freed by a callback,
    // through clear or move_listeners.
    const std::vector<dgn_event_listener*> copy = cells(event.pos)->listeners;
    for (dgn_event_listener* listener : copy)
        if (listens_at(listener, event.pos))
            listener->notify_dgn_event(event);
}

// Integer division drops the remainder: 57 units away become 50. Less than 10 still fires the
// event, with 0 elapsed ticks.
void dgn_event_dispatcher::fire_catch_up_event(int time_away) {
    fire_event(dgn_event(DET_TURN_ELAPSED, coord_def(0, 0), time_away / 10 * 10));
}

bool dgn_event_dispatcher::has_listeners_at(const coord_def& pos) const {
    return in_bounds(pos) && cells(pos) != nullptr;
}

void dgn_event_dispatcher::move_listeners(const coord_def& from, const coord_def& to) {
    if (!in_bounds(from) || !in_bounds(to) || from == to)
        return;
    // Moving the pointer leaves from without a record. When from had none to begin with, to ends
    // up without one as well.
    cells(to) = std::move(cells(from));
}

int dgn_event_dispatcher::cell_mask(const coord_def& pos) const {
    const cell_listeners* cell = in_bounds(pos) ? cells(pos).get() : nullptr;
    return cell ? cell->mask : 0;
}

void reset_dungeon_events() { dungeon_events.clear(); }

static const global_reset_registration reset_dungeon_events_registration(
    90, reset_dungeon_events, {"dungeon_events"});
