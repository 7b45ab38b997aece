// The player's kill records: every monster that died, by whose kill it was, by kind, with
// the count, the experience the kind was worth and where they died; player ghosts by name.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class monsters;

enum kill_category : int {
    kc_you = 0,
    kc_friend = 1,
    kc_other = 2,
};
constexpr int num_kill_categories = 3;

// Modifiers of a kind: the undead and shapeshifted forms of a base type.
enum kill_modifier : int {
    km_none = 0,
    km_zombie = 1,
    km_skeleton = 2,
    km_simulacrum = 3,
    km_spectre = 4,
    km_shapeshifter = 5,
};

// A kind of monster: a type and a modifier, ordered by type, then modifier.
struct monster_kind_key {
    int type = 0;
    int modifier = km_none;

    auto operator<=>(const monster_kind_key&) const = default;
};

// The kind a monster counts as: zombie forms by their base type, shapeshifters marked,
// every mimic as one kind (type 390).
monster_kind_key monster_kind_key_of(const monsters& monster);

struct kind_kill_tally {
    // At most 65535: a further kill is not counted.
    unsigned short kills = 0;
    // The experience value of the first monster of the kind killed.
    int exp = 0;
    // Distinct, in order of first kill there; at most 5 unless force kept more.
    std::vector<unsigned short> places;

    // Nothing for a place already held; otherwise appended when force or at most 4 are held.
    void add_place(unsigned short place, bool force);
    // A tally of 0 kills becomes a copy of other; otherwise the kills add up and other's
    // places are added. The experience stays this tally's.
    void merge(const kind_kill_tally& other, bool force);

    bool operator==(const kind_kill_tally&) const = default;
};

struct ghost_kill {
    std::string name;
    int exp = 0;
    unsigned short place = 0;

    bool operator==(const ghost_kill&) const = default;
};

struct kill_category_list {
    std::map<monster_kind_key, kind_kill_tally> kinds;
    std::vector<ghost_kill> ghosts;

    bool empty() const { return kinds.empty() && ghosts.empty(); }
    // Other's ghosts after these; each of other's tallies merged into this kind's.
    void merge(const kill_category_list& other);
};

struct kill_records {
    std::array<kill_category_list, num_kill_categories> categories;

    bool empty() const;
    void clear() { categories = {}; }
    // One death. Kills of killer kinds 1, 3 and 5 are the player's; otherwise by_ally makes
    // it a friend's, else another's. place is where it died.
    void record_kill(const monsters& monster, int killer, bool by_ally, unsigned short place);
    // The same at the player's place.
    void record_kill(const monsters& monster, int killer, bool by_ally);
};

// The category of a death by killer kind.
int kill_category_of(int killer, bool by_ally);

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
