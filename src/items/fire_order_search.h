// Which pack item the fire command picks: the fire order option's groups, the quiver and the
// first slot the search starts from.
#pragma once

#include "world/item_record.h"

// Bits of a fire order entry.
constexpr unsigned FIRE_LAUNCHER = 0x1;
constexpr unsigned FIRE_DART = 0x2;
constexpr unsigned FIRE_STONE = 0x4;
constexpr unsigned FIRE_DAGGER = 0x8;
constexpr unsigned FIRE_JAVELIN = 0x10;
constexpr unsigned FIRE_SPEAR = 0x20;
constexpr unsigned FIRE_HAND_AXE = 0x40;
constexpr unsigned FIRE_CLUB = 0x80;
constexpr unsigned FIRE_ROCK = 0x100;
constexpr unsigned FIRE_NET = 0x200;

// The slot a search returns when it found nothing.
constexpr int NO_FIRE_ITEM = 52;

// An item in use that one of the flags names; weapons only when throwable for the player.
bool fire_item_matches_order(const item_record& item, unsigned flags);
// Matches and is not the wielded weapon while that is cursed.
bool fire_item_usable(const item_record& item, unsigned flags);
// The quiver first when preferred (without the fire_items_start limit), then slot by slot
// from start, wrapping round the pack, never below fire_items_start; NO_FIRE_ITEM for none.
int find_fire_item_in_pack(unsigned flags, int start, bool forward, bool prefer_quiver);
// The first fire order entry that finds a slot decides; NO_FIRE_ITEM when none does.
int next_fire_item_by_order(int start, bool forward, bool prefer_quiver);
