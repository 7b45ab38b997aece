/*
 * Holds the religion screen's text for each god in one constant table, indexed by god number, and
 * a lookup that accepts any int. god_description checks the range before it touches the table, so
 * callers with an unchecked number should go through it and not index the array themselves. The
 * include is needed for more than the types: a const object at namespace scope is local to its
 * source file by default, and the header's extern declaration is what makes the table visible to
 * others.
 */
#include "describe/god_descriptions.h"

// The position in the list is the god's number, and the name comments are its only labels: entry 0
// is the empty text for no god, Zin is 1, Sif Muna 9 and Beogh 14. A new text must therefore go in
// at the place its number demands. Adjacent literals join into one string, so a fragment that is
// continued ends in a space, and the comma closes a god's text. Losing a comma would merge two
// gods, shift the later ones down by one and leave a null pointer in the last entry.
const std::array<const char*, NUM_GODS> god_description_texts = {
    "",
    // Zin
    "Zin is the god of law and purity, who holds that the world should stay as it was made. "
    "Zin rewards those who destroy the undead and the demons that defile it, and tends the "
    "faithful in their need, even feeding the starving who pray. Necromancy, unholy deeds and "
    "harm done to allies are sins that Zin punishes more sternly than any other god.",
    // The Shining One
    "The Shining One is a radiant god of honour and righteous battle. Its followers win favour "
    "by striking down the undead and the demons, and are granted holy light to smite and cleanse "
    "them. The Shining One expects a fair fight: poison, attacks on unaware foes and every dark "
    "art are hateful to it.",
    // Kikubaaqudgha
    "Kikubaaqudgha is a grim lord of death, patron of those who practise necromancy. Every living "
    "thing slain by a follower or by the follower's servants pleases this god. In return "
    "Kikubaaqudgha shields the faithful from the backlash of death magic and lends them power over "
    "the dead.",
    // Yredelemnul
    "Yredelemnul is the dark god of undeath, who sees in every corpse a servant waiting to rise. "
    "Followers are taught to animate the fallen and to command legions of the dead. Yredelemnul "
    "asks only for killing, by the follower's own hand or by the hands of the risen slaves.",
    // Xom
    "Xom is the god of chaos, who keeps mortals as toys and plays with them as a whim takes it. "
    "Xom may shower a plaything with gifts or hurl it into peril, and cares nothing for fairness. "
    "What Xom craves is to be entertained; a dull follower soon finds that a bored god is the most "
    "dangerous of all.",
    // Vehumet
    "Vehumet is a god of destructive magic, worshipped by those who master conjuration and "
    "summoning. Each foe slain in Vehumet's name feeds the follower with power, and those high in "
    "favour find their spells of destruction aided during prayer. Vehumet wants nothing more than "
    "for enemies to be blasted apart.",
    // Okawaru
    "Okawaru is the god of battle, who honours the warrior's strength and skill at arms. Followers "
    "please Okawaru by killing in combat and by sacrificing the corpses of their foes. In return "
    "they are granted great strength and speed in battle. Okawaru despises those who turn on their "
    "allies or let them die.",
    // Makhleb
    "Makhleb is a god of chaos and slaughter, who delights in destruction for its own sake. Every "
    "kill, of any creature at all, is an offering to Makhleb, and corpses sacrificed in prayer are "
    "welcome too. The faithful are given Makhleb's destructive might and the service of its "
    "demonic servants.",
    // Sif Muna
    "Sif Muna is a contemplative but powerful deity, served by those who seek magical knowledge. "
    "Sif Muna appreciates sacrifices of valuable items, and the casting of spells as often as "
    "possible.",
    // Trog
    "Trog is an ancient god of anger and brute strength, who scorns every kind of magic. Followers "
    "are given the power to rage and to heal their wounds, and win favour by killing, above all by "
    "killing those who cast spells. Trog punishes any follower who casts a spell, and asks that "
    "books be burnt wherever they are found.",
    // Nemelex Xobeh
    "Nemelex Xobeh is a trickster god who deals fate from decks of cards. Followers please Nemelex "
    "by drawing cards and by sacrificing the items they find. In return they learn to see, choose "
    "and arrange the cards before they fall.",
    // Elyvilon
    "Elyvilon is the healer god, who values life and the mending of wounds. Followers are granted "
    "ever greater healing and the power to purify themselves and restore their abilities. "
    "Elyvilon loathes bloodshed during prayer, the sacrifice of corpses and every unholy act, and "
    "asks that harm done to allies be avoided.",
    // Lugonu
    "Lugonu is the unformed god of the Abyss, who seeks to corrupt the whole of creation into its "
    "chaos. Lugonu rewards killing and the sacrifice of corpses. Its followers learn to bend space, "
    "to banish their foes into the Abyss and to pass through it freely, leaving corruption in "
    "their wake.",
    // Beogh
    "Beogh is the god of the orcs, who accepts the worship of orcs alone. The faithful are "
    "rewarded for every kill and above all for slaying the priests of other gods. Beogh grants "
    "the strength to smite foes and draws other orcs to follow a favoured servant, who must never "
    "raise a hand against them.",
};

// The pointer returned refers to a string literal, so it stays valid for the whole run and must
// not be freed or written to.
const char* god_description(int god) {
    // Both ends need the test because god is signed and the array's operator[] does no range check
    // of its own: -1 and 15 both give the empty text, which callers can print without a null test.
    if (god < 0 || god >= NUM_GODS)
        return "";
    return god_description_texts[god];
}
