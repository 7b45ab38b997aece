// What each drawn card does, at the power of the deck it came from.
#include "items/card_effects.h"

#include <algorithm>
#include <array>
#include <random>

#include "combat/monster_enchantment_bolts.h"
#include "combat/zap_table.h"
#include "core/hex_geometry.h"
#include "core/game_state.h"
#include "core/hex_region.h"
#include "core/place.h"
#include "core/random.h"
#include "items/deck_cards.h"
#include "items/item_kinds.h"
#include "items/pack_curses.h"
#include "items/potion_effects.h"
#include "items/wielding.h"
#include "leveldesign/map_choice.h"
#include "levelgen/level_traps.h"
#include "levelgen/map_placement_in_play.h"
#include "magic/acquirement.h"
#include "magic/banishment.h"
#include "magic/chaos_acts.h"
#include "magic/detection_spells.h"
#include "magic/earth_spells.h"
#include "magic/entomb.h"
#include "magic/foresight_spells.h"
#include "magic/miscast.h"
#include "magic/self_enchantments.h"
#include "magic/spell_casting.h"
#include "magic/spell_targeting.h"
#include "magic/summoning_spells.h"
#include "magic/torment.h"
#include "magic/translocation_spells.h"
#include "magic/translocations.h"
#include "magic/weapon_brands.h"
#include "magic/wielded_summons.h"
#include "monsters/monster_family_pickers.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_habitat_lists.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "names/feature_names.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "options/option_values.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/hunger.h"
#include "player/mutations.h"
#include "player/square_move.h"
#include "player/stat_bonus.h"
#include "player/transformations.h"
#include "player/stat_modify.h"
#include "player/trap_lookup.h"
#include "religion/divine_retribution.h"
#include "religion/god_speech.h"
#include "religion/xom_monsters.h"
#include "ui/message.h"
#include "combat/bolt.h"
#include "world/level_state.h"
#include "names/trap_type.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/target_result.h"
#include "world/terrain_features.h"

namespace {

// Turns a drawn card into its effect. card_effect fixes the power from the rarity, announces the
// card and hands it to act, which picks the card's function and, where the card has grades, a
// level from 0 to 2 that selects a row, a spell or a number of tries. Most strengths are then
// rolled with random2 on a fraction of the power, so even a strong deck can give a weak result.
// The functions change the global player and level directly, and the boolean that comes back only
// decides whether the god comments.
constexpr int spell_dig = 14;
constexpr int spell_toxic_radiance = 36;
// The feature a found teleport trap shows.
constexpr dungeon_feature_type magical_trap{76};
constexpr unsigned vanishes_when_killed = 0x400;
constexpr int fully_undead = 2;

// Level 2 gives control and an instant teleport, level 1 exactly one of the two by a coin, level 0
// a plain delayed teleport.
void card_portal(int level) {
    bool controlled = level == 2;
    bool instant = level == 2;
    if (level == 1)
        (coinflip() ? instant : controlled) = true;
    // Control is granted before the teleport starts, and a control duration already running is
    // left as it is, not extended.
    if (controlled && you.duration[DURATION_TELEPORT_CONTROL] == 0)
        you.duration[DURATION_TELEPORT_CONTROL] = 6;
    if (instant)
        random_teleport(true, false);
    else
        toggle_delayed_teleport();
}

void card_warp(int power, int level) {
    if (level == 2)
        cast_controlled_blink(1000, false);
    else if (level == 1)
        cast_semi_controlled_blink(power / 4);
    else
        random_blink(false, false);
}

void card_velocity(int power, int level) {
    const int a = power / 4;
    if (level == 0) {
        // Each spell here gets its own roll below a quarter of the power: at power 100, from 0 to
        // 24.
        cast_swiftness(random2(a));
    } else if (level == 1) {
        cast_flight(random2(a));
        cast_swiftness(random2(a));
    } else {
        apply_potion_effect(POT_SPEED, random2(a));
    }
}

void card_damnation(int level) {
    if (you.level_type != LEVEL_DUNGEON) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return;
    }
    // Piety helps only a follower without penance: 100 piety adds 5 to the skill before the roll.
    const int extra = you.religion == GOD_NEMELEX_XOBEH && you.penance[GOD_NEMELEX_XOBEH] == 0 ? you.piety / 20 : 0;
    const int rounds = random2(you.skills[SKILL_EVOCATIONS] + extra) / 12 + level;
    // The bound is inclusive, so there is at least one round. With skill 20, extra 5 and level 2,
    // the roll is at most 24, 24 / 12 + 2 gives 4, and the loop runs up to five times.
    for (int i = 0; i <= rounds; ++i) {
        // Starting the count at 1 gives "nobody" a share of the draw: with three monsters in sight
        // each has one chance in four, and so has NO_MONSTER.
        const int chosen = random_visible_monster(1);
        if (chosen == NO_MONSTER) {
            // Only an empty first draw turns on the player. In later rounds it just wastes the
            // round, so a monster banished earlier never leads to the player's own banishment.
            if (i == 0) {
                banish_player(feat::enter_abyss, "drawing a card");
                return;
            }
            continue;
        }
        current_level.mons[chosen].banish("");
    }
}

