// An orc joining a follower of Beogh: the offer of an orc to the god, and the conversion.
#pragma once

class monsters;

// Set on an orc once it has been offered to Beogh, so that it is offered only once.
constexpr unsigned MF_ORC_REACTION_TRIED = 0x800;

// Marks the orc as offered; then, with at least 75 piety and no penance with Beogh, rolls the
// player's piety and level against the orc's hit dice. On a pass the orc flinches from an
// orc-slaying weapon on a coin flip, or else joins (surrendered as given) and travel stops.
// Returns whether it joined.
bool offer_orc_to_beogh(monsters& orc, bool surrendered);

// Whether the player is a hill orc worshipping Beogh without penance and with at least 75
// piety, and the monster a sleeping orc that is not friendly: what a blow or a bolt notes before
// the orc reacts (a blow turns a friend hostile).
bool beogh_takes_sleeping_orc(const monsters& monster);

// A sleeping orc struck by the player's blow or bolt is offered to Beogh: once per orc, never
// when it died of the hit or is already friendly. hit is 1 from both callers.
void beogh_convert_orc(monsters& monster, int hit);

// The orc kneels (or, surrendered or beaten, surrenders) with its messages when the player
// sees it, becomes a friendly god gift, is brought back to a few hit points if it had none,
// and is alerted.
void convert_orc_to_follower(monsters& monster, bool surrendered);
