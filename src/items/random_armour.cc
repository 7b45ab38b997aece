// The rules of random armour: kind, helmet looks, artefacts, make, enchantment, ego, curse
// and look.
#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/random_item.h"
#include "items/random_item_rules.h"

namespace {

void add_plus(item_record& item, int amount) {
    item.plus = static_cast<short>(item.plus + amount);
}

void set_kind(item_record& item, int kind) {
    item.kind = static_cast<unsigned char>(kind);
}

// Relies on the order of the enum: a kind inserted between these two would count as body armour.
bool is_body_armour_kind(int kind) {
    return kind >= ARM_ROBE && kind <= ARM_PLATE_MAIL;
}

bool is_barding(int kind) {
    return kind == ARM_CENTAUR_BARDING || kind == ARM_NAGA_BARDING;
}

bool is_wizard_hat(const item_record& item) {
    return item.kind == ARM_HELMET && helmet_style(item) == THELM_WIZARD_HAT;
}

// Has to run before the make and the ego are rolled, since both read the helmet's style.
void helmet_look(item_record& item) {
    if (item.kind != ARM_HELMET)
        return;
    set_helmet_style(item, THELM_HELMET);
    set_helmet_decoration(item, THELM_DESC_PLAIN);
    // One of the four styles may be the plain helmet again. The decoration is rolled separately,
    // so a helmet can get either, both or neither.
    if (one_chance_in(3))
        set_helmet_style(item, random2(4));
    if (one_chance_in(3))
        set_random_helmet_decoration(item);
}

void random_artefact_armour(item_record& item) {
    hide_to_armour(item);
    make_item_random_artefact(item);
    // Drops whatever plus the artefact maker left, so the rolls below start from 0.
    item.plus = 0;
    if (item.kind == ARM_BOOTS && one_chance_in(10))
        set_kind(item, coinflip() ? ARM_NAGA_BARDING : ARM_CENTAUR_BARDING);
    // The three rolls together range from -7 (0, then less 7) to +6 (3 and 3 again).
    add_plus(item, random2(4));
    if (one_chance_in(5))
        add_plus(item, random2(4));
    if (one_chance_in(6))
        add_plus(item, -random2(8));
    // One in five is cursed outright, and its rolled plus is replaced by one from 0 to -5. Of the
    // others, those that came out negative are cursed two times in three.
    if (one_chance_in(5)) {
        curse_item(item);
        item.plus = static_cast<short>(-random2(6));
    } else if (item.plus < 0 && !one_chance_in(3)) {
        curse_item(item);
    }
}

// True when the armour became an artefact and is finished.
bool try_armour_artefact(item_generation& gen) {
    item_record& item = gen.item;
    // allow_uniques must be exactly 1. The roll passes with (art_level + 1) in 2000 and the coin
    // halves that: level 10 gives art_level 130, so 131 in 4000, a little over 3 in 100.
    if (gen.allow_uniques != 1 || gen.very_low || random2(2000) > gen.art_level || !coinflip())
        return false;
    if (!unrandom_artefacts_barred() && one_chance_in(50)) {
        const int row = choose_unrandom_artefact(ICLASS_ARMOUR, ITEM_ANY);
        // With no fitting row, or when the artefact cannot be made, the code goes on to a random
        // artefact, so the function still returns true.
        if (row >= 0 && make_unrandom_artefact(item, row)) {
            item.quantity = 1;
            return true;
        }
    }
    random_artefact_armour(item);
    return true;
}

struct make_roll {
    int chance;
    unsigned make;
};

// A success does not end the list. Each entry rolls on its own, and set_item_race_bits may be
// called several times, in the order listed.
void apply_make_rolls(item_record& item, std::initializer_list<make_roll> rolls) {
    for (const make_roll& r : rolls)
        if (one_chance_in(r.chance))
            set_item_race_bits(item, r.make);
}

void barding_make(item_record& item) {
    apply_make_rolls(item, {{4, ISFLAG_ORCISH}, {4, ISFLAG_ELVEN}, {6, ISFLAG_DWARVEN}});
}

void random_make_by_kind(item_record& item) {
    switch (item.kind) {
    case ARM_RING_MAIL:
    case ARM_SCALE_MAIL:
    case ARM_CHAIN_MAIL:
        apply_make_rolls(item, {{6, ISFLAG_ELVEN}, {5, ISFLAG_DWARVEN}, {5, ISFLAG_ORCISH}});
        break;
    case ARM_SPLINT_MAIL:
    case ARM_BANDED_MAIL:
    case ARM_PLATE_MAIL: apply_make_rolls(item, {{5, ISFLAG_DWARVEN}, {5, ISFLAG_ORCISH}}); break;
    case ARM_SHIELD:
    case ARM_BUCKLER:
    case ARM_LARGE_SHIELD: apply_make_rolls(item, {{4, ISFLAG_ELVEN}, {3, ISFLAG_DWARVEN}}); break;
    case ARM_CLOAK:
        apply_make_rolls(item, {{4, ISFLAG_ORCISH}, {4, ISFLAG_DWARVEN}, {4, ISFLAG_ELVEN}});
        break;
    case ARM_ROBE: apply_make_rolls(item, {{4, ISFLAG_ELVEN}}); break;
    case ARM_HELMET:
        if (helmet_style(item) == THELM_CAP || helmet_style(item) == THELM_WIZARD_HAT)
            apply_make_rolls(item, {{6, ISFLAG_ELVEN}});
        else
            apply_make_rolls(item, {{8, ISFLAG_ORCISH}, {6, ISFLAG_DWARVEN}});
        break;
    case ARM_GLOVES: apply_make_rolls(item, {{4, ISFLAG_ELVEN}}); break;
    case ARM_BOOTS:
        // Random boots often change kind here: one in four becomes a naga barding, three in
        // sixteen a centaur barding, and nine in sixteen stay boots. Only those that stay get the
        // make rolls.
        if (one_chance_in(4))
            set_kind(item, ARM_NAGA_BARDING);
        else if (one_chance_in(4))
            set_kind(item, ARM_CENTAUR_BARDING);
        else
            barding_make(item);
        break;
    case ARM_CENTAUR_BARDING:
    case ARM_NAGA_BARDING: barding_make(item); break;
    default: break;
    }
}

void set_make(item_generation& gen) {
    item_record& item = gen.item;
    if (gen.race == MAKE_RANDOM && coinflip())
        random_make_by_kind(item);
    // Does nothing for MAKE_RANDOM, so a make rolled above survives.
    set_asked_make(item, gen.race);
    // Only an asked dwarven make can earn this point; one that was merely rolled does not.
    if (gen.race == MAKE_DWARVEN && coinflip())
        add_plus(item, 1);
}

int robe_ego(const item_generation& gen) {
    switch (random2(4)) {
    case 0: return coinflip() ? SPARM_COLD_RESISTANCE : SPARM_FIRE_RESISTANCE;
    case 1: return SPARM_MAGIC_RESISTANCE;
    case 2: return coinflip() ? SPARM_POSITIVE_ENERGY : SPARM_RESISTANCE;
    default: {
        const item_record& item = gen.item;
        // Needs a kind that was not asked for and no ego yet. The roll passes with gen.level + 11
        // in 50, so 21 in 50 at level 10.
        const bool archmagi = gen.kind_random() && !item_is_random_artefact(item)
                              && armour_ego(item) == SPARM_NORMAL && random2(50) <= gen.level + 10;
        return archmagi ? SPARM_ARCHMAGI : SPARM_NORMAL;
    }
    }
}

int shield_ego() {
    // The bounds are running totals. Resistance has 40 in 1000, the next four have 120 each, and
    // protection takes the remaining 480.
    const int u = random2(1000);
    if (u < 40) return SPARM_RESISTANCE;
    if (u < 160) return SPARM_FIRE_RESISTANCE;
    if (u < 280) return SPARM_COLD_RESISTANCE;
    if (u < 400) return SPARM_POISON_RESISTANCE;
    if (u < 520) return SPARM_POSITIVE_ENERGY;
    return SPARM_PROTECTION;
}

int cloak_ego() {
    static constexpr int egos[4] = {SPARM_POISON_RESISTANCE, SPARM_DARKNESS, SPARM_MAGIC_RESISTANCE,
                                    SPARM_PRESERVATION};
    return egos[random2(4)];
}

int helmet_ego(const item_record& item) {
    // A wizard hat ends with magic resistance one time in six, intelligence seven in twelve and
    // see invisible one in four; when the coin fails it uses the common roll below.
    if (is_wizard_hat(item) && coinflip())
        return one_chance_in(3) ? SPARM_MAGIC_RESISTANCE : SPARM_INTELLIGENCE;
    return coinflip() ? SPARM_SEE_INVISIBLE : SPARM_INTELLIGENCE;
}

int footwear_ego(const item_record& item) {
    int v = random2(600);
    // The shift moves bardings to 200 to 799. They cannot get running, and they alone reach the
    // two resistances, one in six each. Boots split evenly between the first three.
    if (is_barding(item.kind))
        v += 200;
    if (v < 200) return SPARM_RUNNING;
    if (v < 400) return SPARM_LEVITATION;
    if (v < 600) return SPARM_STEALTH;
    if (v < 700) return SPARM_COLD_RESISTANCE;
    return SPARM_FIRE_RESISTANCE;
}

int body_ego(item_record& item) {
    // Each later success overwrites the earlier pick, so the last rolls weigh most: poison
    // resistance keeps its full one in five, while positive energy survives only if both rolls
    // after it fail.
    int ego = coinflip() ? SPARM_COLD_RESISTANCE : SPARM_FIRE_RESISTANCE;
    if (one_chance_in(9)) ego = SPARM_POSITIVE_ENERGY;
    if (one_chance_in(5)) ego = SPARM_MAGIC_RESISTANCE;
    if (one_chance_in(5)) ego = SPARM_POISON_RESISTANCE;
    if (item.kind == ARM_PLATE_MAIL && one_chance_in(15)) {
        ego = SPARM_PONDEROUSNESS;
        // This changes the item as well as choosing the ego, so calling body_ego just to look at a
        // result is not free of effects.
        add_plus(item, 3 + random2(4));
    }
    return ego;
}

// NO_EGO: the cloak of a dwarf takes none.
constexpr int no_ego = -1;

int ego_by_kind(const item_generation& gen) {
    item_record& item = gen.item;
    switch (item.kind) {
    case ARM_ROBE: return robe_ego(gen);
    case ARM_SHIELD:
    case ARM_BUCKLER:
    case ARM_LARGE_SHIELD: return shield_ego();
    // Tests the make, so set_make has to come before enchant_armour.
    case ARM_CLOAK: return item_race_bits(item) == ISFLAG_DWARVEN ? no_ego : cloak_ego();
    case ARM_HELMET: return helmet_ego(item);
    case ARM_GLOVES: return coinflip() ? SPARM_DEXTERITY : SPARM_STRENGTH;
    case ARM_BOOTS:
    case ARM_CENTAUR_BARDING:
    case ARM_NAGA_BARDING: return footwear_ego(item);
    default: return body_ego(item);
    }
}

void enchant_armour(item_generation& gen) {
    item_record& item = gen.item;
    // Passes with gen.level + 51 in 250, so 61 in 250 at level 10. Good items and wizard hats
    // always get in.
    if (random2(250) <= gen.level + 50 || gen.good || is_wizard_hat(item)) {
        add_plus(item, random2(3));
        if (is_body_armour_kind(item.kind) && random2(300) <= gen.level_plus_20)
            add_plus(item, random2(3));
        if (random2(350) <= gen.level + 30 && (gen.good || (is_body_armour_kind(item.kind) && coinflip()))) {
            const int ego = ego_by_kind(gen);
            if (ego != no_ego)
                set_item_ego(item, ICLASS_ARMOUR, ego);
        }
    } else if (one_chance_in(12)) {
        // One in twelve of the armour that missed the roll above is cursed, and one in five of
        // those also loses 0 to 2 points.
        curse_item(item);
        if (one_chance_in(5))
            add_plus(item, -random2(3));
        set_item_ego(item, ICLASS_ARMOUR, SPARM_NORMAL);
    }
}

void armour_look(item_record& item) {
    if (item_cosmetic_bits(item) != 0)
        return;
    // An ego always shows in the look. A plus or minus alone shows two times in three, and plain
    // +0 armour gets no look.
    if (armour_ego(item) != SPARM_NORMAL || item_is_random_artefact(item)
        || (item.plus != 0 && !one_chance_in(3))) {
        static constexpr unsigned looks[3] = {ISFLAG_GLOWING, ISFLAG_RUNED, ISFLAG_EMBROIDERED_SHINY};
        set_item_cosmetic_bits(item, looks[random2(3)]);
    }
}

}  // namespace

