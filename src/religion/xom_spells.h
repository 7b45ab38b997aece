// The spells the chaos god casts through the player.
#pragma once

#include <cstddef>

// The 38 spells in the order the chaos god reaches them: the weak ones first.
constexpr std::size_t xom_spell_count = 38;
// The spell at that place in the list (0 to 37); 250 (no spell) beyond it.
int xom_spell_at(std::size_t index);

// One of the first min(severity, 38) spells of the list, carried out at power severity
// without a failure roll: "Xom's power flows through you!".
void xom_cast_spell(int severity);
