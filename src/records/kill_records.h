// The player's kill records: what was killed, by the player, by friends and by others.
#pragma once

#include <array>
#include <map>
#include <memory>

// Kills of one category, by monster type.
struct kill_category_records {
    std::map<int, int> kills_by_type;
};

// TODO: the kill entries with their descriptions, places and experience, the ghost kills, and
// their save form, with the game records.
struct kill_records {
    // 0 the player's kills, 1 friends', 2 others'.
    std::array<kill_category_records, 3> categories;

    void clear() { categories = {}; }
};

// The kill records an owner holds: a copy gets its own records, copied from the other's;
// an assignment keeps its own object and copies the other's three categories into it.
class owned_kill_records {
public:
    owned_kill_records() : records(std::make_unique<kill_records>()) {}
    owned_kill_records(const owned_kill_records& other)
        : records(std::make_unique<kill_records>(*other.records)) {}
    owned_kill_records& operator=(const owned_kill_records& other) {
        if (this != &other)
            *records = *other.records;
        return *this;
    }

    kill_records* operator->() const { return records.get(); }
    kill_records& operator*() const { return *records; }
    kill_records* get() const { return records.get(); }

private:
    std::unique_ptr<kill_records> records;
};
