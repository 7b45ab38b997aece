// The tutorial's hints, as the rest of the game raises them.
#pragma once

// Shows the hint once, when it is pending; x and y name the cell a hint is about, else 0.
void tutorial_event(int hint, int x = 0, int y = 0);
// The advice shown after a death in a tutorial game.
void tutorial_death_advice();
// A tutorial game is being played.
bool tutorial_active();

// Tutorial events the view raises for features it shows.
constexpr int TUT_SEEN_STAIRS = 14;
constexpr int TUT_SEEN_ESCAPE_HATCH = 15;
constexpr int TUT_SEEN_ALTAR = 17;
constexpr int TUT_SEEN_SHOP = 18;
constexpr int TUT_SEEN_DOOR = 19;
