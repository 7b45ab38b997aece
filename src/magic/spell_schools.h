// The schools of magic as bits of a spell's school set.
#pragma once

constexpr unsigned SCHOOL_CONJURATION = 0x0001;
constexpr unsigned SCHOOL_ENCHANTMENT = 0x0002;
constexpr unsigned SCHOOL_FIRE = 0x0004;
constexpr unsigned SCHOOL_ICE = 0x0008;
constexpr unsigned SCHOOL_TRANSMIGRATION = 0x0010;
constexpr unsigned SCHOOL_NECROMANCY = 0x0020;
constexpr unsigned SCHOOL_SUMMONING = 0x0040;
constexpr unsigned SCHOOL_DIVINATION = 0x0080;
constexpr unsigned SCHOOL_TRANSLOCATION = 0x0100;
constexpr unsigned SCHOOL_POISON = 0x0200;
constexpr unsigned SCHOOL_EARTH = 0x0400;
constexpr unsigned SCHOOL_AIR = 0x0800;
constexpr unsigned SCHOOL_HOLY = 0x1000;
// Never stored with a spell: asks a miscast for one of the twelve schools up to Air at random.
constexpr unsigned SCHOOL_RANDOM = 0x4000;
