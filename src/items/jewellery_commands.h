// Putting on and removing rings and amulets: two ring hands and one amulet, the choice of
// hand, replacing a piece, curses and gloves, and what wearing a piece does.
#pragma once

#include "world/item_record.h"

// The P command with -1 (asks), or the piece in the pack slot; true when something happened.
bool put_on_jewellery_command(int pack_slot);
bool put_on_jewellery(int pack_slot);
// The R command with -1 (asks unless one piece is worn); true when a piece came off. With
// name_in_message a cursed piece is named.
bool remove_jewellery(int pack_slot, bool name_in_message);
// Asks which worn ring makes room for the new one; its pack slot, or -1.
int choose_ring_to_remove(int new_ring_slot);
// Removes a ring now and queues the new one for the next turn.
bool replace_ring(int new_ring_slot);
void jewellery_on_effects(item_record& item);
void jewellery_off_effects(const item_record& item);
// What jewellery_off_effects undoes, without its message: for a piece that falls away.
void jewellery_removal_effects(const item_record& item);
