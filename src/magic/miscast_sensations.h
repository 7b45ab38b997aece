// The harmless sensations of wild magic: ten per school, one of them always nothing at all.
#pragma once

// school is the index of the school's bit (0 Conjuration to 11 Air); outcome 0 to 9.
void miscast_sensation(int school, int outcome);
// Draws the outcome with random2 (10).
void random_miscast_sensation(int school);
