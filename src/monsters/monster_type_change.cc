/*
 * Turns a monster into another type in its own slot and cell, giving it new stats but roughly its
 * old share of health. change_monster_type settles on a type, drawing one through random_new_type
 * if asked, and checks it with valid_polymorph_target. After that the order is fixed: the note and
 * the message describe the old shape, the old health and the hold of a net are saved, remake
 * overwrites the stats, and health, items and net are then settled for the new shape. The returned
 * bool tells whether the player was shown something, not whether the type changed.
 */
#include "monsters/monster_type_change.h"

#include <algorithm>
#include <string>

#include "core/branch.h"
#include "core/random.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_habitat_lists.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_setup.h"
#include "monsters/monster_state.h"
#include "monsters/monster_stats.h"
#include "monsters/monster_type_name.h"
#include "monsters/monster_type_predicates.h"
#include "player/net_search.h"
#include "player/player_monster_visibility.h"
#include "records/notes.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int random_draw_limit = 1000;
constexpr int relax_limit = 50;
constexpr int large_body = 6;
// monsters::number before the stats choose it.
constexpr int number_not_chosen = 250;

bool never_a_polymorph_target(int species) {
    switch (species) {
    case MONS_PROGRAM_BUG: case MONS_SHAPESHIFTER: case MONS_GLOWING_SHAPESHIFTER:
    case MONS_SMALL_SIMULACRUM: case MONS_LARGE_SIMULACRUM: case MONS_SMALL_ZOMBIE: case MONS_LARGE_ZOMBIE:
    case MONS_PLAYER_GHOST: case MONS_PANDEMONIUM_LORD: case MONS_ROYAL_JELLY: case MONS_ORB_GUARDIAN:
        return true;
    default:
        // Both tests cover runs of the type numbering, so a type inserted between the end points
        // is refused as well.
        return (species >= MONS_ORANGE_CRYSTAL_STATUE && species <= MONS_ICE_STATUE) ||
               (species >= MONS_GERYON && species <= MONS_ERESHKIGAL);
    }
}

// Draconians other than the plain one are turned down 9 times in 10 outside BRANCH_VAV. As this
// draws, valid_polymorph_target can answer the same question differently when asked twice.
bool draconian_refused(int species) {
    return monster_type_genus(species) == MONS_DRACONIAN && species != MONS_DRACONIAN &&
           you.branch != BRANCH_VAV && !one_chance_in(10);
}

int cell_feature(const monsters& monster) { return static_cast<int>(current_level.feature_grid(monster.pos())); }

bool perceived_in_view(const monsters& monster) {
    return see_grid(monster.pos()) && player_monster_visible(monster);
}

// A random type for the cell; the window widens now and then, and after 1000 refusals the next
// candidate is taken as it comes. 250 when the monster only shudders; shown tells whether that
// was seen.
int random_new_type(monsters& monster, int window, bool& shown) {
    int relax = 1;
    for (int tries = 0;; ++tries) {
        const int candidate = monster_type_species(random_monster_for_square(monster.x, monster.y));
        // About one try in 200 widens the window, so 1000 tries widen it some five times; the
        // limit on tries nearly always ends the search before relax passes 50.
        if (one_chance_in(200))
            ++relax;
        if (relax > relax_limit) {
            shown = monster_text_message(monster, " shudders.");
            // Doubles as the sign for no change, which change_monster_type tests for before going
            // on.
            return MONS_PROGRAM_BUG;
        }
        // The try limit is tested first, so a late candidate is returned without either check.
        // change_monster_type validates it again, but its hit dice are not looked at.
        if (tries >= random_draw_limit ||
            (valid_polymorph_target(monster, candidate) &&
             !polymorph_hit_dice_mismatch(window, monster.hit_dice, monster_type_hit_dice(candidate), relax)))
            return candidate;
    }
}

// Asked before the change: the monster still has its old type, which is why the new one is passed
// separately.
bool unseen_shape(const monsters& monster, int new_type) {
    return (monster_type_flag(new_type, mf_invisible) || monster_has_enchantment(monster, ench_invisible)) &&
           !player_sees_invisible();
}

// The wording goes by the shifter enchantments first, so a shapeshifter becoming a lump still
// "changes into" it, while any other monster "degenerates into" one.
bool announce_change(const monsters& monster, int new_type) {
    std::string text = monster_has_enchantment_in_range(monster, ench_glowing_shapeshifter, ench_shapeshifter)
                           ? " changes into "
                       : new_type == MONS_PULSATING_LUMP ? " degenerates into "
                                                         : " evaporates and reforms as ";
    if (unseen_shape(monster, new_type))
        text += "something you cannot see!";
    else
        text += monster_type_name(new_type, 3) + (new_type == MONS_PULSATING_LUMP ? " of flesh!" : "!");
    return monster_text_message(monster, text);
}

// Has to run before remake, as it records the type and name the monster is about to lose.
void note_change(const monsters& monster) {
    if ((monster.flags & MF_INTERESTING) && perceived_in_view(monster))
        record_note(note_record(nk_monster_changed, monster.type, 0, monster.name(2).c_str()));
}

