// The kinds of multi-turn activity and of the interrupts that can stop one, with their keywords.
#pragma once

#include <string>

enum activity_kind : int {
    ACT_NOT_DELAYED = 0,
    ACT_EAT = 1,
    ACT_ARMOUR_ON = 2,
    ACT_ARMOUR_OFF = 3,
    ACT_JEWELLERY_ON = 4,
    ACT_MEMORISE = 5,
    ACT_BUTCHER = 6,
    ACT_WEAPON_SWAP = 7,
    ACT_PASSWALL = 8,
    ACT_LEAP_FROM_SHADOWS = 9,
    ACT_DROP_ITEM = 10,
    ACT_MULTIDROP = 11,
    ACT_ASCENDING_STAIRS = 12,
    ACT_DESCENDING_STAIRS = 13,
    ACT_RUN = 14,
    ACT_REST = 15,
    ACT_TRAVEL = 16,
    ACT_MACRO = 17,
    ACT_INTERRUPTIBLE = 18,
    ACT_UNINTERRUPTIBLE = 19,
    NUM_ACTIVITIES = 20,
};

enum activity_interrupt : int {
    AI_FORCE_INTERRUPT = 0,
    AI_KEYPRESS = 1,
    AI_FULL_HP = 2,
    AI_FULL_MP = 3,
    AI_STATUE = 4,
    AI_HUNGRY = 5,
    AI_MESSAGE = 6,
    AI_HP_LOSS = 7,
    AI_BURDEN_CHANGE = 8,
    AI_STAT_CHANGE = 9,
    AI_SEE_MONSTER = 10,
    AI_MONSTER_ATTACKS = 11,
    AI_TELEPORT = 12,
    AI_HIT_MONSTER = 13,
    NUM_ACTIVITY_INTERRUPTS = 14,
};

// Keyword of kind 0-19; empty for any other value.
std::string activity_kind_name(int kind);
// Kind of a keyword, also "armor_on", "armor_off", "memorize" and "jewelry_on"; 20 when unknown.
int activity_kind_by_name(const std::string& keyword);

// Keyword of interrupt 0-13; empty for any other value.
std::string activity_interrupt_name(int interrupt);
// Interrupt of a keyword; 14 when unknown.
int activity_interrupt_by_name(const std::string& keyword);
