// Letting the chaos god act on the player, for cards, items and miscasts.
#pragma once

// The chaos god acts on the player with a roll of its niceness at this severity.
void xom_acts(int severity);
