// The player's nutrition counter, the eight hunger states and their messages.
#include "player/hunger.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "describe/tutorial.h"
#include "core/interrupt_request.h"
#include "names/activity_kinds.h"
#include "world/player.h"
#include "names/species.h"
#include "ui/message.h"

namespace {

constexpr int fully_undead = 2;
constexpr int redraw_hunger_mask = 1;

// The fully undead are pinned at 6000, which is satisfied. A Ghoul stops at 6999, one short of
// full. A Vampire stays between 701 and 10999, so it can starve without reaching 0 and stops one
// short of engorged.
void clamp_nutrition_for_species() {
    if (you.undead_state == fully_undead)
        you.nutrition = 6000;
    else if (you.species == SPECIES_GHOUL)
        you.nutrition = std::min(you.nutrition, 6999);
    else if (you.species == SPECIES_VAMPIRE)
        you.nutrition = std::clamp(you.nutrition, 701, 10999);
}

void announce_hunger_state(int state) {
    // States start at 1, so index 0 is a filler; the range test below keeps it and the states from
    // satisfied upwards from being used.
    static constexpr const char* messages[5] = {
        nullptr,
        "You are starving!",
        "You are near starving.",
        "You are feeling very hungry.",
        "You are feeling hungry.",
    };
    if (state < HS_STARVING || state > HS_HUNGRY)
        return;
    mpr(messages[state], MSGCH_FOOD);
    tutorial_event(state == HS_STARVING ? 35 : 34);
}

const char* nutrition_size_word(int amount) {
    const int size = std::abs(amount);
    if (size <= 100)
        return "You feel slightly ";
    if (size <= 350)
        return "You feel somewhat ";
    if (size <= 800)
        return "You feel quite a bit ";
    return "You feel a lot ";
}

}  // namespace

// The hungry bounds belong to the lower state and the full ones to the higher: 2600 is hungry and
// 2601 satisfied, 6999 satisfied and 7000 full.
int hunger_state_for(int nutrition) {
    if (nutrition <= 1000)
        return HS_STARVING;
    if (nutrition <= 1533)
        return HS_NEAR_STARVING;
    if (nutrition <= 2066)
        return HS_VERY_HUNGRY;
    if (nutrition <= 2600)
        return HS_HUNGRY;
    if (nutrition < 7000)
        return HS_SATISFIED;
    if (nutrition < 9000)
        return HS_FULL;
    if (nutrition < 11000)
        return HS_VERY_FULL;
    return HS_ENGORGED;
}

const char* hunger_state_word(int state) {
    static constexpr const char* words[9] = {
        "", "Starving", "Near Starving", "Very Hungry", "Hungry", "", "Full", "Very Full", "Engorged",
    };
    return state >= 0 && state <= HS_ENGORGED ? words[state] : "";
}

bool update_hunger_state(bool quiet) {
    // Clamping comes first so that the state is computed from the nutrition the species can really
    // have.
    clamp_nutrition_for_species();
    const int state = hunger_state_for(you.nutrition);
    if (state == you.hunger_state)
        return false;
    you.hunger_state = static_cast<unsigned char>(state);
    you.redraw_status_flags |= redraw_hunger_mask;
    // Any change that ends below satisfied interrupts, including an improvement such as starving
    // to hungry.
    if (state < HS_SATISFIED)
        interrupt_activity(AI_HUNGRY);
    if (!quiet)
        announce_hunger_state(state);
    return true;
}

void report_nutrition_change(int amount) {
    if (amount == 0)
        return;
    const bool full = you.hunger_state >= HS_FULL;
    std::string text = nutrition_size_word(amount);
    // The wording flips with the state: a loss reads "more hungry" below full but "less full" from
    // full upwards, and a gain the reverse.
    text += (amount < 0) != full ? "more " : "less ";
    text += full ? "full." : "hungry.";
    mpr(text);
}

void add_nutrition(int amount, bool quiet) {
    if (you.undead_state == fully_undead)
        return;
    // The sum is made in long long so that a large amount cannot overflow int before the clamp.
    you.nutrition = static_cast<int>(std::clamp<long long>(0LL + you.nutrition + amount, 0, MAX_NUTRITION));
    // The state is updated first and its message is not silenced by quiet; the amount is reported
    // only when the state stayed the same.
    if (!update_hunger_state(false) && !quiet)
        report_nutrition_change(amount);
}

void use_nutrition(int amount, bool quiet) {
    if (you.undead_state == fully_undead)
        return;
    you.nutrition = static_cast<int>(std::clamp<long long>(0LL + you.nutrition - amount, 0, MAX_NUTRITION));
    // Negated because report_nutrition_change expects a loss as a negative number.
    if (!update_hunger_state(false) && !quiet)
        report_nutrition_change(-amount);
}

void set_nutrition(int value, bool quiet) {
    if (you.undead_state == fully_undead)
        return;
    // Equal values fall through both tests, so neither the clamps nor the state update run.
    if (value < you.nutrition)
        use_nutrition(you.nutrition - value, quiet);
    else if (value > you.nutrition)
        add_nutrition(value - you.nutrition, quiet);
}
