// Effects on every monster the player can see at once, with no aim: Refrigeration, Toxic
// Radiance, Holy Word and Repel Undead. Monsters are visited in slot order.
#pragma once

// Cold on the player and on every monster in view.
void cast_refrigeration(int power);
// Poison on the player and on every visible monster in view, with one line naming the poisoned.
void cast_toxic_radiance();
// Hurts and frightens the undead and demons in view; a god speaking it says nothing first.
void cast_holy_word(int power, bool silent);
// Frightens undead in view until the power is spent.
void cast_repel_undead(int power);