void card_warpwright(int power, int rarity) {
    if (you.level_type == LEVEL_ABYSS) {
        mpr("The power of the Abyss blocks your magic.");
        return;
    }
    int count = 0;
    coord_def spot;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const coord_def cell(you.grid_pos.x + dx, you.grid_pos.y + dy);
            if ((dx == 0 && dy == 0) || !in_bounds(cell) || current_level.feature_grid(cell) != feat::floor ||
                find_trap_at(cell.x, cell.y) >= 0)
                continue;
            // Picks evenly in one pass without storing the candidates: the third cell found
            // replaces the earlier choice with chance 1/3, which leaves 1/3 for each of the first
            // two.
            if (one_chance_in(++count))
                spot = cell;
        }
    // A count of zero means spot was never set, so it has to be tested before the trap is placed.
    if (count == 0 || !place_trap_at(spot.x, spot.y, TRAP_TELEPORT))
        return;
    // Above level 0 the trap's feature is written to the grid at once; at level 0 the cell keeps
    // the feature that place_trap_at left.
    if (card_power_level(power, rarity) > 0)
        current_level.feature_grid(spot) = magical_trap;
}

// Gives the zap number for a card; level indexes three-entry tables and must be 0, 1 or 2. A
// hammer at level 1 gives 33, for example. Cards without a case of their own, such as CARD_PAIN,
// take 44 at every level.
int damaging_zap(int card, int level) {
    switch (card) {
    case CARD_VITRIOL: return one_chance_in(3) ? 28 : 40;
    case CARD_FLAME: {
        static constexpr std::array<int, 3> other{0, 23, 7};
        return coinflip() ? 12 : other[level];
    }
    case CARD_FROST: return std::array<int, 3>{1, 51, 8}[level];
    case CARD_VENOM: return std::array<int, 3>{29, 16, 59}[level];
    case CARD_HAMMER: return std::array<int, 3>{32, 33, 18}[level];
    default: return 44;
    }
}

bool card_damaging_bolt(int card, int power, int level) {
    // Read before aiming and firing, so nothing the bolt does to the monsters changes the answer.
    // Giving up the targeting returns false whatever was in view.
    const bool in_view = xom_monster_in_view();
    const int zap = damaging_zap(card, level);
    target_result target;
    bolt beam;
    if (!ask_spell_target(target, beam, 0, 1, true, nullptr))
        return false;
    zap_bolt(zap, random2(power / 4), beam);
    return in_view;
}

void card_elixir(int power, int level) {
    // Level 1 pays for full health with all magic, so it applies only at half health or less. With
    // 30 of 60 it stands, as 60 > 60 fails; with 31 it drops to the mild level 0 effect.
    if (level == 1 && 2 * you.hp > you.hp_max)
        level = 0;
    if (level == 0) {
        if (coinflip())
            apply_potion_effect(POT_HEAL_WOUNDS, 40);
        else
            cast_regeneration(random2(power / 4));
    } else {
        you.hp = you.hp_max;
        you.magic_points = level == 2 ? you.max_magic_points : 0;
    }
    you.redraw_hit_points = true;
    you.redraw_magic_points = true;
}

void card_battlelust(int power, int level) {
    if (level == 2) {
        // Assigned, not added: drawing the card again replaces the time left, even with a shorter
        // one. At power 120 the new value is 1 to 20.
        you.duration[DURATION_SLAYING] = random2(power / 6) + 1;
        mpr("You feel deadly.");
    } else if (level == 1) {
        you.duration[DURATION_RAGE_BUILDING] = 1;
        mpr("You feel your rage building.");
    } else {
        apply_potion_effect(POT_MIGHT, random2(power / 4));
    }
}

