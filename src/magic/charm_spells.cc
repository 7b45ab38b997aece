/*
 * Lays enchantments and changes of attitude on monsters one cell at a time. Each cast function
 * hands a cell callback to a walker, over all visible squares or one chosen neighbour, and returns
 * what the walker reports. The callback looks up the live monster, drops out with 0 if there is
 * none or it is unsuited or resists, and otherwise changes it and returns 1. Rotting also works on
 * corpses and leaves clouds behind. The callbacks keep no state between cells apart from what they
 * write on the monsters and the level.
 */
#include "magic/charm_spells.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/level_item_rot.h"
#include "items/potion_effects.h"
#include "magic/spell_targeting.h"
#include "magic/stat_loss.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_name.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_type_predicates.h"
#include "names/species.h"
#include "player/stat_modify.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int tameable_types[] = {1,   7,   9,   17,  50,  57,  104, 105, 134, 150, 151, 152, 153,
                                  155, 157, 178, 179, 180, 181, 185, 186, 187, 188, 189, 190};
constexpr int undead_that_rot[] = {13, 25, 37, 38, 47, 51, 60, 156, 311, 356, 362, 363, 373, 374, 375};
// The counts are pinned so that an entry dropped or added by accident stops the build.
static_assert(std::size(tameable_types) == 25);
static_assert(std::size(undead_that_rot) == 15);

constexpr int clever_enough = 3;
constexpr int player_owner = 0;
constexpr int name_the_capitalised = 0;

// Taking the array by reference keeps its length in the type, so one function serves both lists.
// The scan is linear and needs no sorting.
template <std::size_t n>
bool listed(const int (&list)[n], int type) {
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}

void enchant(monsters& monster, int kind, int degree, int source) {
    monster_add_enchantment(monster, monster_enchantment(kind, degree, source, 0));
}

// 1 to 4 by the mean of four rolls of the power.
int rot_degree(int power) {
    // Averaging keeps the extremes rare. Rolls of 30, 40, 20 and 50 have a mean of 35, which
    // passes 19 and 34 and gives degree 3. Degree 4 needs a mean of 50, so a power of 50 or less
    // never reaches it.
    int sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += random2(power);
    const int mean = sum / 4;
    return 1 + (mean > 19) + (mean > 34) + (mean > 49);
}

int rot_if_unresisting(monsters& monster, int power) {
    if (monster_resists_magic(monster, power))
        return 0;
    enchant(monster, ench_rot, rot_degree(power), ench_source_player);
    return 1;
}

// The first corpse in the cell's stack, or NO_ITEM.
int first_corpse_at(int x, int y) {
    // Corpse items of a kind other than CORPSE_BODY are passed over, and the walk goes on down the
    // links.
    for (int i = current_level.item_grid[x][y]; i != NO_ITEM; i = current_level.items[i].link)
        if (current_level.items[i].item_class == ICLASS_CORPSE && current_level.items[i].kind == CORPSE_BODY)
            return i;
    return NO_ITEM;
}

// Power 40 makes p 10, so the cloud gets 3 to 30.
int pestilence_lifetime(int power) {
    const int p = power / 4;
    return 3 + random2(p) + random2(p) + random2(p);
}

// The gargoyles are cut out as a run of type numbers, so a new type numbered between the two ends
// would be left out as well.
bool glamour_can_reach(int type) {
    return monster_type_intelligence(type) >= clever_enough && monster_type_holiness(type) == MH_NATURAL &&
           monster_type_is_humanoid(type) && (type < MONS_GARGOYLE || type > MONS_MOLTEN_GARGOYLE);
}

// The lowered power goes only into the resistance check: 50 becomes 26. Two groups are told by
// their glyph, the boggart by its type.
int glamour_power(int type, int power) {
    const monster_type_record& record = monster_record_or_fallback(type);
    if (record.glyph == 'o' || record.glyph == 'e' || type == MONS_BOGGART)
        return power / 2 + 1;
    return power;
}

