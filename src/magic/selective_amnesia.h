// Selective Amnesia: forgetting a chosen spell, which may instead blur the map memory.
#pragma once

// 0 when Escape left the prompt, else 1. no_failure skips the blunt-instrument roll.
int cast_selective_amnesia(bool no_failure);
