// Aiming a spell.
#pragma once

struct bolt;
struct target_result;

bool ask_spell_target(target_result& target, bolt& beam, int mode, int restriction, bool needs_path,
                      const char* prompt);