// Of six equal rolls, two confuse, two charm, one frightens and one sends to sleep. Sleep is set
// as a behaviour here, with no enchantment to go with it.
void glamour_effect(monsters& monster) {
    switch (random2(6)) {
    case 0: enchant(monster, ench_fear, 0, ench_source_other); break;
    case 1: case 4: enchant(monster, ench_confusion, 0, ench_source_player); break;
    case 2: case 5: enchant(monster, ench_charm, 0, ench_source_other); break;
    default: monster.behaviour = BEH_SLEEP; break;
    }
}

// Printed whether or not the player sees the monster; the name is text, never a format.
void glamour_message(const monsters& monster) {
    std::string text = monster_name(monster, name_the_capitalised, false);
    // Rolled apart from the effect, so the text gives no hint of which one took hold.
    switch (random2(4)) {
    case 0: text += " looks dazed."; break;
    case 1: text += " blinks several times."; break;
    case 2:
        text += " rubs its eye";
        // These two have a single eye, so they keep the singular.
        if (monster.type != MONS_CYCLOPS && monster.type != MONS_POLYPHEMUS)
            text += "s";
        text += ".";
        break;
    default: text += " tilts its head."; break;
    }
    mpr(text);
}

int tame_power(int type, int power) {
    // Half as much again for dogs, so 40 becomes 60. Wargs get it only from a hill orc caster.
    if (type == MONS_HOUND || type == MONS_WAR_DOG || (type == MONS_WARG && you.species == SPECIES_HILL_ORC))
        return power + power / 2;
    return power;
}

bool clever_natural(const monsters& monster) {
    return monster_type_intelligence(monster.type) >= clever_enough && monster.holiness() == MH_NATURAL;
}

}  // namespace

bool monster_type_is_tameable(int type) { return listed(tameable_types, type); }

bool monster_type_rots_as_undead(int type) { return listed(undead_that_rot, type); }

// The unnamed last parameter is there to fit the walker's callback signature, as in the other
// callbacks here.
int rot_living_monster_at(int x, int y, int power, int) {
    monsters* monster = live_monster_at(x, y);
    if (!monster || monster->holiness() != MH_NATURAL)
        return 0;
    return rot_if_unresisting(*monster, power);
}

int rot_undead_monster_at(int x, int y, int power, int) {
    monsters* monster = live_monster_at(x, y);
    if (!monster || monster->holiness() != MH_UNDEAD)
        return 0;
    // The resistance roll comes first, as for the living; untouched kinds then take nothing.
    if (monster_resists_magic(*monster, power) || !monster_type_rots_as_undead(monster->type))
        return 0;
    enchant(*monster, ench_rot, rot_degree(power), ench_source_player);
    return 1;
}

// Takes one corpse per cell and cast, with no resistance roll. The corpse changes first, then the
// cloud is laid on its cell.
int rot_corpse_at(int x, int y, int power, int) {
    const int index = first_corpse_at(x, y);
    if (index == NO_ITEM)
        return 0;
    rot_corpse_to_skeleton(index);
    place_cloud(CLOUD_FOUL_PESTILENCE, x, y, pestilence_lifetime(power), player_owner);
    return 1;
}

int glamour_monster_at(int x, int y, int power, int) {
    monsters* monster = live_monster_at(x, y);
    // The null test stands first, so an empty cell draws no random number. One monster in five
    // escapes before its mind or resistance is looked at.
    if (!monster || one_chance_in(5) || !glamour_can_reach(monster->type))
        return 0;
    if (monster_resists_magic(*monster, glamour_power(monster->type, power)))
        return 0;
    glamour_effect(*monster);
    // A quarter of the successes pass without a word but still count in the result.
    if (!one_chance_in(4))
        glamour_message(*monster);
    return 1;
}

