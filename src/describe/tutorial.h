// The tutorial's hints, as the rest of the game raises them.
#pragma once

#include "world/item_record.h"

// Shows the hint once, when it is pending; x and y name the cell a hint is about, else 0.
void tutorial_event(int hint, int x = 0, int y = 0);
// The first-item hint for an item that came into view.
void tutorial_first_item(const item_record& item);
// The advice shown after a death in a tutorial game.
void tutorial_death_advice();
// A tutorial game is being played.
bool tutorial_active();
// The altars 180-193, the branch stairs 110-126, the orcish idol, the silver statue, the
// mechanical and magical traps and the staircases 82-89 deserve a "press v" hint.
bool tutorial_feature_worth_a_look(int feature);
// A unique or a ghost deserves a "press v" hint.
// TODO: also an unusual colour and, outside special levels, a monster deep for the level.
bool tutorial_monster_worth_a_look(int monster_type);

// Tutorial events the view raises for features it shows.
constexpr int TUT_SEEN_STAIRS = 14;
constexpr int TUT_SEEN_ESCAPE_HATCH = 15;
constexpr int TUT_SEEN_ALTAR = 17;
constexpr int TUT_SEEN_SHOP = 18;
constexpr int TUT_SEEN_DOOR = 19;