// New stats for the type; summoning and shapeshifting survive the change.
void remake(monsters& monster, int new_type) {
    // Copies are taken before init_monster_stats sets the monster up afresh.
    const monster_enchantment abjuration = monster_get_enchantment(monster, ench_abjuration, 0);
    const monster_enchantment shifter = monster_get_enchantment(monster, ench_glowing_shapeshifter, ench_shapeshifter);
    // init_monster_stats is handed only the monster, so the new type and the marker in number have
    // to be in place before the call.
    monster.type = new_type;
    monster.number = number_not_chosen;
    init_monster_stats(monster);
    // Assigned straight into the map, which puts each record back just as it was saved. A kind of
    // ench_none means the monster had no such enchantment.
    for (const monster_enchantment& kept : {abjuration, shifter})
        if (kept.kind != ench_none)
            monster.enchantments[kept.kind] = kept;
    if (monster_type_flag(new_type, mf_invisible))
        monster_add_enchantment(monster, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
}

// Draining can leave the old maximum at 0 or below; it then counts as 1.
void keep_health_share(monsters& monster, int old_hit_points, int old_maximum) {
    // A percentage rounded down, computed in long long so that the product cannot overflow. With
    // 10 of 40 hit points the share is 25; a new maximum of 60 then gives 15 plus a roll of 0 to
    // 59, capped at 60.
    const long long share = static_cast<long long>(old_hit_points) * 100 / std::max(old_maximum, 1);
    const int maximum = monster.max_hit_points;
    const long long kept = maximum * share / 100 + random2(maximum);
    monster.hit_points = static_cast<int>(std::min<long long>(kept, maximum));
    // Gives 67 to 72, below the 80 that monster_take_turn asks for an action, so the new shape has
    // to gain energy before it acts again.
    monster.energy = 67 + random2(6);
}

void net_after_change(monsters& monster) {
    const int net = find_net_at(monster.x, monster.y, true);
    if (monster.body_size(0, false) >= large_body) {
        // The hold is known from the enchantment alone, so there may be no net item in the cell.
        // When there is one it is destroyed whether or not the player sees it.
        if (net != NO_ITEM)
            destroy_level_item(net, false);
        if (!see_grid(monster.pos()))
            return;
        if (player_monster_visible(monster))
            mpr("The net rips apart, and " + monster.name(1) + " comes free!");
        else
            mpr("All of a sudden the net rips apart!");
        return;
    }
    const bool insubstantial = monster_type_is_insubstantial(monster.type);
    if (insubstantial || monster.type == MONS_OOZE || monster.type == MONS_PULSATING_LUMP) {
        // The net is left lying, only no longer fixed in place.
        if (net != NO_ITEM)
            clear_net_stationary(current_level.items[net]);
        monster_text_message(monster, insubstantial ? " drifts right through the net!" : " oozes right through the net!");
        return;
    }
    // remake carries over just the abjuration and shifter enchantments, so a shape that can
    // neither rip the net nor slip through it has to be marked as held again.
    monster_add_enchantment(monster, monster_enchantment(ench_held, 0, ench_source_other, 0));
}

}  // namespace

bool valid_polymorph_target(const monsters& monster, int new_type) {
    // Screened first, so the species and property lookups below never receive an invalid type.
    if (invalid_monster_type(new_type))
        return false;
    const int species = monster_type_species(new_type);
    if (draconian_refused(species))
        return false;
    // Compares species, so another variant of the monster's present species is refused too. The
    // last test keeps the new shape from landing on terrain it cannot stand on, as the monster
    // does not move.
    return monster_type_holiness(species) == monster_holiness(monster) && !monster_type_flag(species, mf_inanimate) &&
           species != monster_type_species(monster.type) && !never_a_polymorph_target(species) &&
           monster_type_can_stand_on(species, cell_feature(monster), monster_type_flight_mode(species), false);
}

// True means the candidate does not fit. For old hit dice 10 and relax 2, kind 0 accepts 9 to 10,
// kind 1 accepts 10 to 12, and any other kind 8 to 13.
bool polymorph_hit_dice_mismatch(int kind, int old_hit_dice, int new_hit_dice, int relax) {
    const int o = old_hit_dice;
    int low = o - relax;
    int high = o + (3 * relax) / 2;
    if (kind == 0) {
        low = o - relax / 2;
        high = o + (3 * relax) / 2 - 3;
    } else if (kind == 1) {
        low = o + 2 - relax;
        high = o + relax;
    }
    return new_hit_dice < low || new_hit_dice > high;
}

bool change_monster_type(monsters& monster, int new_type, int hit_dice_window) {
    // hit_dice_window matters only here; a type named by the caller is never measured against the
    // old hit dice.
    if (new_type == RANDOM_MONSTER) {
        bool shuddered = false;
        new_type = random_new_type(monster, hit_dice_window, shuddered);
        if (new_type == MONS_PROGRAM_BUG)
            return shuddered;
    }
    if (!valid_polymorph_target(monster, new_type))
        return monster_text_message(monster, " looks momentarily different.");
    note_change(monster);
    bool shown = announce_change(monster, new_type);
    // Saved now because remake replaces the hit points, the maximum and the enchantments.
    const int old_hit_points = monster.hit_points;
    const int old_maximum = monster.max_hit_points;
    const bool was_held = monster_has_enchantment(monster, ench_held);
    remake(monster, new_type);
    // Covers a monster whose change went unseen but whose new shape the player can see.
    if (!shown && perceived_in_view(monster)) {
        mpr(monster.name(2) + " appears out of thin air!");
        shown = true;
    }
    keep_health_share(monster, old_hit_points, old_maximum);
    monster_drop_items(monster, false);
    mark_monster_noteworthy(monster, monster_is_friendly(monster) ? beh_friendly : beh_hostile);
    if (perceived_in_view(monster))
        mark_monster_seen(monster);
    if (was_held)
        net_after_change(monster);
    return shown;
}
