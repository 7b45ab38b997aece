// The character dump's sections of the character's state and history; each appends to params.text.
#pragma once

#include "records/dump_params.h"

void dump_header(dump_params& params);
void dump_stats(dump_params& params);
void dump_location(dump_params& params);
void dump_religion(dump_params& params);
void dump_burden(dump_params& params);
void dump_hunger(dump_params& params);
void dump_transform(dump_params& params);
void dump_visits(dump_params& params);
void dump_misc(dump_params& params);
void dump_notes(dump_params& params);
void dump_mutations(dump_params& params);
void dump_messages(dump_params& params);
void dump_screenshot(dump_params& params);
void dump_kills(dump_params& params);
void dump_overview(dump_params& params);
void dump_hiscore(dump_params& params);

// The word for the player's nutrition, from "starving" to "completely stuffed".
const char* hunger_state_word();
