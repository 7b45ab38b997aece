// The tutorial's hints, as the rest of the game raises them.
#pragma once

#include "world/item_record.h"

class monsters;

// Shows the hint once, when it is pending and no hint was shown in this cycle; x and y name
// the cell a hint is about (14 to 19), else 0. A number outside 0 to 47 is ignored.
void tutorial_event(int hint, int x = 0, int y = 0);
// The hint is still to come.
bool tutorial_hint_pending(int hint);
// The hint is used up by other means, without a text; the count of hints left stays.
void tutorial_clear_hint(int hint);
// The class's pickup hint (1 to 13) for an item moved into the pack, then the unusual
// item hint for an artefact or an item of unusual look.
void tutorial_pickup_hint(const item_record& item);
// The first-item hint for an item that came into view.
void tutorial_first_item(const item_record& item);
// The first-monster hint, shown even after another hint of this cycle; a highlighted
// monster is woken by a soft noise first.
void tutorial_first_monster(const monsters& monster);
// A monster came into view and stopped an activity: the first-monster hint, then the
// unusual-monster hint for one shown highlighted.
void tutorial_monster_came_into_view(const monsters& monster);
// Hints 41 and 42, and every 50 safe turns a reminder to rest.
void tutorial_rest_reminder();
// Hints 25 and 26, and now and then a reminder to sacrifice; healthy is false for a
// poisonous corpse the player does not resist.
void tutorial_corpse_reminder(bool healthy);
// The main loop's part at the start of each cycle: clears the shown-hint flag, then the
// hints of low points, resting and running.
void tutorial_cycle_hints();
// The width tutorial texts wrap to: the console's columns, at most 80.
int tutorial_text_width();
// The advice shown after a death in a tutorial game.
void tutorial_death_advice();
// A tutorial game is being played.
bool tutorial_active();
// The altars 180-193, the branch stairs 110-126, the orcish idol, the silver statue, the
// mechanical and magical traps and the staircases 82-89 deserve a "press v" hint.
bool tutorial_feature_worth_a_look(int feature);
// A unique, a ghost, a monster shown highlighted or, in the main dungeon, one whose level
// at this place is at least the depth plus the option ood_interesting deserves a "press v"
// hint.
bool tutorial_monster_worth_a_look(const monsters& monster);

// Tutorial events the view raises for features it shows.
constexpr int TUT_SEEN_STAIRS = 14;
constexpr int TUT_SEEN_ESCAPE_HATCH = 15;
constexpr int TUT_SEEN_ALTAR = 17;
constexpr int TUT_SEEN_SHOP = 18;
constexpr int TUT_SEEN_DOOR = 19;
