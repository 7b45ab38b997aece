// The Cantrip of monsters: a harmless flourish with a message.
#pragma once

class monsters;

// One of seven messages by a draw; a friendly caster only shimmers where the player would be
// the one addressed. Nothing else happens.
void monster_cantrip(const monsters& caster);
