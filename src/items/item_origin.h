// Where an item came from, as the origin sentence tells it, and the request for the automatic
// inscription pass.
#pragma once

#include <string>

#include "world/item_record.h"

// Set when the player has moved onto a cell; the main loop then picks up what it should.
extern bool autopickup_pending;
// Set when identification changes; the main loop then runs the automatic inscription pass.
extern bool autoinscribe_pending;
// No inscription pass pending.
void reset_autoinscribe_pending();

// origin_place is not 0.
bool item_origin_recorded(const item_record& item);
// Place -1 and source -1.
bool item_is_original_equipment(const item_record& item);
bool item_origin_describable(const item_record& item);
// "You found it on level 3 of the Dungeon", "Original Equipment", or empty.
std::string describe_item_origin(const item_record& item);

// The setters leave a recorded origin alone, except the special and the bought ones, which
// stamp items just made.
// Place -1, source 0: recorded, never told.
void origin_set_unknown(item_record& item);
// Place -1, source -1.
void origin_set_startequip(item_record& item);
// Every unset item of the cell gets the current place; its source stays.
void origin_set_at(int x, int y);
// special_source: 0 acquirement, 1 to 14 a god's gift, 100 the Genie, 200 wizard powers.
void set_item_special_origin(item_record& item, int special_source);
void origin_set_bought(item_record& item);
// A found item becomes taken from a monster of that type, here.
void origin_set_monster(item_record& item, int monster_type);
// The current place, then the acquisition note.
void origin_set_and_note(item_record& item);
// Once per item, for a noteworthy one: the "Got" note with its origin.
void note_item_acquisition(item_record& item);
