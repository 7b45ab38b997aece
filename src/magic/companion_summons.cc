/*
 * Brings allies, or sometimes enemies, into being beside the player. Each spell works out a
 * monster type, a degree and a behaviour from its power and passes them to summon_near_player,
 * whose result summon_placed then tests where success matters. Sticks to Snakes also reads the
 * wielded item, which sets the kind and number of snakes and is used up by the number made.
 */
#include "magic/companion_summons.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/pack_items.h"
#include "magic/body_part_words.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int summon_degree = 3;
constexpr int most_butterflies = 16;
constexpr int heavy_stick = 299;


// Rolls up to 9 are jackals and 10 to 14 hounds. Above that the remainder by 7 decides, so a
// higher roll is not always better: 16 gives a war dog, 19 a jackal and 21 a wolf, or one time in
// three a warg for a hill orc.
int canine_type(int roll) {
    if (roll <= 9)
        return MONS_JACKAL;
    if (roll <= 14)
        return MONS_HOUND;
    switch (roll % 7) {
    case 0: return you.species == SPECIES_HILL_ORC && one_chance_in(3) ? MONS_WARG : MONS_WOLF;
    case 1:
    case 2: return MONS_WAR_DOG;
    case 3:
    case 4: return MONS_HOUND;
    default: return MONS_JACKAL;
    }
}

bool is_wooden_weapon(int kind) {
    switch (kind) {
    case WPN_CLUB: case WPN_SPEAR: case WPN_HALBERD: case WPN_BOW: case WPN_GLAIVE: case WPN_QUARTERSTAFF:
    case WPN_SCYTHE: case WPN_GIANT_CLUB: case WPN_GIANT_SPIKED_CLUB: case WPN_ANCUS: case WPN_BLOWGUN:
    case WPN_LONGBOW: return true;
    default: return false;
    }
}

int arrow_snake_type(const item_record& arrows, int power) {
    // Above power 50 a full snake is certain, and from 26 to 50 it is one chance in three.
    // Poisoned arrows get a further 43 in 100 when those fail.
    if (power > 50 || (power > 25 && one_chance_in(3)) ||
        (missile_brand(arrows) == SPMSL_POISONED && random2(100) < 43))
        return MONS_SNAKE;
    return MONS_SMALL_SNAKE;
}

int stick_snake_type(const item_record& stick, int power) {
    // Each later test overwrites the earlier ones, so the order sets the odds. At power 95 the
    // outcome is brown 54 times in 81, yellow 18, black 6 and grey 2, and the type chosen by
    // weight stays just once.
    int type = item_unit_mass(stick) <= heavy_stick ? MONS_SNAKE : MONS_BROWN_SNAKE;
    if (power > 90 && !one_chance_in(3))
        type = MONS_GREY_SNAKE;
    if (power > 70 && !one_chance_in(3))
        type = MONS_BLACK_SNAKE;
    if (power > 40 && !one_chance_in(3))
        type = MONS_YELLOW_SNAKE;
    if (power > 20 && !one_chance_in(3))
        type = MONS_BROWN_SNAKE;
    return type;
}

void feel_slithery() { mpr("Your " + your_hand(true) + " feel slithery!"); }

}  // namespace

void cast_summon_dragon(int power) {
    // Power 6 or less always brings a hostile dragon; at 60 it is one in ten.
    const bool hostile = random2(power) < 6;
    if (!summon_placed(summon_near_player(MONS_DRAGON, summon_degree, hostile ? beh_hostile : beh_friendly, FOE_PLAYER))) {
        mpr("Nothing happens.");
        return;
    }
    mpr(std::string("A dragon appears.") + (hostile ? " It doesn't look very happy." : ""));
}

int cast_call_canine_familiar(int power) {
    const int slot = summon_near_player(canine_type(random2(power)), summon_degree, beh_friendly, you.pet_target);
    // Gives the caller the monster's slot, or -1 when none was placed.
    return summon_placed(slot) ? slot : -1;
}

void cast_summon_butterflies(int power) {
    const int count = std::min(4 + random2(3) + random2(power) / 10, most_butterflies);
    for (int i = 1; i < count; ++i)
        summon_near_player(MONS_BUTTERFLY, summon_degree, beh_friendly, FOE_PLAYER);
}

void cast_sticks_to_snakes(int power) {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot < 0) {
        feel_slithery();
        return;
    }
    const item_record& wielded = you.inventory[slot];
    // With no skill this is always 1; skill 12 gives 1 to 4.
    int count = random2(you.skills[SKILL_TRANSMIGRATION] + 1) / 4 + 1;
    // Degree 4 needs a roll of 20 and degree 5 a roll of 40.
    const int degree = std::min(3 + random2(power) / 20, 5);
    const int behaviour = item_is_cursed(wielded) ? beh_hostile : beh_friendly;
    int made = 0;
    if (wielded.item_class == ICLASS_MISSILE && wielded.kind == MI_ARROW) {
        // No more snakes than arrows in the stack. Only those placed are counted, so an arrow
        // whose snake found no room is kept.
        count = std::min<int>(count, wielded.quantity);
        for (int i = 0; i < count; ++i)
            if (summon_placed(summon_near_player(arrow_snake_type(wielded, power), degree, behaviour, FOE_PLAYER)))
                ++made;
    } else if (wielded.item_class == ICLASS_WEAPON && is_wooden_weapon(wielded.kind)) {
        summon_near_player(stick_snake_type(wielded, power), degree, behaviour, FOE_PLAYER);
        made = 1;
    }
    made = std::min<int>(made, wielded.quantity);
    // Also catches a wielded item that is neither arrows nor wooden, for which nothing was made
    // and nothing is used up.
    if (made <= 0) {
        feel_slithery();
        return;
    }
    // Comes after the last use of wielded, which refers straight into the inventory slot changed
    // here.
    decrease_pack_item_quantity(slot, made);
    mpr(made == 1 ? "You create a snake!" : "You create some snakes!");
}
