/*
 * Maps the numbers of activities and interrupts to keywords and back, through two tables in which
 * a keyword's position is its number. The name lookups check the range and index the table, while
 * the reverse lookups scan it for an exact, case-sensitive match. A failed lookup gives an empty
 * string one way and the count of kinds, one past the last valid number, the other way.
 */
#include "names/activity_kinds.h"

#include <iterator>

namespace {

// Constant tables: the options' defaults read them before main.
constexpr const char* activity_names[] = {
    "not_delayed", "eat",     "armour_on",        "armour_off",        "jewellery_on",
    "memorise",    "butcher", "weapon_swap",      "passwall",          "leap_from_shadows",
    "drop_item",   "multidrop", "ascending_stairs", "descending_stairs", "run",
    "rest",        "travel",  "macro",            "interruptible",     "uninterruptible",
};
// Checks the count only: two swapped keywords would still compile and trade their numbers.
static_assert(std::size(activity_names) == NUM_ACTIVITIES);

constexpr const char* interrupt_names[] = {
    "force",   "keypress", "full_hp", "full_mp", "statue",  "hungry",         "message",
    "hp_loss", "burden",   "stat",    "monster", "monster_attack", "teleport", "hit_monster",
};
static_assert(std::size(interrupt_names) == NUM_ACTIVITY_INTERRUPTS);

}  // namespace

std::string activity_kind_name(int kind) {
    if (kind < 0 || kind >= NUM_ACTIVITIES)
        return {};
    return activity_names[kind];
}

int activity_kind_by_name(const std::string& keyword) {
    for (int i = 0; i < NUM_ACTIVITIES; ++i)
        if (keyword == activity_names[i])
            return i;
    // The alternative spellings work in this direction only: "armor_on" gives 2, but 2 gives back
    // "armour_on".
    if (keyword == "armor_on")
        return ACT_ARMOUR_ON;
    if (keyword == "armor_off")
        return ACT_ARMOUR_OFF;
    if (keyword == "memorize")
        return ACT_MEMORISE;
    if (keyword == "jewelry_on")
        return ACT_JEWELLERY_ON;
    return NUM_ACTIVITIES;
}

std::string activity_interrupt_name(int interrupt) {
    if (interrupt < 0 || interrupt >= NUM_ACTIVITY_INTERRUPTS)
        return {};
    return interrupt_names[interrupt];
}

int activity_interrupt_by_name(const std::string& keyword) {
    for (int i = 0; i < NUM_ACTIVITY_INTERRUPTS; ++i)
        if (keyword == interrupt_names[i])
            return i;
    return NUM_ACTIVITY_INTERRUPTS;
}
