// What a trap does to the player who sets it off, and the ammunition shooting traps leave.
#pragma once

#include "names/trap_type.h"

struct bolt;

// 76 (magical) for teleportation, amnesia and Vav traps, else 75 (mechanical).
int trap_category(int type);
// The trap in slot goes off on the player; known raises the chance to avoid it.
void trigger_trap(int type, int slot, bool known);
// A shooting trap's missile: avoided, blocked, a hit (poisoned for needles) or a miss; then on
// a coin flip one piece of ammunition at the player's cell.
void trap_shoots_player(bool known, int slot, bolt& beam, bool poisoned);
// One piece of the trap's ammunition at the beam's target; nothing for traps without.
void drop_trap_ammunition(const bolt& beam, int slot);
// A fresh missile or weapon joins the cell's first stack when it can, else is copied onto the
// cell unless three items lie there already (nets always). True when something was left.
bool place_trap_item(bool is_missile, int kind, int x, int y);
// The trap is used up: its cell becomes floor and its slot free.
void remove_trap(int slot);
