// Starting and stopping the console for a game, together with the message streams.
#pragma once

// Marks the console as up, opens it and lays out the screen. The unicode
// character set ends the program: this build has no unicode output.
void start_console();
// Only when the console is up: closes it, deletes the message streams and marks it down.
void stop_console();