int tame_beast_at(int x, int y, int power, int) {
    monsters* monster = live_monster_at(x, y);
    // Monsters already friendly are left alone, so a cast never lays a charm on an ally.
    if (!monster || !monster_type_is_tameable(monster->type) || monster_is_friendly(*monster))
        return 0;
    const int p = tame_power(monster->type, power);
    if (monster_resists_magic(*monster, p))
        return 0;
    monster_text_message(*monster, " is tamed!");
    // Lasting friendship is rare: at p 100 the second roll is 0 to 9, which makes it about 4.5 in
    // 100, and at p 10 to 19 it cannot happen. Otherwise the beast is charmed by an enchantment.
    // The message is the same for both.
    if (random2(100) < random2(p / 10))
        monster->attitude = ATT_FRIENDLY;
    else
        enchant(*monster, ench_charm, 0, ench_source_other);
    return 1;
}

int englaciate_monster_at(int x, int y, int power, int) {
    monsters* monster = live_monster_at(x, y);
    if (!monster || monster->holiness() != MH_NATURAL || monster_resists_magic(*monster, power))
        return 0;
    // One level of cold resistance gives an even chance to shrug the spell off, even after the
    // magic resistance has failed.
    if (monster_res_cold(*monster) >= 1 && coinflip())
        return 0;
    // Every success below adds ench_wary, so a monster cannot be put to sleep this way again while
    // that lasts.
    if (monster_has_enchantment(*monster, ench_wary))
        return 0;
    monster->behaviour = BEH_SLEEP;
    enchant(*monster, ench_sleep, 0, ench_source_other);
    enchant(*monster, ench_wary, 0, ench_source_other);
    if (monster_type_flag(monster->type, mf_cold_blooded) && coinflip())
        enchant(*monster, ench_slow, 0, ench_source_other);
    return 1;
}

// Power is ignored and there is no magic resistance roll; any resistance to poison protects fully.
int intoxicate_monster_at(int x, int y, int, int) {
    monsters* monster = live_monster_at(x, y);
    if (!monster || !clever_natural(*monster) || monster_res_poison(*monster) >= 1)
        return 0;
    enchant(*monster, ench_confusion, 0, ench_source_player);
    return 1;
}

int charm_snake_at(int x, int y, int power, int) {
    monsters* monster = live_monster_at(x, y);
    if (!monster || monster_is_friendly(*monster) || one_chance_in(4))
        return 0;
    if (monster_record_or_fallback(monster->type).glyph != 'S' || monster_resists_magic(*monster, power))
        return 0;
    // The attitude itself is changed, so no enchantment is left to run out.
    monster->attitude = ATT_FRIENDLY;
    mpr(monster_name(*monster, name_the_capitalised, false) + " sways back and forth.");
    return 1;
}

int cast_rotting(int power) {
    // C++ does not fix the order in which these three walks run, so none of them may depend on
    // another having gone first.
    return apply_to_visible_squares(rot_living_monster_at, power) +
           apply_to_visible_squares(rot_undead_monster_at, power) + apply_to_visible_squares(rot_corpse_at, power);
}

int cast_glamour(int power) { return apply_to_visible_squares(glamour_monster_at, power); }

int cast_tame_beasts(int power) { return apply_to_visible_squares(tame_beast_at, power); }

int cast_metabolic_englaciation(int power) { return apply_to_visible_squares(englaciate_monster_at, power); }

int cast_intoxication(int power) {
    // The strength falls as power grows: 20 at power 0, 15 at 50 and 10 at 100.
    apply_potion_effect(POT_CONFUSION, (100 - power) / 10 + 10);
    // lose_stat is reached only on the one in twenty, for 1 to 3 points, and the message needs it
    // to report a loss.
    if (one_chance_in(20) && lose_stat(STAT_INTELLIGENCE, 1 + random2(3), false))
        mpr("Your head spins!");
    return apply_to_visible_squares(intoxicate_monster_at, power);
}

int cast_charm_snake(int power) { return apply_to_chosen_neighbour(charm_snake_at, power); }
