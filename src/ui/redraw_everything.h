// Redrawing the whole screen: status panel, message window, level description and map view.
#pragma once

// Draws the panel labels, asks for every status value, clears the window under
// delay_message_clear, announces the level without taking a note, draws the turn
// counter and the view.
void redraw_everything();
