/*
 * Gives abilities their letters and carries out the command that uses one. Letters live in the
 * player's ability_letter_table, one ability per slot, and an ability that holds a slot keeps it
 * until its god is left. use_ability_command builds the list of talents, asks for one and hands it
 * to activate_talent, which runs the checks, the failure roll and the effect, and pays the costs
 * last. The returned bool says whether the ability worked, while turn_is_over says separately
 * whether time passes.
 */
#include "religion/ability_use.h"

#include "core/random.h"
#include "core/text_helpers.h"
#include "names/ability_type.h"
#include "names/god_powers.h"
#include "options/option_values.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "player/magic_points.h"
#include "player/player_checks.h"
#include "religion/ability_effects.h"
#include "religion/ability_menu.h"
#include "religion/ability_table.h"
#include "religion/piety.h"
#include "religion/talents.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// With lowercase_invocations set, find_ability_slot leaves these first slots until the rest are
// full.
constexpr int god_power_slots = 5;

bool is_letter(int key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

// The end slot is included and the step may be negative: from 4 to 0 by -1 visits 4, 3, 2, 1, 0.
// The steps must land exactly on the end, or the loop runs past it.
int first_free_slot(int from, int to, int step) {
    for (int slot = from; slot != to + step; slot += step)
        if (you.ability_letter_table[slot] == ABIL_NON_ABILITY)
            return slot;
    return -1;
}

int slot_holding(int ability) {
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        if (you.ability_letter_table[slot] == ability)
            return slot;
    return -1;
}

void forget_other_gods_powers() {
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        const int god = god_of_ability(you.ability_letter_table[slot]);
        if (god != GOD_NONE && god != you.religion)
            you.ability_letter_table[slot] = ABIL_NON_ABILITY;
    }
}

// These stay usable while starving.
bool needs_no_food_reserve(int ability) {
    switch (ability) {
    case ABIL_DELAYED_FIREBALL: case ABIL_MUMMY_RESTORATION: case ABIL_EVOKE_TURN_VISIBLE:
    case ABIL_EVOKE_STOP_LEVITATING: case ABIL_END_TRANSFORMATION: case ABIL_RENOUNCE_RELIGION:
        return true;
    default: return false;
    }
}

int rolled_piety_cost(const ability_def& ability) {
    int piety = roll_piety_cost(ability.piety);
    // Brothers in Arms starts from a fixed 4 and scales with piety: at 160 it costs 4 + 3 = 7, at
    // 80 it costs 4 - 1 = 3. Division truncates toward zero, so piety 81 to 119 changes nothing.
    if (ability.id == ABIL_TROG_BROTHERS_IN_ARMS)
        piety += (you.piety - 100) / 20;
    return piety;
}

}  // namespace

int find_ability_slot(int ability) {
    const int held = slot_holding(ability);
    if (held >= 0)
        return held;
    const bool lowercase = current_options.lowercase_invocations;
    int slot = first_free_slot(lowercase ? god_power_slots : 0, ENDOFPACK - 1, 1);
    if (slot < 0 && lowercase)
        slot = first_free_slot(god_power_slots - 1, 0, -1);
    if (slot >= 0)
        you.ability_letter_table[slot] = static_cast<short>(ability);
    return slot;
}

// Leaves the table alone when the ability already has a slot or the wanted one is taken, so
// letters in use are not moved or overwritten.
void set_ability_letter(int ability, int letter) {
    if (!is_letter(letter) || slot_holding(ability) >= 0)
        return;
    const int slot = letter_to_index(letter);
    if (you.ability_letter_table[slot] == ABIL_NON_ABILITY)
        you.ability_letter_table[slot] = static_cast<short>(ability);
}

void refresh_god_ability_slots() {
    set_ability_letter(ABIL_RENOUNCE_RELIGION, 'X');
    // Clearing comes before the new letters are given out, because set_ability_letter does not
    // replace a power still sitting in a slot.
    forget_other_gods_powers();
    if (you.religion <= GOD_NONE || you.religion >= god_ability_table_gods)
        return;
    int letter = current_options.lowercase_invocations ? 'a' : 'A';
    for (int power : god_ability_table[you.religion]) {
        if (power == ABIL_NON_ABILITY)
            continue;
        set_ability_letter(power, letter);
        // Empty places are skipped without using up a letter, but a power that already had a slot
        // still counts, so the powers after it are offered the same letters as before.
        ++letter;
    }
}

bool use_ability_command() {
    if (you.duration[DURATION_BERSERK] > 0) {
        print_canned_message(MSG_TOO_BERSERK);
        return false;
    }
    std::vector<talent> list = check_ability_usable(false);
    if (list.empty()) {
        mpr("Sorry, you're not good enough to have a special ability.");
        return false;
    }
    if (you.duration[DURATION_CONFUSED] > 0) {
        // The first list told apart having no abilities at all from having none that work while
        // confused, which gets its own message.
        list = check_ability_usable(true);
        if (list.empty()) {
            mpr("You're too confused!");
            return false;
        }
    }
    const talent* chosen =
        prompt_for_talent(list, "Use which ability? (? or * to list)", "You can't do that.", false);
    return chosen != nullptr && activate_talent(*chosen);
}

// Hunger, magic or health that falls short refuses the use before any turn or cost. A failed roll
// takes the turn but no points, food or piety, and an effect that returns false skips the payment
// too.
bool activate_talent(const talent& chosen) {
    const ability_def& ability = get_ability_def(chosen.which);
    if (!needs_no_food_reserve(ability.id) && you.hunger_state <= HS_STARVING) {
        mpr("You're too hungry.");
        return false;
    }
    if (!have_magic_for(ability.mp_cost) || !have_vitality_for(ability.hp_cost))
        return false;
    if (random2avg(100, 3) < chosen.fail) {
        mpr("You fail to use your ability.");
        you.turn_is_over = true;
        return false;
    }
    if (!perform_ability_effect(ability.id))
        return false;
    pay_ability_costs(ability);
    return true;
}

void pay_ability_costs(const ability_def& ability) {
    if ((ability.flags & ABFLAG_INSTANT) == 0)
        you.turn_is_over = true;
    const int food = ability.food_cost + random2avg(ability.food_cost, 2);
    const int piety = rolled_piety_cost(ability);
    if (ability.mp_cost != 0) {
        spend_magic_points(ability.mp_cost);
        // The permanent loss comes on top of the ordinary one and is 1 whatever the cost:
        // Restoration with its 1 MP takes one current and one maximum point. A row with this flag
        // but no MP cost would lose nothing.
        if ((ability.flags & ABFLAG_PERMANENT_MP) != 0)
            reduce_max_magic_points(1);
    }
    if (ability.hp_cost != 0) {
        lose_hit_points(ability.hp_cost, false);
        if ((ability.flags & ABFLAG_PERMANENT_HP) != 0)
            rot_max_hit_points(1);
    }
    if (food != 0)
        use_nutrition(food, false);
    if (piety != 0)
        lose_piety(piety);
}

std::string describe_abilities_for_dump() {
    // Sharing the list with the scripts keeps both in the same order and with the same names.
    const std::vector<std::string> names = ability_names_for_lua();
    std::string line = "\n<w>a:</w> ";
    if (names.empty())
        return line + "no special abilities";
    return line + join_with_separators(names.begin(), names.end(), ", ", ", ");
}

std::vector<std::string> ability_names_for_lua() {
    std::vector<std::string> names;
    for (const talent& entry : check_ability_usable(false))
        names.emplace_back(ability_name(entry.which));
    return names;
}
