// The version command: the game's version line and its compiled-in features.
#pragma once

void show_version();
