// The two rows of short status words for timed effects at the foot of the status panel.
#pragma once

struct status_panel_values;

// At the cursor, the words of row 15 (prayer to bargain) and row 16 (confusion to speed);
// light grey afterwards.
void draw_first_status_row(const status_panel_values& values);
void draw_second_status_row(const status_panel_values& values);