void card_metamorphosis(int power, int level) {
    // One row per level, with a coin choosing between the row's two forms.
    static constexpr int forms[3][2] = {{1, 4}, {3, 2}, {5, 6}};
    const int form = forms[level][coinflip() ? 0 : 1];
    start_transformation(random2(power / 4), form);
}

// Collects the protections in flags first and casts them afterwards, so one that is chosen by
// several rolls is still cast once.
void card_helm(int power, int level) {
    bool forescry = false, stoneskin = false, shield = false;
    int resistances = 0;
    if (level >= 2) {
        forescry = coinflip();
        stoneskin = coinflip();
        shield = coinflip();
        resistances = random2(4);
    }
    // Level 2 passes through here too, and the flags only ever go from false to true: its shield
    // comes up with chance 3/4, against 1/2 at level 1.
    if (level >= 1) {
        forescry = forescry || coinflip();
        stoneskin = stoneskin || coinflip();
        shield = shield || coinflip();
    }
    (coinflip() ? forescry : stoneskin) = true;
    if (forescry)
        cast_forescry(random2(power / 4));
    if (stoneskin)
        cast_stoneskin(random2(power / 4));
    static constexpr std::array<std::pair<int, const char*>, 4> kinds{{{DURATION_RESIST_POISON, "poison"},
                                                                      {DURATION_INSULATION, "electricity"},
                                                                      {DURATION_RESIST_FIRE, "fire"},
                                                                      {DURATION_RESIST_COLD, "cold"}}};
    for (int i = 0; i < 4 && resistances > 0; ++i) {
        // Selects exactly the rolled number of different kinds, each equally likely. With two
        // wanted, the first kind is taken with chance 2/4; if two are still wanted when two kinds
        // remain, random2(2) is always below 2 and both are taken.
        if (random2(4 - i) >= resistances)
            continue;
        you.duration[kinds[i].first] += random2(power / 7) + 1;
        mpr_fmt("You feel resistant to %s.", kinds[i].second);
        --resistances;
    }
    if (shield) {
        if (you.duration[DURATION_MAGIC_SHIELD] == 0)
            mpr("A magical shield forms in front of you.");
        you.duration[DURATION_MAGIC_SHIELD] += random2(power / 6) + 1;
    }
}

void card_blade(int power, int level) {
    if (current_options.auto_list)
        more_prompt();
    // Wielding comes before the effect, so the dancing weapon, sure blade or brand works from
    // whatever is in hand afterwards.
    wield_command(false, -1, true);
    if (level == 2)
        cast_dancing_weapon(random2(power / 4), false);
    else if (level == 1)
        cast_sure_blade(random2(power / 4));
    else
        brand_weapon(SPWPN_VORPAL, random2(power / 4));
}

void card_shadow(int power, int level) {
    if (level > 0) {
        // The wording depends on stealth already running, so it must be chosen before the duration
        // is raised.
        mpr(you.duration[DURATION_STEALTH] ? "You feel more catlike." : "You feel stealthy.");
        you.duration[DURATION_STEALTH] += random2(power / 4) + 1;
    }
    apply_potion_effect(POT_INVISIBILITY, random2(power / 4));
}

void card_pentagram(int power, int level) {
    // The second argument grows by one for each 50 power and stops at 6: power 120 gives 2, and
    // 300 or more gives 6.
    summon_near_player(random_demon_type(level), std::min(power / 50, 6), beh_friendly, FOE_PLAYER);
}

void card_dance(int level) {
    // Only level 0 can go wrong, with one chance in four of a hostile weapon.
    const bool friendly = level > 0 || random2(4) < 3;
    // The slot may lie outside the monster array when nothing was placed, hence the range test
    // before the flag is set.
    const int slot = summon_near_player(MONS_DANCING_WEAPON, level + 3, friendly ? beh_friendly : beh_hostile);
    if (slot >= 0 && slot < MAX_MONSTERS)
        current_level.mons[slot].flags |= vanishes_when_killed;
}

