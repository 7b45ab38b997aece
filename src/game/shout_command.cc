/*
 * Handles one press of the shout command: it refuses in silence, shows a menu, reads one key and
 * carries out the answer. Orders go through order_attack, which stores the target's monster index
 * in you.pet_target and makes a noise. The previous target is checked once before the menu, and
 * the same result decides both whether it is offered and whether its key works. Being berserk
 * blocks the orders but not the shout.
 */
#include "game/shout_command.h"

#include <cctype>
#include <string>

#include "core/random.h"
#include "monsters/monster_queries.h"
#include "monsters/noise.h"
#include "player/canned_messages.h"
#include "player/player_monster_visibility.h"
#include "player/player_surroundings.h"
#include "player/shout_verb.h"
#include "ui/key_reading.h"
#include "ui/message.h"
#include "view/targeting.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/target_result.h"

namespace {

constexpr int order_loudness = 10;
// The one reply for an answer that orders nothing.
constexpr const char* no_order_reply = "You hold your tongue.";

bool berserk() { return you.duration[DURATION_BERSERK] > 0; }

// The previous target when it is a monster in view that the player sees; else null.
const monsters* previous_target_in_view() {
    // NO_MONSTER and other values past the array must be turned away before mons is indexed.
    if (you.previous_target >= MAX_MONSTERS)
        return nullptr;
    const monsters& monster = current_level.mons[you.previous_target];
    if (!monster.is_alive() || !monster_near_foe(monster, FOE_PLAYER) || !player_monster_visible(monster))
        return nullptr;
    return &monster;
}

// target is an index into current_level.mons, and callers must have checked that it names a
// monster the player may order an attack on. The noise is made at the player's cell, not at the
// target's.
void order_attack(int target) {
    you.pet_target = static_cast<unsigned char>(target);
    make_noise(order_loudness, you.grid_pos.x, you.grid_pos.y);
    mpr("Attack!");
}

void show_menu(const std::string& verb, bool offer_previous) {
    std::string capitalised = verb;
    // toupper is undefined for negative values, so the character passes through unsigned char
    // first.
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    mpr("What do you say?", MSGCH_PROMPT);
    mpr(" ! - " + capitalised);
    // This only hides the lines; the order keys are still read while berserk and answered with the
    // refusal.
    if (!berserk()) {
        mpr(" a - Order allies to attack a monster");
        if (offer_previous)
            mpr(" p - Order allies to attack your previous target");
    }
    // one_chance_in draws a random number whenever the menu is shown, whatever is answered.
    mpr(std::string(" Anything else - Stay silent") + (one_chance_in(20) ? " (and be thought a fool)" : ""));
}

void order_attack_on_chosen() {
    if (berserk()) {
        print_canned_message(MSG_TOO_BERSERK);
        return;
    }
    mpr("Gang up on whom?", MSGCH_PROMPT);
    target_result target;
    choose_target(target, TARG_MODE_ANY, TARG_ENEMIES, false, false);
    if (target.cancelled) {
        print_canned_message(MSG_OK);
        return;
    }
    // The coordinates are checked against the array before monster_at looks the cell up; an
    // invalid target falls through as null.
    const monsters* monster = target.valid && inside_array_margin(target.target_x, target.target_y, 0)
                                  ? monster_at(target.target())
                                  : nullptr;
    // An empty cell, a dead monster and an unseen one share one reply, so the player does not
    // learn that something unseen stands there.
    if (!monster || !monster->is_alive() || !player_monster_visible(*monster)) {
        mpr("Yeah, whatever.");
        return;
    }
    // The grid holds the monster's index, the form that pet_target stores.
    order_attack(current_level.monster_grid(target.target()));
}

}  // namespace

void shout_command() {
    if (in_silence_radius(you.grid_pos)) {
        mpr("You are unable to make a sound!");
        return;
    }
    const std::string verb = player_shout_verb();
    // Worked out before the menu is shown, so the 'p' line and the 'p' key agree.
    const bool offer_previous = !berserk() && previous_target_in_view() != nullptr;
    show_menu(verb, offer_previous);
    switch (read_key_skip_prefix()) {
    case 'a': order_attack_on_chosen(); break;
    case 'p':
        // Berserk also makes offer_previous false, so it is tested first to give its own message
        // instead of the silent reply.
        if (berserk())
            print_canned_message(MSG_TOO_BERSERK);
        else if (offer_previous)
            order_attack(you.previous_target);
        else
            mpr(no_order_reply);
        break;
    case '!':
        mpr("You " + verb + " for attention!", MSGCH_SOUND);
        you.turn_is_over = true;
        make_noise(player_shout_loudness(), you.grid_pos.x, you.grid_pos.y);
        break;
    default: mpr(no_order_reply); break;
    }
}
