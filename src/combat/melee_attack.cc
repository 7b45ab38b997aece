/*
 * Sets up one melee attack between the player and a monster, or between two monsters, and runs it.
 * The constructor gathers weapon, skill, brand, shields and visibility into the record; run()
 * handles fumbles, to-hit, hunger and weapon side effects, then branches by the kinds of the two
 * sides. The typed monster pointers decide that branch, and a null one stands for the player, or
 * for no defender when just the to-hit is wanted. The free functions at the end turn monster slots
 * into actors, build the record on the stack and use it once.
 */
#include "combat/melee_attack.h"

#include "core/interrupt_request.h"
#include "core/random.h"
#include "describe/tutorial.h"
#include "items/artefact.h"
#include "items/item_properties.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_type_predicates.h"
#include "names/activity_kinds.h"
#include "names/skill_names.h"
#include "player/player_monster_visibility.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"
#include "magic/miscast.h"
#include "magic/spell_schools.h"

namespace {

constexpr int mev_attacked = 4;
constexpr int mev_alert = 3;
constexpr int wield_wrath_of_trog = 2;
constexpr int wield_wucad_mu = 9;
constexpr int tutorial_unsuitable_weapon = 40;

// The cast happens only after the kind check, so null and the player both give null, which the
// attack later reads as "not a monster".
monsters* as_monster(actor* who) {
    return who && who->actor_kind() == ACTOR_KIND_MONSTER ? static_cast<monsters*>(who) : nullptr;
}

// The codes 2 and 9 must stay equal to wield_wrath_of_trog and wield_wucad_mu, against which run()
// compares the result.
int wield_effect_of(const item_record& weapon) {
    if (weapon.item_class != ICLASS_WEAPON || !item_is_fixed_artefact(weapon))
        return 0;
    switch (weapon.special) {
    case SPWPN_WRATH_OF_TROG: return 2;
    case SPWPN_SCYTHE_OF_CURSES: return 3;
    case SPWPN_SCEPTRE_OF_TORMENT: return 6;
    case SPWPN_SWORD_OF_ZONGULDROK: return 7;
    case SPWPN_STAFF_OF_WUCAD_MU: return 9;
    default: return 0;
    }
}

// True when the cell is in sight but the actor on it is not perceived; anonymous_name then says
// "It" rather than "Something". A null actor gives false.
bool in_view_unseen(const actor* who, bool visible) {
    return who && !visible && see_grid(who->position());
}

// perceptible: the monster is near the player and the player sees it.
void reveal_mimic(monsters* monster, bool perceptible) {
    if (monster && perceptible && monster_type_is_mimic(monster->type))
        monster->flags |= MF_KNOWN_MIMIC;
}

}  // namespace

melee_attack::melee_attack(actor* attacker_, actor* defender_, bool unarmed_ok_, int attack_number_)
    : melee_attack(attacker_, as_monster(attacker_), defender_, as_monster(defender_), unarmed_ok_, attack_number_) {}

melee_attack::melee_attack(actor* attacker_, monsters* attacker_monster_, actor* defender_, monsters* defender_monster_,
                           bool unarmed_ok_, int attack_number_)
    : attacker(attacker_), defender(defender_), attacker_monster(attacker_monster_),
      defender_monster(defender_monster_), unarmed_ok(unarmed_ok_), attack_number(attack_number_) {
    weapon = ask_attacker([&](auto& a) { return a.weapon(attack_number); });
    // Each of a monster's blows loads its own brand before anything reads it.
    damage_brand = attacker_monster ? 0 : attacker->damage_brand(attack_number);
    // emplace() creates the property table in place for the generator to fill. run() tests the
    // optional before indexing it, so other weapons skip the anger roll altogether.
    if (weapon && weapon->item_class == ICLASS_WEAPON && item_is_random_artefact(*weapon))
        generate_artefact_properties(*weapon, weapon_properties.emplace());
    weapon_skill = weapon ? melee_skill_for_item(*weapon) : SKILL_UNARMED_COMBAT;
    if (weapon) {
        hands = item_hands_needed(*weapon, ask_attacker([](auto& a) { return a.body_size(1, false); }));
        special_wield = wield_effect_of(*weapon);
    }
    attacker_shield = ask_attacker([](auto& a) { return a.shield(); });
    defender_shield = defender ? ask_defender([](auto& d) { return d.shield(); }) : nullptr;
    // The null test must come first, since a to-hit query has no defender. The bonus needs both a
    // swimming attacker and a floundering defender, and it later raises to-hit and doubles a
    // monster's damage.
    water_attack = defender && ask_attacker([](auto& a) { return a.is_swimming(); }) &&
                   ask_defender([](auto& d) { return d.is_floundering(); });
    attacker_visible = ask_attacker([](auto& a) { return a.perceptible_to_player(); });
    defender_visible = defender && ask_defender([](auto& d) { return d.perceptible_to_player(); });
    needs_message = attacker_visible || defender_visible;
    if (needs_message) {
        attacker_in_view_unseen = in_view_unseen(attacker, attacker_visible);
        defender_in_view_unseen = in_view_unseen(defender, defender_visible);
    }
    // Only the player's to-hit reads it.
    if (!attacker_monster && defender && defender->is_submerged())
        unarmed_ok = false;
}

int melee_attack::compute_to_hit(bool random) {
    return attacker_monster ? monster_to_hit() : player_to_hit(random);
}

