// How much of each attribute comes from items, mutations and forms rather than the body.
#include "player/stat_bonus.h"

#include <algorithm>

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "player/player_equipment.h"
#include "player/stat_modify.h"
#include "player/transformation_type.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Each worn armour piece of an attribute's ego is worth 3.
constexpr int armour_ego_worth = 3;

// Two worn pieces of the ego give 6; the ring and artefact sums are added unscaled.
int item_bonus(int ring, int ego, int property) {
    return armour_ego_worth * count_worn_armour_ego(ego) +
           count_worn_subtype(WORN_RING_PLUSES, ring, true) + sum_artefact_property(property, true);
}

int mut(int m) { return you.mutation[m]; }

int form() { return you.attribute[ATTR_TRANSFORMATION]; }

// A single attribute holds the form, so form bonuses never add up; a form not listed gives 0.
int strength_form_bonus() {
    switch (form()) {
    case TRAN_STATUE: return 2;
    case TRAN_DRAGON: return 10;
    case TRAN_LICH: return 3;
    case TRAN_SERPENT_OF_HELL: return 13;
    case TRAN_BAT: return -5;
    default: return 0;
    }
}

int dexterity_form_bonus() {
    switch (form()) {
    case TRAN_SPIDER: return 5;
    case TRAN_STATUE: return -2;
    case TRAN_AIR: return 8;
    case TRAN_BAT: return 5;
    default: return 0;
    }
}

// Heavy scales stiffen the body: the dexterity lost by level 0 to 3.
struct scale_penalty {
    int mutation;
    // Indexed by mutation level. The entries are totals, not steps: metallic scales at level 2
    // cost 3 in all, not 2 + 3.
    int by_level[4];
};
constexpr scale_penalty scale_penalties[] = {
    {MUT_RIDGED_GREY_SCALES, {0, 1, 1, 2}},
    {MUT_METALLIC_SCALES, {0, 2, 3, 4}},
    {MUT_YELLOW_SCALES, {0, 0, 1, 2}},
    {MUT_KNOBBLY_RED_SCALES, {0, 0, 1, 2}},
};

int scale_dexterity_penalty() {
    int penalty = 0;
    // The cap at 3 keeps a higher level inside by_level; a negative level must not occur.
    for (const scale_penalty& row : scale_penalties)
        penalty += row.by_level[std::min<int>(mut(row.mutation), 3)];
    return penalty;
}

}  // namespace

int strength_bonus() {
    // Worth 5 whatever time is left on it.
    const int might = you.duration[DURATION_MIGHT] ? 5 : 0;
    return might + item_bonus(RING_STRENGTH, SPARM_STRENGTH, ARTP_STRENGTH) + mut(MUT_STRONG) - mut(MUT_WEAK) +
           mut(MUT_STRONG_STIFF) - mut(MUT_FLEXIBLE_WEAK) + strength_form_bonus();
}

// The two paired mutations mirror strength_bonus: MUT_STRONG_STIFF at level 2 gives 2 strength and
// takes 2 dexterity. Black scales and bone plates cost one point per level, so they need no row in
// the table.
int dexterity_bonus() {
    return item_bonus(RING_DEXTERITY, SPARM_DEXTERITY, ARTP_DEXTERITY) + mut(MUT_AGILE) - mut(MUT_CLUMSY) +
           mut(MUT_FLEXIBLE_WEAK) - mut(MUT_STRONG_STIFF) - mut(MUT_THICK_BLACK_SCALES) - mut(MUT_BONE_PLATES) -
           scale_dexterity_penalty() + dexterity_form_bonus();
}

// No form term: transformations leave intelligence alone here.
int intelligence_bonus() {
    return item_bonus(RING_INTELLIGENCE, SPARM_INTELLIGENCE, ARTP_INTELLIGENCE) + mut(MUT_CLEVER) - mut(MUT_DOPEY);
}

int stat_bonus(int stat) {
    switch (stat) {
    case STAT_STRENGTH: return strength_bonus();
    case STAT_DEXTERITY: return dexterity_bonus();
    case STAT_INTELLIGENCE: return intelligence_bonus();
    default:
        mpr_fmt_channel(MSGCH_DANGER, "Bad stat: %d", stat);
        return 0;
    }
}

// Strength 18 with might (5) and dragon form (10) and nothing else gives 3; strength 12 would give
// -3 and is lifted to 1. A number other than the three reads intelligence, and stat_bonus reports
// it and takes off 0.
int base_stat(int stat) {
    const int value = stat == STAT_STRENGTH ? you.strength : stat == STAT_DEXTERITY ? you.dex : you.intel;
    return std::max(value - stat_bonus(stat), 1);
}