void card_summon_monster(int level) {
    // A higher level draws more candidates and keeps the one with the most hit dice, the earliest
    // on a tie, so 18 tries strongly favour tough monsters.
    static constexpr std::array<int, 3> tries{1, 4, 18};
    int kept = -1;
    for (int t = 0; t < tries[level]; ++t) {
        int dx = 0, dy = 0;
        // Rerolls until the offset points to a neighbour, never to the player's own cell.
        while (dx == 0 && dy == 0) {
            dx = random2(3) - 1;
            dy = random2(3) - 1;
        }
        int type = 0;
        // Uniques are drawn again and do not use up a try.
        do
            type = random_monster_for_square(you.grid_pos.x + dx, you.grid_pos.y + dy);
        while (monster_type_is_unique(type));
        if (kept < 0 || monster_type_hit_dice(type) > monster_type_hit_dice(kept))
            kept = type;
    }
    summon_near_player(kept, 3, (level == 0 && one_chance_in(4)) ? beh_hostile : beh_friendly);
}

void card_potion(int power, int level) {
    // Repeated entries are weights: healing kinds fill six of the eleven places, restoring two and
    // harmful potions three.
    static constexpr std::array<int, 11> kinds{POT_HEAL_WOUNDS, POT_HEAL_WOUNDS,       POT_HEAL_WOUNDS, POT_HEALING,
                                               POT_HEALING,     POT_HEALING,           POT_RESTORE_ABILITIES,
                                               POT_RESTORE_ABILITIES, POT_POISON, POT_CONFUSION, POT_DEGENERATION};
    int kind = kinds[random2(11)];
    if (level >= 1 && coinflip())
        kind = coinflip() ? POT_CURE_MUTATION : POT_MUTATION;
    // Tested last, so it overrides both earlier picks. At level 2 this makes 1/5 magic, 2/5 one of
    // the two mutation potions and 2/5 the table.
    if (level >= 2 && one_chance_in(5))
        kind = POT_MAGIC;
    apply_potion_effect(kind, random2(power / 4));
}

// Returns a reference so that callers can change the stat in place. Any value other than strength
// or intelligence means dexterity.
signed char& stat_value(int stat) {
    return stat == STAT_STRENGTH ? you.strength : stat == STAT_INTELLIGENCE ? you.intel : you.dex;
}
signed char& stat_maximum(int stat) {
    return stat == STAT_STRENGTH ? you.max_strength : stat == STAT_INTELLIGENCE ? you.max_intel : you.max_dex;
}

void redraw_stats() {
    you.redraw_strength = you.redraw_intelligence = you.redraw_dexterity = true;
}

// Moves one point from the lowest maximum to the highest, judged by maximum values and not by
// current ones.
void card_focus() {
    static constexpr std::array<int, 3> order{STAT_STRENGTH, STAT_INTELLIGENCE, STAT_DEXTERITY};
    int best = order[0], worst = order[0];
    for (int i = 1; i < 3; ++i) {
        const int stat = order[i];
        const int value = stat_maximum(stat);
        if (value > stat_maximum(best) || (value == stat_maximum(best) && coinflip()))
            best = stat;
        if (value < stat_maximum(worst) || (value == stat_maximum(worst) && coinflip()))
            worst = stat;
    }
    // The two can coincide only when all three maxima are equal, since otherwise the highest and
    // the lowest differ. Any two different stats will then do.
    while (best == worst) {
        best = order[random2(3)];
        worst = order[random2(3)];
    }
    // Current value and maximum move together, so a drained stat stays drained by the same amount.
    ++stat_value(best);
    ++stat_maximum(best);
    --stat_value(worst);
    --stat_maximum(worst);
    redraw_stats();
}

// Deals the three base values out to the stats in a random order while each stat keeps its own
// bonus.
void card_shuffle() {
    // The order is the runtime library's own, so drawing this card moves no game draw.
    static std::minstd_rand shuffler{std::random_device{}()};
    static constexpr std::array<int, 3> stats{STAT_STRENGTH, STAT_DEXTERITY, STAT_INTELLIGENCE};
    std::array<int, 3> base{}, base_max{}, bonus{};
    // All values are copied out before any is written back, because each write overwrites a stat
    // that another one may still need.
    for (int i = 0; i < 3; ++i) {
        bonus[i] = stat_bonus(stats[i]);
        base[i] = stat_value(stats[i]) - bonus[i];
        base_max[i] = stat_maximum(stats[i]) - bonus[i];
    }
    std::array<int, 3> perm{0, 1, 2};
    std::shuffle(perm.begin(), perm.end(), shuffler);
    for (int i = 0; i < 3; ++i) {
        // Strength 15 with a bonus of 3 has base 12; dealt to dexterity with a bonus of 1 it
        // becomes 13. The maximum uses the same permutation, so it stays paired with its current
        // value.
        stat_value(stats[perm[i]]) = static_cast<signed char>(base[i] + bonus[perm[i]]);
        stat_maximum(stats[perm[i]]) = static_cast<signed char>(base_max[i] + bonus[perm[i]]);
    }
    redraw_stats();
    you.redraw_evasion = true;
}