bool melee_attack::run() {
    // A monster's entry point runs the attack straight after the set-up, whose visibility
    // still holds; the player's attack interrupts the activity in between, so asks again.
    reveal_mimic(attacker_monster, attacker_visible);
    reveal_mimic(defender_monster, attacker_monster ? defender_visible
                                                    : defender_monster && defender_monster->perceptible_to_player());
    // A fumble ends the attack before any to-hit, hunger or berserk step, so none of their draws
    // or costs happen.
    if (ask_attacker([](auto& a) { return a.fumbles_attack(true); })) {
        xom_react_to_interest(14);
        return false;
    }
    ask_attacker([&](auto& a) { a.react_to_attack(defender); });
    // Each of a monster's blows works out its own to-hit before anything reads it; here only
    // the draw that a glowing defender costs is due.
    if (!attacker_monster || ask_defender([](auto& d) { return d.is_glowing(); }))
        to_hit = compute_to_hit(true);
    ask_attacker([](auto& a) { a.change_hunger(3, true); });
    const int anger = weapon_properties ? (*weapon_properties)[ARTP_ANGRY] : 0;
    // A value of 1 gives one chance in 2 of going berserk, a value of 4 one chance in 5. Values
    // below 1 draw nothing.
    if (anger >= 1 && one_chance_in(anger + 1))
        attacker->become_berserk(false);
    if (special_wield == wield_wrath_of_trog && coinflip())
        attacker->become_berserk(false);
    // The one-in-nine draw comes before the test for a monster, so a monster wielding the staff
    // uses up the draw too; swapping the tests would shift every later random number.
    if (special_wield == wield_wucad_mu && one_chance_in(9) && !attacker_monster) {
        // The failure is drawn before the level.
        const int failure = random2(70);
        const int level = random2(9);
        miscast_effect(SCHOOL_DIVINATION, level, failure, MISCAST_SEVERITY_COMPUTED, "the Staff of Wucad Mu");
    }
    // The typed views tell the kinds apart without asking the actors again.
    if (!attacker_monster)
        return player_melee();
    if (!defender_monster)
        monster_vs_player();
    else
        monster_vs_monster();
    // Neither monster branch returns a value, so the outcome is read from the shared did_hit flag.
    return did_hit;
}

void melee_attack::monster_vs_player() {
    monster_attack_opening();
    if (!perceived_attack)
        return;
    interrupt_activity(AI_MONSTER_ATTACKS, interrupt_detail(attacker_monster, {}));
    // Subtracting the array start turns the pointer back into a slot number, so attacker_monster
    // must point into current_level.mons. A target already chosen is kept.
    if (you.pet_target == NO_MONSTER)
        you.pet_target = static_cast<unsigned char>(attacker_monster - &current_level.mons[0]);
}

void melee_attack::monster_vs_monster() {
    monster_attack_opening();
    // Either side may die during the opening. defender_dead is tested before is_alive() because a
    // dead defender's slot must not be read again.
    if (!perceived_attack || defender_dead || !attacker_monster->is_alive() || !defender_monster->is_alive())
        return;
    // A defender without a foe reacts without a draw; one already busy with a foe turns its
    // attention in one case out of three.
    if (defender_monster->foe == NO_MONSTER || one_chance_in(3))
        monster_react_event(*defender_monster, mev_attacked,
                            static_cast<int>(attacker_monster - &current_level.mons[0]), 0, 0);
}

int maybe_random(int n, bool random) { return random ? random2(n) : n / 2; }

bool monsters_fight(int attacker_index, int defender_index) {
    monsters* attacker = &current_level.mons[attacker_index];
    monsters* defender = &current_level.mons[defender_index];
    // Both typed pointers are passed directly, so the constructor does not have to find out the
    // kinds of the sides again.
    melee_attack attack(attacker, attacker, defender, defender, true, -1);
    return attack.run();
}

void monster_attack(int monster_index) {
    monsters& monster = current_level.mons[monster_index];
    if (monster_is_friendly(monster) && !monster_is_confused(monster))
        return;
    melee_attack attack(&monster, &monster, &you, nullptr, true, -1);
    attack.run();
    // The type is checked first because the monster may be gone from its slot after its own
    // attack.
    if (monster.type != -1 && monster.behaviour == BEH_WANDER && player_monster_visible(monster))
        monster_react_event(monster, mev_alert, FOE_PLAYER, 0, 0);
}

bool you_attack(int monster_index, bool unarmed_ok) {
    monsters& monster = current_level.mons[monster_index];
    melee_attack attack(&you, &monster, unarmed_ok, -1);
    interrupt_activity(AI_HIT_MONSTER, interrupt_detail(&monster, ""));
    const item_record* wielded = you.weapon(0);
    // Bare hands do not trigger the warning. The flag makes it appear once, and the attack goes
    // ahead either way.
    if (wielded && wielded->item_class != ICLASS_STAFF && wielded->item_class != ICLASS_WEAPON &&
        !you.weapon_warning_given) {
        mpr("You might want to wield a more suitable implement when attacking monsters.", MSGCH_WARN);
        you.weapon_warning_given = true;
        tutorial_event(tutorial_unsuitable_weapon);
    }
    return attack.run();
}

int player_melee_to_hit(bool random) {
    // With a null defender the constructor leaves the defender's fields at their defaults, and
    // player_to_hit skips its adjustments for glowing and invisible targets.
    melee_attack attack(&you, nullptr, true, -1);
    return attack.compute_to_hit(random);
}
