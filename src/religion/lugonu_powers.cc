// Lugonu's powers: leaving and entering the Abyss, bending space, banishing a foe and
// corrupting the level.
#include <algorithm>
#include <optional>

#include "combat/bolt.h"
#include "combat/zap_table.h"
#include "core/place.h"
#include "core/random.h"
#include "levelgen/level_corruption.h"
#include "magic/banishment.h"
#include "magic/spell_targeting.h"
#include "magic/translocations.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "names/ability_type.h"
#include "names/skill_names.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/hit_points.h"
#include "player/magic_points.h"
#include "player/player_helpers.h"
#include "player/skills.h"
#include "records/notes.h"
#include "religion/ability_effect_groups.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int gate_enter_abyss = 96;
constexpr int gate_exit_abyss = 97;
constexpr int event_hit_at_range = 2;
constexpr int magic_immune = 5000;

// The way out costs some of the body's and the mind's capacity.
bool depart_the_abyss() {
    // Away from the Abyss the power is refused before anything is paid. Past this test the costs
    // below are all taken, in skill practice, hit points and magic.
    if (you.level_type != LEVEL_ABYSS) {
        mpr("You aren't in the Abyss!");
        return false;
    }
    banish_player(gate_exit_abyss, "");
    practise_invocations(8 + random2(10));
    // The loss is drawn from 1 up to about a thirtieth of the maximum, and the upper end is held
    // at 2 or more: a maximum of 150 gives an upper end of 5, a maximum of 30 gives 2.
    const int loss = random_range(1, std::max(2, divide_random_round(you.hp_max, 30)));
    you.hp_max = std::max(1, you.hp_max - loss);
    // Adding 1 to a draw below the current hit points keeps the player alive: 40 hit points become
    // 1 to 40.
    set_hit_points(1 + random2(you.hp), false);
    reduce_max_magic_points(coinflip() ? 2 : 1);
    // The draw needs a positive range, so an empty pool is left alone; 10 points become 0 to 9.
    if (you.magic_points > 0)
        set_magic_points(random2(you.magic_points), false);
    return true;
}

// Aiming off or picking the player's own cell returns false before the zap, so neither gives any
// practice.
bool banish_foe() {
    bolt beam;
    if (!aim_ability(beam))
        return false;
    if (beam.target() == you.grid_pos) {
        mpr("You cannot banish yourself!");
        return false;
    }
    // Power grows by 8 for each level of Invocations from a base of 16: level 10 gives 96.
    zap_bolt(zap_banish, 8 * invocations_level() + 16, beam);
    practise_invocations(3 + random2(5));
    return true;
}

bool corrupt_level() {
    // Power is 450 at level 10. When the corruption reports failure, no practice is gained and the
    // caller gets false.
    if (!corrupt_current_level(15 * invocations_level() + 300))
        return false;
    practise_invocations(5 + random2(5));
    return true;
}

bool enter_the_abyss() {
    if (you.level_type == LEVEL_ABYSS) {
        mpr("You're already here.");
        return false;
    }
    if (you.level_type == LEVEL_PANDEMONIUM) {
        mpr("That doesn't work from Pandemonium.");
        return false;
    }
    // The god's own gate is no banishment worth a note.
    set_notes_active(false);
    // Notes are off for this one call. They have to be switched on again before returning, or
    // later events would go unrecorded.
    banish_player(gate_enter_abyss, "");
    set_notes_active(true);
    return true;
}

// Fits warp_monster_at to the four-argument callback that apply_to_ring_around takes; the last
// argument is not needed.
int warp_on_ring(int x, int y, int power, int /*extra*/) { return warp_monster_at(x, y, power); }

}  // namespace

// Returns 1 when a monster stood on the cell, even if it resisted or died, and 0 when there was
// nobody to warp.
int warp_monster_at(int x, int y, int power) {
    // The bounds test has to come first, since it guards the lookup in the monster grid.
    if (!in_bounds(x, y) || current_level.monster_grid[x][y] == NO_MONSTER)
        return 0;
    monsters& monster = current_level.mons[current_level.monster_grid[x][y]];
    // The reaction comes before the resistance test, so a monster that shrugs off the warp still
    // learns of the player's act. Friendly monsters are spared the event.
    if (!monster_is_friendly(monster))
        monster_react_event(monster, event_hit_at_range, FOE_PLAYER, you.grid_pos.x, you.grid_pos.y);
    // Resistance is tested twice. Passing here, at double power, stops the whole effect; passing
    // the later test at plain power stops just the damage, and the monster still blinks.
    if (monster_resists_magic(monster, 2 * power)) {
        const bool immune = monster_magic_resistance(monster) == magic_immune;
        mpr(monster.name(0) + (immune ? " is unaffected." : " resists."));
        return 1;
    }
    // Power 60 gives 1 to 10. bend_space calls for the ring with a power of at least 11, so the
    // range of the draw is then at least 1.
    const int damage = 1 + random2(power / 6);
    if (monster.type == MONS_BLINK_FROG) {
        monster.heal(damage, false);
    } else if (!monster_resists_magic(monster, power)) {
        monster.take_damage(&you, damage);
        // A monster killed by the damage must not go on to blink.
        if (!monster.is_alive())
            return 1;
    }
    monster.blink();
    return 1;
}

void bend_space_ring(int power) { apply_to_ring_around(warp_on_ring, you.grid_pos.x, you.grid_pos.y, power); }

void bend_space() {
    const int power = skill_bump(SKILL_INVOCATIONS) + 4;
    // The draw runs from 0 to power - 1, so a power of 10 or less is never strong, while 20 is
    // strong half the time.
    const bool strong = random2(power) >= 10;
    mpr(std::string("Space bends ") + (strong ? "sharply " : "") + "around you!");
    // The ring is centred on the player's position, so it has to be warped before the blink below
    // moves the player away. The blink and the damage follow whether or not the bend was strong.
    if (strong)
        bend_space_ring(power);
    random_blink(false, true);
    damage_player(dice_roll_sum(1, 4), 0, KILLED_BY_WILD_MAGIC, "a spatial distortion", true);
}

// An empty result means the ability is not one of these, which differs from false: the power was
// refused, called off or failed.
std::optional<bool> perform_lugonu_power(int ability) {
    switch (ability) {
    case ABIL_LUGONU_ABYSS_EXIT: return depart_the_abyss();
    case ABIL_LUGONU_BEND_SPACE: bend_space(); practise_invocations(2 + random2(3)); return true;
    case ABIL_LUGONU_BANISH: return banish_foe();
    case ABIL_LUGONU_CORRUPT: return corrupt_level();
    case ABIL_LUGONU_ABYSS_ENTER: return enter_the_abyss();
    default: return std::nullopt;
    }
}
