// Plays the sound file that a message pattern or a script names, without waiting.
#pragma once

#include "platform/sound.h"

// Nothing for a null or empty name; otherwise the platform player starts the file.
// True when a player was started.
bool play_sound(const char* file);
