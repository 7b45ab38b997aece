// Starting and stopping the console for a game, together with the message streams.
#pragma once

// Marks the console as up, opens it and lays out the screen. The unicode character set
// ends the program where it would be drawn: this build has no unicode output.
void start_console();
// Only when the console is up: closes it, deletes the message streams and marks it down.
void stop_console();
// The character set the map is drawn in: the option char_set, or ascii on a console that
// cannot show the extended glyphs (a terminal whose locale is not UTF-8).
int displayed_char_set();
