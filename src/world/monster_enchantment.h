// One enchantment of a monster: its kind, strength, time left and who caused it.
#pragma once

enum enchantment_type : int {
    ench_none = 0,
    ench_slow = 1,
    ench_haste = 2,
    ench_fear = 3,
    ench_confusion = 4,
    ench_invisible = 5,
    ench_poison = 6,
    ench_berserk = 7,
    ench_rot = 8,
    ench_summon = 9,
    ench_abjuration = 10,
    ench_backlight = 11,
    ench_charm = 12,
    ench_sticky_fire = 13,
    ench_glowing_shapeshifter = 14,
    ench_shapeshifter = 15,
    ench_teleport = 16,
    ench_wary = 17,
    ench_submerged = 18,
    ench_short_lived = 19,
    ench_paralysis = 20,
    ench_sick = 21,
    ench_sleep = 22,
    ench_fatigue = 23,
    ench_held = 24,
    ench_blood_lust = 25,
    ench_bug = 26,
    NUM_ENCHANTMENTS = 27,
};

// Who caused an enchantment; the values are the kill categories.
constexpr int ench_source_player = 0;
constexpr int ench_source_ally = 1;
constexpr int ench_source_other = 2;

// Kill kinds and the killer index of an unnamed ally, as the monster's death takes them.
constexpr int ench_kill_you = 1;
constexpr int ench_kill_monster = 2;
constexpr int ench_kill_misc = 6;
constexpr int ench_killer_unnamed_ally = -1999;

// A default record is the none record: kind 0, degree 0, duration 0, source 2.
struct monster_enchantment {
    int kind = ench_none;
    int degree = 0;  // 1-4 (abjuration 6, sickness unlimited); 0 in a request: no degree
    int duration = 0;
    int maximum_duration = 0;  // the largest duration since the degree last changed
    int source = ench_source_other;

    constexpr monster_enchantment() = default;
    constexpr monster_enchantment(int kind_, int degree_, int source_, int duration_)
        : kind(kind_), degree(degree_), duration(duration_), source(source_) {}

    bool operator==(const monster_enchantment&) const = default;
};

// The short name of a kind; "bug" outside 0-26.
const char* monster_enchantment_name(int kind);

// Same kinds only: degrees add (capped at 4, 6 for abjuration, never for sickness),
// durations add and the smaller source wins. Other kinds: nothing changes.
void monster_enchantment_merge(monster_enchantment& into, const monster_enchantment& other);

// Source 0 -> 1 (the player), 1 -> 2 (a monster), other -> 6.
int enchantment_kill_kind(const monster_enchantment& record);
// -1999 (an unnamed ally of the player) for source 1, else 0.
int enchantment_killer_index(const monster_enchantment& record);
