// Zapping wands: the aim, the zap type, identification by a noticed effect and the charges.
#pragma once

#include "core/hex_geometry.h"

// The zap command (key z).
void zap_command();
// The zap type a wand kind fires; random effects draw one.
int wand_zap_type(int wand_kind);
// A confused aim: the player's cell plus random2(13) - 6 on each axis, kept inside the level's
// bounds so no grid is read outside it.
coord_def confused_aim(const coord_def& player);
