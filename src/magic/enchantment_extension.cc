// Extension, which lengthens what runs, and the dispelling that ends it.
#include "magic/self_enchantments.h"

#include <iterator>

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/potion_effects.h"
#include "magic/air_and_ice_spells.h"
#include "magic/duration_sums.h"
#include "magic/earth_spells.h"
#include "magic/foresight_spells.h"
#include "player/magic_contamination.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int flame_ring_cap = 50;
constexpr int transformation_cap = 100;
// A temporary brand this long or longer is not lengthened.
constexpr int longest_extended_brand = 80;

bool runs(int which) { return you.duration[which] > 0; }

// The potion effects that Extension renews; each but slowness costs contamination.
int extend_potion_effects(int power) {
    // Counts haste, might and invisibility; levitation is renewed without adding to it, just like
    // slowness. With all three running this returns 3.
    int contamination = 0;
    if (runs(DURATION_HASTE)) {
        apply_potion_effect(POT_SPEED, power);
        ++contamination;
    }
    if (runs(DURATION_SLOW))
        apply_potion_effect(POT_SLOWING, power);
    if (runs(DURATION_MIGHT)) {
        apply_potion_effect(POT_MIGHT, power);
        ++contamination;
    }
    // Controlled flight has its own renewal in extend_movement_and_resistances, so the potion
    // effect is held back while it runs.
    if (runs(DURATION_LEVITATION) && !runs(DURATION_CONTROLLED_FLIGHT))
        apply_potion_effect(POT_LEVITATION, power);
    if (runs(DURATION_INVISIBLE)) {
        apply_potion_effect(POT_INVISIBILITY, power);
        ++contamination;
    }
    return contamination;
}

// Each spell is cast again only while it still runs, so Extension can't bring back one that has
// ended.
void extend_protections(int power) {
    if (runs(DURATION_ICY_ARMOUR))
        cast_ozocubus_armour(power, true);
    if (runs(DURATION_REPEL_MISSILES))
        cast_repel_missiles(power);
    if (runs(DURATION_REGENERATION))
        cast_regeneration(power);
    if (runs(DURATION_DEFLECT_MISSILES))
        cast_deflect_missiles(power);
}

void extend_flame_ring_and_brand(int power) {
    if (runs(DURATION_FLAME_RING)) {
        // Power 100 draws 0 to 4 more turns, with 50 handed over as the cap.
        add_capped_duration(DURATION_FLAME_RING, random2(power / 20), flame_ring_cap);
        mpr("Your ring of flames roars with new vigour!");
    }
    // A reference, so the sum is written straight back to the player. A brand at 80 goes to
    // between 85 and 92, and is then passed over until it has run down to 80 again.
    int& brand = you.duration[DURATION_WEAPON_BRAND];
    if (brand > 0 && brand <= longest_extended_brand)
        brand += 5 + random2(8);
}

void extend_movement_and_resistances(int power) {
    if (runs(DURATION_SWIFTNESS))
        cast_swiftness(power);
    if (runs(DURATION_INSULATION))
        cast_insulation(power);
    if (runs(DURATION_STONE_MAIL))
        cast_stonemail(power);
    if (runs(DURATION_CONTROLLED_FLIGHT))
        cast_flight(power);
    if (runs(DURATION_TELEPORT_CONTROL))
        cast_teleport_control(power);
    if (runs(DURATION_RESIST_POISON))
        cast_resist_poison(power);
}

void extend_transformation(int power) {
    if (!runs(DURATION_TRANSFORMATION))
        return;
    mpr("Your transformation has been extended.");
    // Power 50 draws 0 to 49 more turns, with 100 handed over as the cap.
    add_capped_duration(DURATION_TRANSFORMATION, random2(power), transformation_cap);
}

// Levitation and flight fall to their last turns; 100 turns or more is a lasting gift and
// stays.
void ground_the_player() {
    // Levitation of 99 becomes 2, while 100 is kept. A value already at 2 or 1 is not touched, so
    // the dispelling can't lengthen it.
    int& levitation = you.duration[DURATION_LEVITATION];
    if (levitation > 2 && levitation < 100)
        levitation = 2;
    int& flight = you.duration[DURATION_CONTROLLED_FLIGHT];
    if (flight > 1 && flight < 100)
        flight = 1;
}

// The durations that dispel_enchantments cuts however long they are. Levitation and controlled
// flight must stay out of this list, or the lasting ones that ground_the_player spares would be
// lost.
constexpr int dispelled_durations[] = {
    DURATION_INVISIBLE,       DURATION_CONFUSED,          DURATION_PARALYSED,      DURATION_SLOW,
    DURATION_HASTE,           DURATION_MIGHT,             DURATION_FLAME_RING,     DURATION_ICY_ARMOUR,
    DURATION_REPEL_MISSILES,  DURATION_REGENERATION,      DURATION_SWIFTNESS,      DURATION_STONE_MAIL,
    DURATION_TELEPORT_CONTROL, DURATION_TRANSFORMATION,   DURATION_DEATH_CHANNEL,  DURATION_DEFLECT_MISSILES,
    DURATION_FOREWARNED,      DURATION_SEE_INVISIBLE,     DURATION_WEAPON_BRAND,   DURATION_SILENCE,
    DURATION_ICY_SHIELD,      DURATION_STONESKIN,         DURATION_BARGAIN,        DURATION_INSULATION,
    DURATION_RESIST_POISON,   DURATION_RESIST_FIRE,       DURATION_RESIST_COLD,    DURATION_SLAYING,
    DURATION_STEALTH,         DURATION_MAGIC_SHIELD,
};
// Adding or dropping an entry stops the build until this count is changed with it.
static_assert(std::size(dispelled_durations) == 30);

// Each running spell cast again at the power: it lengthens itself.
void extend_senses_and_shields(int power) {
    if (you.duration[DURATION_STONESKIN])
        cast_stoneskin(power);
    // The duration is above zero here, so cast_forescry skips its opening message and just adds
    // turns.
    if (you.duration[DURATION_FOREWARNED])
        cast_forescry(power);
    if (you.duration[DURATION_SEE_INVISIBLE])
        cast_see_invisible(power);
    if (you.duration[DURATION_SILENCE])
        cast_silence(power);
    if (you.duration[DURATION_ICY_SHIELD])
        cast_condensation_shield(power);
}

}  // namespace

// The running effects are renewed group by group, and contamination is settled once at the end.
// The base is 0 or 1, so haste, might and invisibility together cost 3 or 4, and a total of 0
// makes no call.
void cast_extension(int power) {
    int contamination = random2(2);
    contamination += extend_potion_effects(power);
    extend_protections(power);
    extend_flame_ring_and_brand(power);
    extend_movement_and_resistances(power);
    extend_transformation(power);
    extend_senses_and_shields(power);
    if (contamination > 0)
        contaminate_player(contamination, false);
}

void dispel_enchantments() {
    ground_the_player();
    // A duration of 0 or 1 is left alone, so nothing is started by mistake. Longer ones drop to 1,
    // not 0, and so still count as running when this returns.
    for (const int which : dispelled_durations)
        if (you.duration[which] > 1)
            you.duration[which] = 1;
    // The negative amount, from -1 to -5, takes contamination off instead of adding it.
    contaminate_player(-(1 + random2(5)), false);
}
