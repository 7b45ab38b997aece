/*
 * Casts the spells that strike whatever is in the player's view. Each one walks the level's
 * monster slots in order, skips those that fail in_view and applies its effect at once, so
 * monsters in low slots are met first. Refrigeration and toxic radiance also act on the player,
 * before any monster. Monsters can die during the walk, so what is needed later is read before the
 * harm is done.
 */
#include "magic/view_spells.h"

#include <algorithm>
#include <string>

#include "combat/bolt.h"
#include "combat/bolt_monster_hits.h"
#include "combat/monster_enchantment_bolts.h"
#include "core/english.h"
#include "core/random.h"
#include "core/redraw_requests.h"
#include "items/item_name.h"
#include "monsters/hurt_monster_by_index.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_wounds.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/player_elements.h"
#include "player/player_poison.h"
#include "player/player_resistances.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int event_scared = 6;

// The walks also pass slots without a living monster, so life is tested before anything else is
// asked of it.
bool in_view(const monsters& monster) { return monster.is_alive() && monster_near_foe(monster, FOE_PLAYER); }

// The spell's opening line stays on screen with the view drawn before the effects come.
void announce(const char* text) {
    mpr(text);
    request_view_redraw();
    more_prompt();
    mesclr();
}

void frighten(monsters& monster) {
    monster_add_enchantment(monster, monster_enchantment(ench_fear, 0, ench_source_other, 0));
}

void refrigerate_player(const dice_spec& dice) {
    const int damage = player_elemental_damage(dice.roll(), flav_cold);
    // When the cold does no damage, the message and the exposure to the element are skipped too.
    if (damage < 1)
        return;
    mpr("You feel very cold.");
    damage_player(damage, NO_MONSTER, KILLED_BY_FREEZING);
    expose_player_to_element(flav_cold, 5);
}

void refrigerate_monster(monsters& monster, bolt& cold, const dice_spec& dice) {
    mpr("You freeze " + monster.name(DESC_NOCAP_THE) + ".");
    const int damage = bolt_damage_monster(monster, cold, dice.roll(), true);
    if (damage < 1)
        return;
    // Read before the damage, since a killed monster's record may no longer hold its type. Slowing
    // then needs a survivor, cold blood and a won coin flip.
    const bool cold_blooded = monster_type_flag(monster.type, mf_cold_blooded);
    if (!hurt_monster_by_index(monster_slot_of(monster), damage) && cold_blooded && coinflip())
        monster_add_enchantment(monster, monster_enchantment(ench_slow, 0, ench_source_other, 0));
}

}  // namespace

void cast_refrigeration(int power) {
    announce("The heat is drained from your surroundings.");
    // Power 50 gives 3 dice of 10, so 3 to 30. The dice are rolled afresh for the player and for
    // each monster, before resistance.
    const dice_spec dice{3, power / 10 + 5};
    refrigerate_player(dice);
    // This bolt is never fired; it only carries the flavour and the source that
    // bolt_damage_monster works with.
    bolt cold;
    cold.flavour = flav_cold;
    cold.thrower = kill_you;
    cold.source_x = you.grid_pos.x;
    cold.source_y = you.grid_pos.y;
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        monsters& monster = current_level.mons[i];
        if (in_view(monster))
            refrigerate_monster(monster, cold, dice);
    }
}

void cast_toxic_radiance() {
    announce("You radiate a sickly green light!");
    if (you.is_invisible()) {
        mpr("The light passes straight through your body.");
    } else if (!player_poison_resistance(true)) {
        mpr("You feel rather sick.");
        add_player_poison(2, false);
    }
    counted_names poisoned;
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        monsters& monster = current_level.mons[i];
        if (!in_view(monster) || monster.is_submerged())
            continue;
        // Light does not poison an invisible monster. The message is printed only for a player who
        // can see it, or it would betray the monster.
        if (monster_has_enchantment(monster, ench_invisible)) {
            if (player_see_invisible(false))
                mpr("The light passes through " + monster.name(DESC_NOCAP_THE) + ".");
            continue;
        }
        // Taken before the poison acts, so the summary uses the name the monster had until then.
        const std::string name = monster.name(DESC_PLAIN);
        if (poison_monster(monster, ench_source_player, 1, false, false))
            poisoned.add(name);
    }
    if (poisoned.empty())
        return;
    const std::string summary =
        comma_list(poisoned, DESC_CAP_A) + (poisoned.total() == 1 ? " is" : " are") + " poisoned.";
    // On 80 columns a summary of 78 characters or more gives way to the general sentence, which
    // avoids a line that does not fit.
    if (static_cast<int>(summary.size()) >= console_columns() - 2)
        mpr("The monsters around you are poisoned!");
    else
        mpr(summary);
}

void cast_holy_word(int power, bool silent) {
    if (!silent)
        mpr("You speak a Word of immense power!");
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        monsters& monster = current_level.mons[i];
        if (!in_view(monster))
            continue;
        const int holiness = monster_holiness(monster);
        if (holiness != MH_UNDEAD && holiness != MH_DEMONIC)
            continue;
        monster_text_message(monster, " convulses!");
        // Two dice of 15 give 2 to 30, and power adds at most 99, reached at 300; more power has
        // no further effect.
        hurt_monster(monster, dice_roll_sum(2, 15) + random2(std::min(power, 300)) / 3);
        // The death is dealt with here, and the continue keeps a dead monster from being drained
        // and frightened.
        if (monster.hit_points < 1) {
            kill_monster(monster, kill_you, NO_MONSTER);
            continue;
        }
        // The threshold keeps the energy positive: 25 drops to 5, while 24 is left alone.
        if (monster.energy > 24)
            monster.energy -= 20;
        frighten(monster);
    }
}

void cast_repel_undead(int power) {
    mpr("You attempt to repel the undead.");
    // Power is a budget that shrinks with each monster repelled, and the walk ends once it falls
    // below 1.
    for (int i = 0; i < MAX_MONSTERS && power >= 1; ++i) {
        monsters& monster = current_level.mons[i];
        if (!in_view(monster) || monster_holiness(monster) != MH_UNDEAD)
            continue;
        // Resistance is rolled against the power still left. A monster that resists costs none of
        // it.
        if (monster_resists_magic(monster, power)) {
            monster_text_message(monster, monster_is_magic_immune(monster) ? " is unaffected." : " resists.");
            continue;
        }
        frighten(monster);
        monster_text_message(monster, " is repelled!");
        monster_react_event(monster, event_scared, FOE_PLAYER, 0, 0);
        // At power 50 a monster of 5 hit dice costs 15, and the next one faces only 35.
        power -= 3 * monster.hit_dice;
    }
}
