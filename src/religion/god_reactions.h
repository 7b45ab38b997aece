// What the player's god makes of deeds and of the player's plight.
#pragma once

class monsters;

// The deeds the game reports to the player's god; the level passed scales the reaction.
enum conduct_type : int {
    conduct_necromancy = 1,
    conduct_unholy = 2,
    conduct_attack_holy = 3,
    conduct_attack_friend = 4,
    conduct_friend_died = 5,
    conduct_stab = 6,
    conduct_poison = 7,
    conduct_corpse_offering = 8,
    conduct_kill_living = 9,
    conduct_kill_undead = 10,
    conduct_kill_demon = 11,
    conduct_kill_wizard = 13,
    conduct_kill_priest = 14,
    conduct_kill_holy = 15,
    conduct_undead_slave_kill = 16,
    conduct_ally_kill_living = 17,
    conduct_ally_kill_undead = 18,
    conduct_ally_kill_demon = 19,
    conduct_ally_kill_marked = 20,
    conduct_ally_kill_holy = 21,
    conduct_spell_use = 23,
    conduct_spell_practice = 24,
    conduct_cast_harmful = 25,
    conduct_draw_card = 26,
    conduct_hasty = 27,
    conduct_drink_blood = 28,
};

// The player's god reacts to a deed (piety, penance, messages); victim may be null. True
// when the god cared at all; always false without a god or for the chaos god. A deed while
// piety is 0 ends the religion, whatever the god makes of it.
bool god_conduct(int conduct, int level, const monsters* victim = nullptr);
// The chaos god's reaction to something interesting, with its mood message.
void xom_react_to_interest(int interest);
