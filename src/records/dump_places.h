// The dump's tables of kills and turns by place.
#pragma once

#include "records/dump_params.h"

void dump_kills_by_place(dump_params& params);
void dump_turns_by_place(dump_params& params);
