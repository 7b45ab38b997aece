// Necromancy on corpses and skeletons: raising them as zombies and skeletons, fusing them into
// an abomination, rotting them into miasma and firing a wielded skeleton as bone shards.
#pragma once

struct bolt;
struct item_record;

// A corpse or skeleton whose monster kind has a zombie size.
bool item_is_animatable(const item_record& item);
// 1 when the level item is animatable, else 0; with act it rises near (x, y) as a zombie or
// skeleton of its kind's size with the behaviour and foe, and the item is gone whether or not
// the monster found room.
int animate_corpse_stack(int item, int x, int y, int behaviour, int foe, bool act);
// Raises the first animatable item (a skeleton, when asked) of the cell's stack with "The dead
// are walking!"; 0, silently, when there is none.
int animate_corpses_at(int x, int y, int behaviour, int foe, bool skeletons_only);
// The stacks the player sees within 6, ring by ring: each gives its first animatable item that
// is not being butchered. Without act only counted; with act raised, announced when any rose.
// The power changes nothing.
int animate_dead(int power, int behaviour, int foe, bool act);
void cast_twisted_resurrection(int power, int behaviour, int foe);
void cast_corpse_rot();
// False when nothing was fired: no skeleton in hand.
bool cast_bone_shards(int power, bolt& beam);