// Each roll that passes overwrites the kind chosen before it, so the later, rarer tables win. Most
// chances grow with the level: the first test is certain from level 24, where a is 34, and the one
// out of 60 from level 49.
int random_armour_kind(int level) {
    const int a = level + 10;
    int kind = random2(3);
    if (random2(35) <= a) {
        kind = random2(5);
        if (one_chance_in(4))
            kind = ARM_ANIMAL_SKIN;
    }
    if (random2(60) <= a)
        kind = random2(8);
    if (random2(400) <= a && one_chance_in(20))
        kind = ARM_DRAGON_HIDE + random2(7);
    if (random2(500) <= a && one_chance_in(20)) {
        kind = ARM_STEAM_DRAGON_HIDE + random2(11);
        if (kind == ARM_ANIMAL_SKIN && one_chance_in(20))
            kind = ARM_CRYSTAL_PLATE_MAIL;
    }
    // Comes last and ignores the level, so one in five results is from this group whatever was
    // chosen above. Within it, ARM_SHIELD is split again: half become bucklers, a sixth large
    // shields, and a third stay shields.
    if (one_chance_in(5)) {
        kind = ARM_SHIELD + random2(5);
        if (kind == ARM_SHIELD) {
            if (coinflip())
                kind = ARM_BUCKLER;
            else if (one_chance_in(3))
                kind = ARM_LARGE_SHIELD;
        }
    }
    return kind;
}

void make_random_armour(item_generation& gen) {
    item_record& item = gen.item;
    item.quantity = 1;
    item.plus = 0;
    item.plus2 = 0;
    item.special = 0;
    if (gen.kind_random())
        set_kind(item, random_armour_kind(gen.level));
    // Done before the artefact attempt, which may finish the item and return.
    helmet_look(item);
    if (try_armour_artefact(gen))
        return;
    item.plus = 0;
    set_make(gen);
    enchant_armour(gen);
    armour_look(item);
    if (gen.good)
        hide_to_armour(item);
    // Runs last to undo any make or ego the steps above gave to dragon armour, including a hide
    // that hide_to_armour has just converted. The plus is kept.
    if (item.kind >= ARM_DRAGON_HIDE && item.kind <= ARM_SWAMP_DRAGON_ARMOUR) {
        item.flags &= ~IFLAG_RACE_MASK;
        item.special = SPARM_NORMAL;
    }
}