void card_helix() {
    static constexpr std::array<int, 10> harmful{16, 18, 19, 20, 22, 26, 35, 38, 39, 41};
    int count = 0, chosen = -1;
    // A mutation no higher than its demon_pow entry is not a candidate. The others are drawn
    // evenly in one pass, and with none the card does nothing.
    for (int mutation : harmful)
        if (you.mutation[mutation] > you.demon_pow[mutation] && one_chance_in(++count))
            chosen = mutation;
    if (chosen >= 0)
        lose_mutation(chosen);
}

void card_dowsing(int power, int level) {
    std::array<bool, 3> found{};
    found[random2(3)] = true;
    // The second pick may repeat the first, so level 1 still gives a single detection one time in
    // three.
    if (level >= 1)
        found[random2(3)] = true;
    if (level >= 2)
        found = {true, true, true};
    if (found[0])
        cast_detect_secret_doors(random2(power / 4));
    if (found[1])
        detect_traps(random2(power / 4));
    if (found[2])
        cast_detect_creatures(random2(power / 4));
}

void card_minefield(int level) {
    // The radius is 2, 4 or 6 by level, and the chance for a cell rises with it from 1/4 to 1/3 to
    // 1/2.
    const int r = 2 * (level + 1);
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy) {
            const coord_def cell(you.grid_pos.x + dx, you.grid_pos.y + dy);
            // The extra 1 rounds out the disc: at radius 2, offset (2, 1) gives 5 and is inside,
            // while (2, 2) gives 8 and is outside. The player's own cell is spared.
            if ((dx == 0 && dy == 0) || dx * dx + dy * dy > r * r + 1 || !in_bounds(cell) ||
                current_level.feature_grid(cell) != feat::floor || find_trap_at(cell.x, cell.y) >= 0 ||
                random2(4 - level) != 0)
                continue;
            // In the Abyss the cell's terrain is changed to deep water or lava, and no trap is
            // placed.
            if (you.level_type == LEVEL_ABYSS)
                current_level.feature_grid(cell) = coinflip() ? feat::deep_water : feat::lava;
            else
                place_trap_at(cell.x, cell.y, TRAP_RANDOM);
        }
}

void card_genie() {
    if (coinflip()) {
        mpr("A genie takes form and thunders: \"Choose your reward, mortal!\"");
        more_prompt();
        acquirement(255, 100);
    } else {
        mpr("A genie takes form and thunders: \"You disturbed me, fool!\"");
        apply_potion_effect(coinflip() ? POT_DEGENERATION : POT_DECAY, 41);
    }
}

void card_curse(int level) {
    if (level == 2) {
        // Goes on until curse_an_item reports false; the one in a thousand chance puts a random
        // end to it as well.
        while (curse_an_item(true) && !one_chance_in(1000)) {
        }
    } else if (level == 1) {
        // At least one curse, then another with chance 3/4 each time, so four on average.
        do
            curse_an_item(false);
        while (!one_chance_in(4));
    } else {
        curse_an_item(false);
        if (coinflip())
            curse_an_item(false);
    }
}

// The fully undead only feel it; everyone else's nutrition is set, quietly.
void card_food(int nutrition, const char* undead_feeling) {
    if (you.undead_state == fully_undead)
        mpr(undead_feeling);
    else
        set_nutrition(nutrition, true);
}

void card_map(int power) {
    const int proportion = random2(power);
    // At power 100 the radius is 15 to 24 and the proportion 0 to 99.
    const int radius = 15 + random2(power / 10);
    // A missing hook and a hook that returns false end the same way, with the blank map message.
    if (game_state.map_surroundings_hook == nullptr ||
        !game_state.map_surroundings_hook(radius, proportion, true, false))
        mpr("The map is blank.");
}

