#include "travel/stash_updates.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "core/hex_geometry.h"
#include "travel/level_identity.h"
#include "travel/stash_store.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int feat_floor = 67;
constexpr int feat_enter_shop = 80;

bool tracking_here() { return level_type_allows_stashes(you.level_type); }

// Nothing lies there and its feature is not worth a record: a record made there would be
// empty and dropped at once.
bool cell_holds_nothing(int x, int y) {
    const int feature = current_level.feature_grid[x][y];
    return current_level.item_grid[x][y] == NO_ITEM && (feature == feat_floor || stash_feature_is_boring(feature));
}

void note_shop(level_stashes*& level, int x, int y) {
    if (!level)
        level = &stash_tracker.current_level();
    level->get_shop(x, y);
}

// Refreshes the record; one that became empty goes.
void refresh(level_stashes& level, stash_record& record) {
    record.update();
    if (record.is_empty())
        level.remove_stash(record);
}

// The records of the look's rows, met in key order: rows go down and each row's span of keys
// lies past the one before, so one walk of the map hands each row its records. A record added
// or removed in a row lies before the cursor, which stays valid.
class row_records {
public:
    // The records of row y from column x0 to x1, in column order. The columns are kept inside the
    // arrays: past either end the keys are those of the next row or the one before.
    int take(level_stashes* level, int y, int x0, int x1, stash_record** out, int room) {
        if (!level)
            return 0;
        const int first = y * hex_array_size + std::max(x0, 0);
        const int last = y * hex_array_size + std::min(x1, hex_array_size - 1);
        if (!started) {
            cursor = level->stashes.lower_bound(first);
            end = level->stashes.end();
            started = true;
        }
        while (cursor != end && cursor->first < first)
            ++cursor;
        int count = 0;
        for (; cursor != end && cursor->first <= last; ++cursor)
            if (count < room)
                out[count++] = &cursor->second;
        return count;
    }

private:
    bool started = false;
    std::map<int, stash_record>::iterator cursor;
    std::map<int, stash_record>::iterator end;
};

// One row of the look: each seen cell refreshes its record, gets a new one when worth it, or
// is left alone. The records are met in column order, each at its own column.
void look_along_row(level_stashes*& level, row_records& rows, int y, int x0, int x1, bool full) {
    std::array<stash_record*, 2 * sight_window_radius + 1> recorded;
    const int count = rows.take(level, y, x0, x1, recorded.data(), static_cast<int>(recorded.size()));
    constexpr int none = std::numeric_limits<int>::min();
    int next = 0;
    int next_x = count > 0 ? recorded[0]->x : none;
    // The cells in bounds make one span of the row; those before it only pass their records by.
    int first = x0;
    while (first <= x1 && !in_bounds(first, y))
        ++first;
    int last = x1;
    while (last >= first && !in_bounds(last, y))
        --last;
    for (int x = x0; x < first; ++x)
        if (x == next_x) {
            ++next;
            next_x = next < count ? recorded[next]->x : none;
        }
    for (int x = first; x <= last; ++x) {
        // Bare floor without a record, the most of any look, is passed at once.
        if (x != next_x && current_level.item_grid[x][y] == NO_ITEM && current_level.feature_grid[x][y] == feat_floor)
            continue;
        stash_record* record = nullptr;
        if (x == next_x) {
            record = recorded[next++];
            next_x = next < count ? recorded[next]->x : none;
        }
        // A cell without record, without anything worth one and without a shop asks for no
        // work, so its sight is not asked either.
        const bool shop = current_level.feature_grid[x][y] == feat_enter_shop;
        if (!record && !shop && (!full || cell_holds_nothing(x, y)))
            continue;
        if (!see_grid(x, y))
            continue;
        if (record)
            refresh(*level, *record);
        else if (full && !cell_holds_nothing(x, y)) {
            if (!level)
                level = &stash_tracker.current_level();
            level->add_stash(x, y);
        }
        if (shop)
            note_shop(level, x, y);
    }
}

}  // namespace

void stash_update_visible(bool full) {
    if (!tracking_here())
        return;
    level_stashes* level = stash_tracker.find_current_level();
    const coord_def centre = you.position();
    row_records rows;
    for (int y = centre.y - sight_window_radius; y <= centre.y + sight_window_radius; ++y)
        look_along_row(level, rows, y, centre.x - sight_window_radius, centre.x + sight_window_radius, full);
    if (level)
        stash_tracker.remove_current_level_if_empty();
}

void stash_add_here(int x, int y, bool verbose) {
    if (!tracking_here())
        return;
    level_stashes& level = stash_tracker.current_level();
    level.add_stash(x, y);
    if (verbose && level.has_enabled_stash(x, y))
        mpr("Added stash.");
    stash_tracker.remove_current_level_if_empty();
}

void stash_toggle_ignore_here(int x, int y) {
    if (!tracking_here())
        return;
    stash_tracker.current_level().toggle_ignore(x, y);
    stash_tracker.remove_current_level_if_empty();
}

bool stash_note_items_here(int x, int y) {
    level_stashes* level = stash_tracker.find_current_level();
    if (!level)
        return false;
    const bool refreshed = level->update_stash(x, y);
    stash_tracker.remove_current_level_if_empty();
    return refreshed;
}

bool is_tracked_stash_at(int x, int y) {
    const level_stashes* level = stash_tracker.find_current_level();
    return level && level->has_enabled_stash(x, y);
}

void stash_describe_at_cursor(int x, int y) {
    const level_stashes* level = stash_tracker.find_current_level();
    if (const stash_record* record = level ? level->find_stash(x, y) : nullptr)
        mpr("[Stash: " + record->summary() + "]", MSGCH_EXAMINE_FILTER);
}
