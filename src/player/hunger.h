// The player's nutrition counter, the eight hunger states and their messages.
#pragma once

// Hunger states.
enum hunger_state_type : int {
    HS_STARVING = 1,
    HS_NEAR_STARVING = 2,
    HS_VERY_HUNGRY = 3,
    HS_HUNGRY = 4,
    HS_SATISFIED = 5,
    HS_FULL = 6,
    HS_VERY_FULL = 7,
    HS_ENGORGED = 8,
};

constexpr int MAX_NUTRITION = 12000;

// The state a nutrition value gives.
int hunger_state_for(int nutrition);
// The status panel's word for a state; empty for satisfied.
const char* hunger_state_word(int state);

// Nothing when fully undead; caps at 12000. quiet only silences the nutrition-change message.
void add_nutrition(int amount, bool quiet = false);
// Nothing when fully undead; floors at 0.
void use_nutrition(int amount, bool quiet = false);
// Moves the nutrition to value through add_nutrition or use_nutrition.
void set_nutrition(int value, bool quiet = false);
// Applies the species clamps and recomputes the state; true when it changed.
bool update_hunger_state(bool quiet);
// "You feel slightly more hungry." and its siblings; nothing for 0.
void report_nutrition_change(int amount);
