// The drawing behind redraw_everything: the whole screen drawn again.
#pragma once

// Draws the panel labels, asks for every status value, clears the window under
// delay_message_clear, announces the level without taking a note, draws the turn
// counter and the view.
void full_redraw();
