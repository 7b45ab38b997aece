// Cutting a hydra's heads: a slicing or clawing blow takes one, and the stump grows two more
// unless fire closes it or the hydra already has many.
#include "combat/melee_attack.h"
#include "core/random.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_state.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int damage_slicing = 0x2000;
constexpr int damage_chopping = 0x4000;
constexpr int damage_claws = 0x7000;
constexpr int flaming_brand = 1;
constexpr int vorpal_brand = 10;
// Heads grow back only while fewer remain; two grow, so 20 is the most a cut can leave.
constexpr int regrowth_limit = 19;

// The type is compared whole, not as bit flags, so a value combining two of these does not cut.
bool cuts(int damage_type) {
    return damage_type == damage_slicing || damage_type == damage_chopping || damage_type == damage_claws;
}

// The bounds passed to random2 must match the array lengths, 3 and 4.
std::string cutting_verb(int damage_type) {
    static const char* const claw[] = {"rip", "tear", "claw"};
    static const char* const blade[] = {"slice", "lop", "chop", "hack"};
    return damage_type == damage_claws ? claw[random2(3)] : blade[random2(4)];
}

}  // namespace

// Returns true if a head came off. A damage_type of -1 means the attacker's own type is looked up.
bool melee_attack::hydra_decapitation(int damage, int damage_type) {
    if (!defender_monster || defender_monster->type != MONS_HYDRA)
        return false;
    if (damage_type == -1)
        damage_type = attacker->damage_type(0);
    return cut_hydra_heads(damage, damage_type, attacker->damage_brand(0));
}

bool melee_attack::cut_hydra_heads(int damage, int damage_type, int brand) {
    // Monster attackers get through one time in four; the player skips this roll.
    if (attacker_monster && !one_chance_in(4))
        return false;
    if (!cuts(damage_type) || damage <= 0)
        return false;
    // Blows of 1 to 3 damage fail half the time unless the brand is vorpal.
    if (damage < 4 && brand != vorpal_brand && !coinflip())
        return false;
    monsters& hydra = *defender_monster;
    --hydra.number;
    const std::string verb = attacker->conjugate_verb(cutting_verb(damage_type));
    if (hydra.number < 1) {
        if (defender_visible)
            mpr(attacker_name(0) + " " + verb + " " + defender->name(1) + "'s last head off!");
        // Losing the last head kills by dealing exactly the hit points left, whatever the blow
        // itself did.
        defender->take_damage(attacker, hydra.hit_points);
        defender_dead = true;
        return true;
    }
    if (defender_visible)
        mpr(attacker_name(0) + " " + verb + " one of " + defender->name(1) + "'s heads off!");
    if (brand == flaming_brand) {
        if (defender_visible)
            mpr("The flame cauterises the wound!");
    } else if (hydra.number < regrowth_limit) {
        monster_text_message(hydra, " grows two more!");
        // From 5 heads a cut leaves 4 and regrowth makes 6. From 20 it leaves 19, which is at the
        // limit, so nothing grows and no healing follows.
        hydra.number += 2;
        heal_monster(hydra, random2(8) + 8, true);
    }
    return true;
}
