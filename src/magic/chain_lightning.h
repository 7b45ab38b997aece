// Chain Lightning: arcs of lightning that leap from the caster to the nearest creature in a
// clear line, then on from each one struck, until the power runs out.
#pragma once

// Arcs while the power lasts; each arc costs 8 to 20 power, and one aimed out of the
// player's sight halves what is left first. Ends at "--more--".
void cast_chain_lightning(int power);
