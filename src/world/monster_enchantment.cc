/*
 * Names monster enchantments, merges a second record of a kind into the first, and turns a
 * record's source into the kill kind and killer index that a monster's death takes.
 */
#include "world/monster_enchantment.h"

#include <algorithm>

namespace {

// Indexed by kind, so the order must follow enchantment_type.
constexpr const char* enchantment_names[NUM_ENCHANTMENTS] = {
    "none",    "slow",       "haste",   "fear",      "conf",        "inv",        "pois",
    "bers",    "rot",        "summon",  "abj",       "backlit",     "charm",      "fire",
    "gloshifter", "shifter", "tp",      "wary",      "submerged",   "short lived", "paralysis",
    "sick",    "sleep",      "fatigue", "held",      "blood-lust",  "bug",
};

int degree_cap(int kind) {
    if (kind == ench_sick)
        return -1;
    return kind == ench_abjuration ? 6 : 4;
}

}  // namespace

const char* monster_enchantment_name(int kind) {
    if (kind < 0 || kind >= NUM_ENCHANTMENTS)
        return "bug";
    return enchantment_names[kind];
}

void monster_enchantment_merge(monster_enchantment& into, const monster_enchantment& other) {
    if (into.kind != other.kind)
        return;
    into.degree += other.degree;
    const int cap = degree_cap(into.kind);
    // Sickness has cap -1 and skips the cut; poison of degree 3 plus 2 makes 5 and is held at 4.
    if (cap >= 0)
        into.degree = std::min(into.degree, cap);
    into.duration += other.duration;
    // Player 0 beats ally 1 and other 2, so the kill credit read from source below goes to the
    // player once the player has added to the effect.
    into.source = std::min(into.source, other.source);
}

int enchantment_kill_kind(const monster_enchantment& record) {
    if (record.source == ench_source_player)
        return ench_kill_you;
    if (record.source == ench_source_ally)
        return ench_kill_monster;
    return ench_kill_misc;
}

int enchantment_killer_index(const monster_enchantment& record) {
    return record.source == ench_source_ally ? ench_killer_unnamed_ally : 0;
}
