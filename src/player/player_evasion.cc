/*
 * Builds the evasion value in steps whose order matters. A paralysed player gets a short formula
 * and none of the rest. Otherwise body size gives the base, dodging is worked out apart, and
 * armour lowers both. What remains of the dodging is added, then rings, artefacts, spells and
 * forms. The bonus for flying or swimming comes last because it is a share of the total so far.
 */
#include "player/player_evasion.h"

#include <algorithm>
#include <bit>

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/player_armour_weight.h"
#include "player/player_body_size.h"
#include "player/player_equipment.h"
#include "player/transformation_type.h"
#include "world/player.h"

namespace {

// Size 3 is the neutral middle: smallness is positive for smaller bodies and negative for larger
// ones.
struct body_shape {
    int size;
    int torso;
    int smallness;  // 3 - size
};

body_shape current_shape() {
    const int size = player_body_size(0, false);
    return {size, player_body_size(1, false), 3 - size};
}

int repulsion_bonus() {
    const int level = you.mutation[MUT_REPULSION_FIELD];
    // Levels 1, 2 and 3 give 1, 3 and 5.
    return level > 0 ? 2 * level - 1 : 0;
}

// Strength divides; it can reach 0 before the stat death runs.
int strength_divisor() { return std::max<int>(you.strength, 1); }

int dodge_bonus(const body_shape& shape) {
    const int dodging = you.skills[SKILL_DODGING];
    // Dexterity sets the value and the skill caps it. At size 3 with dexterity 18 and Dodging 10
    // this is 187 / 20 = 9, but the cap is 70 / 9 = 7. A smaller body gains twice, through a
    // smaller divisor and a higher cap.
    const int by_dexterity = (you.dex * dodging + 7) / std::max(20 - shape.smallness, 1);
    return std::min(by_dexterity, dodging * (shape.smallness + 7) / 9);
}

constexpr unsigned penalty_slots = 1u << EQ_CLOAK | 1u << EQ_HELMET | 1u << EQ_GLOVES | 1u << EQ_BOOTS | 1u << EQ_SHIELD;

// Only the filled slots are looked at: an empty one adds nothing.
int light_pieces_penalty(const body_shape& shape) {
    int e = 0;
    for (unsigned slots = filled_equipment_slots() & penalty_slots; slots != 0; slots &= slots - 1) {
        const int slot = std::countr_zero(slots);
        const item_record* item = player_equipped_item(slot);
        if (!item || item->item_class != ICLASS_ARMOUR)
            continue;
        int penalty = item_table_property(*item, 1);
        // A large torso offsets the shield's penalty but cannot turn it into a bonus: -3 with
        // torso 5 becomes -1, and -1 becomes 0.
        if (slot == EQ_SHIELD && shape.torso > 3)
            penalty += shape.torso - 3;
        e += std::min(penalty, 0);
    }
    return e;
}

// The body armour's penalty, scaled for very small or very large bodies; 0 without one.
int body_armour_penalty(const body_shape& shape) {
    const item_record* body = player_equipped_item(EQ_BODY_ARMOUR);
    if (!body || body->item_class != ICLASS_ARMOUR)
        return 0;
    int p = std::min(item_table_property(*body, 1), 0);
    // A penalty of -8 grows to -12 at size 1 and shrinks to -4 at size 5. Sizes 2 to 4 keep it as
    // it is.
    if (shape.size < 2 || shape.size > 4)
        p = std::min(p - (shape.size - 3) * p / 4, 0);
    return p;
}

int later_bonuses() {
    int e = you.duration[DURATION_FOREWARNED] > 0 ? 8 : 0;
    if (you.duration[DURATION_STONE_MAIL] > 0)
        e -= 2;
    // True is passed here and below because unidentified items still change the real evasion.
    e += count_worn_subtype(WORN_RING_PLUSES, RING_EVASION, true);
    e += sum_artefact_property(ARTP_EVASION, true);
    e -= 2 * count_worn_ego(EQ_BODY_ARMOUR, SPARM_PONDEROUSNESS);
    e += repulsion_bonus();
    const int form = you.attribute[ATTR_TRANSFORMATION];
    return e + (form == TRAN_STATUE ? -5 : 0) + (form == TRAN_AIR ? 20 : 0);
}

int movement_bonus(int e) {
    // With 30 evasion a flying Kenku gains 6 and a swimming merfolk 7. The limits keep the gain
    // from 1 or 2 up to 9, even when the evasion is negative.
    if (you.species == SPECIES_KENKU && you.flight_mode() == FL_FLY)
        return std::min(std::max(1, e / 5), 9);
    if (you.species == SPECIES_MERFOLK && you.is_swimming())
        return std::min(std::max(2, e / 4), 9);
    return 0;
}

}  // namespace

int player_evasion() {
    const body_shape shape = current_shape();
    if (you.is_paralysed())
        return std::max(shape.smallness + 2 + repulsion_bonus(), 1);
    int e = 10 + 2 * shape.smallness;
    int d = dodge_bonus(shape);
    e += light_pieces_penalty(shape);
    if (player_equipped_item(EQ_BODY_ARMOUR)) {
        const int p = body_armour_penalty(shape);
        // Skill and strength win back at most half the penalty. With p -6 and strength 12, skill
        // 10 gives -4, while skill 20 would give -2 and is held at -3.
        e += std::min(p + you.skills[SKILL_ARMOUR] * you.strength / 60, p / 2);
        // Heavier armour also eats into dodging: p -6 with strength 15 takes off 165 / 15 = 11.
        if (!player_wears_light_armour(false))
            d += (30 * p + 15) / strength_divisor();
    }
    // A negative rest is dropped, so armour can cancel the dodging but not lower evasion through
    // it.
    if (d > 0)
        e += d;
    e += later_bonuses();
    return e + movement_bonus(e);
}
