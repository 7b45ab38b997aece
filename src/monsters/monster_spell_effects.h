// A monster's chosen spell carried out: its own effect, or its filled bolt fired.
#pragma once

class monsters;
struct bolt;

// Casts the spell with the bolt the spell choice filled.
void monster_cast_nonbeam(monsters& monster, bolt& beam, int spell);