bool place_trowel_portal() {
    const int map = choose_map_by_tag("trowel_portal", false, false);
    if (map < 0) {
        mpr("A buggy portal flickers into view, then vanishes.");
        // Counts as made although no map was found, because its message is already out and
        // card_trowel would otherwise add that nothing happens.
        return true;
    }
    {
        // Silences messages only inside this block; the object must be gone before the portal's
        // own message, or that would be muted too.
        mute_messages quiet;
        dgn_place_map(map, false, true, true, you.grid_pos);
    }
    mpr("A mystic portal forms.");
    return true;
}

bool raise_statue() {
    if (coinflip()) {
        static constexpr std::array<int, 3> statues{MONS_ORANGE_CRYSTAL_STATUE, MONS_SILVER_STATUE, MONS_ICE_STATUE};
        const int slot = summon_near_player(statues[random2(3)], 0, beh_hostile);
        // A failed summon ends the card here and does not fall back to the terrain statue below.
        if (slot < 0 || slot >= MAX_MONSTERS)
            return false;
        mpr("A menacing statue appears!");
        return true;
    }
    int count = 0;
    coord_def spot;
    for (const hex_vec& offset : hex_disc(1)) {
        const coord_def cell = (hex_pos(you.grid_pos) + offset).cell;
        // Occupied cells are left out so that the new statue terrain does not land on a monster.
        if (cell == you.grid_pos || !in_bounds(cell) || current_level.feature_grid(cell) != feat::floor ||
            current_level.monster_grid(cell) != NO_MONSTER)
            continue;
        if (one_chance_in(++count))
            spot = cell;
    }
    if (count == 0)
        return false;
    current_level.feature_grid(spot) = coinflip() ? feat::silver_statue : feat::orcish_idol;
    mpr("A statue takes form beside you.");
    return true;
}

bool raise_altar() {
    // Only plain floor is replaced, so stairs, doors or an existing altar under the player are not
    // lost.
    if (current_level.feature_grid(you.grid_pos) != feat::floor)
        return false;
    const int altar = altar_for_god(random2(15));
    // Some rolls may give no altar but the floor feature; they count as a failure.
    if (altar == static_cast<int>(feat::floor))
        return false;
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(altar);
    mpr("An altar grows from the floor before you!");
    return true;
}

void card_trowel(int level) {
    const bool made = level == 2 ? place_trowel_portal() : level == 1 ? raise_statue() : raise_altar();
    if (!made)
        print_canned_message(MSG_NOTHING_HAPPENS);
}

