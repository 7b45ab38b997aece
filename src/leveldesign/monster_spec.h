// Monster specifications of maps: the weighted alternatives of a monster slot and their
// text syntax (types, random and demon kinds, undead forms, hydras, mimics).
#pragma once

#include <string>
#include <vector>

// Special types of a choice.
inline constexpr int spec_no_monster = -1;
inline constexpr int spec_random_monster = 1000;
inline constexpr int spec_random_lesser_demon = -100;
inline constexpr int spec_random_common_demon = -101;
inline constexpr int spec_random_greater_demon = -102;
inline constexpr int spec_random_demon = -103;

struct monster_choice {
    int type = spec_random_monster;
    int number = 250;  // base type of an undead form, heads of a hydra; 250 none
    int weight = 10;
    int level = 0;  // 0 the place's level; -8 and -9 the deeper levels of '8' and '9'
    bool fix_mons = false;
    bool generate_awake = false;
    int colour = 0;  // 0 the type's own colour

    bool operator==(const monster_choice&) const = default;
};

struct monster_slot {
    std::vector<monster_choice> choices;
    bool fix = false;
};

// Slot n belongs to the glyph '1' + n.
class map_monster_list {
public:
    // Each returns the error text, empty on success; nothing is stored on an error.
    std::string add_mons(const std::string& spec, bool fix = false);
    std::string set_mons(int index, const std::string& spec);
    void clear() { slots.clear(); }

    // The default random monster, without drawing, outside the slots.
    monster_choice get_monster(int index);
    static monster_choice pick_monster(monster_slot& slot);

    int size() const { return static_cast<int>(slots.size()); }
    bool empty() const { return slots.empty(); }
    const std::vector<monster_slot>& slot_list() const { return slots; }
    const std::string& error_text() const { return error; }

private:
    monster_slot parse_mons_spec(std::string text);

    std::vector<monster_slot> slots;
    std::string error;
};

// A type of -1 or above unchanged; a random demon kind becomes a demon of its class.
int resolve_demon_class(int type);
// A choice of type 250 when nothing has the name; underscores read as blanks.
monster_choice mons_by_name(std::string name);
