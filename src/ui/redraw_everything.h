// Redrawing the whole screen, asked of the front, which installs the drawing
// (install_front_hooks); before it has, nothing is drawn.
#pragma once

// Draws the panel labels, asks for every status value, clears the window under
// delay_message_clear, announces the level without taking a note, draws the turn
// counter and the view.
void redraw_everything();