// The card's own work; false only for a damaging card that hit nothing it could see.
bool act(int card, int power, int rarity) {
    // Worked out on demand, so cards without grades never ask for it, and each case here asks at
    // most once.
    const auto level = [&] { return card_power_level(power, rarity); };
    switch (card) {
    case CARD_PORTAL: card_portal(level()); break;
    case CARD_WARP: card_warp(power, level()); break;
    case CARD_SWAP: card_swap(); break;
    case CARD_VELOCITY: card_velocity(power, level()); break;
    case CARD_TOMB:
        entomb(power / 2);
        break;
    case CARD_BANSHEE: mass_enchantment(ench_fear, power, FOE_PLAYER); break;
    case CARD_DAMNATION: card_damnation(level()); break;
    case CARD_SOLITUDE: cast_dispersal(power / 4); break;
    case CARD_WARPWRIGHT: card_warpwright(power, rarity); break;
    case CARD_VITRIOL: case CARD_FLAME: case CARD_FROST: case CARD_HAMMER: case CARD_PAIN:
        return card_damaging_bolt(card, power, level());
    case CARD_VENOM:
        if (coinflip()) {
            dispatch_spell(spell_toxic_radiance, random2(power / 4), false);
            return true;
        }
        return card_damaging_bolt(card, power, level());
    case CARD_TORMENT: torment(-2, you.grid_pos.x, you.grid_pos.y); break;
    case CARD_ELIXIR: card_elixir(power, level()); break;
    case CARD_BATTLELUST: card_battlelust(power, level()); break;
    case CARD_METAMORPHOSIS: card_metamorphosis(power, level()); break;
    case CARD_HELM: card_helm(power, level()); break;
    case CARD_BLADE: card_blade(power, level()); break;
    case CARD_SHADOW: card_shadow(power, level()); break;
    case CARD_HERD: summon_beasts(random2(power / 3)); break;
    case CARD_PENTAGRAM: card_pentagram(power, level()); break;
    case CARD_DANCE: card_dance(level()); break;
    case CARD_SUMMON_MONSTER: card_summon_monster(level()); break;
    case CARD_POTION: card_potion(power, level()); break;
    case CARD_FOCUS: card_focus(); break;
    case CARD_SHUFFLE: card_shuffle(); break;
    case CARD_EXPERIENCE: apply_potion_effect(POT_EXPERIENCE, power / 4); break;
    case CARD_WILD_MAGIC: {
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; this keeps the sequence of random draws the same everywhere.
        const int margin = random2(power);
        miscast_effect(0x4000, 5 + random2(power / 15), margin, 0, "");
        break;
    }
    case CARD_HELIX: card_helix(); break;
    case CARD_MAP: card_map(power); break;
    case CARD_DOWSING: card_dowsing(power, level()); break;
    case CARD_SPADE: dispatch_spell(spell_dig, random2(power / 4), false); break;
    case CARD_TROWEL: card_trowel(level()); break;
    case CARD_MINEFIELD: card_minefield(level()); break;
    case CARD_GENIE: card_genie(); break;
    // Adds to the time left. The sum of two rolls favours the middle: at power 100 it spans 2 to
    // 200, mostly near 100.
    case CARD_BARGAIN: you.duration[DURATION_BARGAIN] += random2(power) + random2(power) + 2; break;
    case CARD_WRATH: divine_retribution(random2(14) + 1); break;
    case CARD_WRAITH:
        drain_experience(false);
        lose_level();
        break;
    case CARD_XOM: xom_acts(random2(power / 10) + 5); break;
    case CARD_FEAST: card_food(12000, "You feel a horrible emptiness."); break;
    case CARD_FAMINE: card_food(500, "You feel rather smug."); break;
    case CARD_CURSE: card_curse(level()); break;
    case CARD_BUGGY: mpr("You have drawn a buggy card!"); break;
    default: break;
    }
    return true;
}

}  // namespace

// Draws one monster in sight, scanning an 18 by 18 window around the player that is clipped to the
// map array. A start of 0 chooses evenly and gives NO_MONSTER only when nobody is seen; a larger
// start leaves that share of the chances to NO_MONSTER.
int random_visible_monster(int start) {
    int count = start;
    int chosen = NO_MONSTER;
    const int x0 = std::max(0, you.grid_pos.x - 9), x1 = std::min(hex_array_size - 1, you.grid_pos.x + 8);
    const int y0 = std::max(0, you.grid_pos.y - 9), y1 = std::min(hex_array_size - 1, you.grid_pos.y + 8);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int slot = current_level.monster_grid[x][y];
            if (slot == NO_MONSTER || !see_grid(x, y))
                continue;
            if (one_chance_in(++count))
                chosen = slot;
        }
    return chosen;
}

void card_swap() {
    const int slot = random_visible_monster(0);
    if (slot == NO_MONSTER) {
        mpr("You spin around.");
        return;
    }
    monsters& monster = current_level.mons[slot];
    const coord_def player_cell = you.grid_pos;
    // Both cells are saved first, since set_position changes what pos() returns.
    const coord_def monster_cell = monster.pos();
    // Neither side is put where it cannot live: a monster that cannot stand on the player's
    // cell stays, and so does the player.
    if (!monster_can_stand_on(monster, current_level.feature_grid(player_cell))) {
        mpr("You spin around.");
        return;
    }
    // The monster leaves its cell and takes the player's before the player moves, so the player
    // arrives on a cell already cleared in the monster grid.
    current_level.monster_grid(monster_cell) = NO_MONSTER;
    monster.set_position(player_cell);
    current_level.monster_grid(player_cell) = static_cast<unsigned char>(slot);
    move_player_to_square(monster_cell.x, monster_cell.y, false, true, true);
}

bool card_effect(int card, int rarity) {
    const int power = card_power(rarity);
    mpr_fmt("You have drawn %s.", card_name(card));
    // A number above CARD_BUGGY is announced but runs no effect, and it counts as done, so it
    // draws no remark from the god.
    const bool done = card > CARD_BUGGY || act(card, power, rarity);
    if (!done && you.religion == GOD_NEMELEX_XOBEH)
        god_speaks(" seems disappointed in you.");
    return done;
}
