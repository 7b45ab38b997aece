// The kind and property rules of random items of every class but weapons, missiles and armour.
#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/random_item.h"
#include "items/random_item_rules.h"
#include "magic/book_rarity.h"
#include "world/monster_species.h"
#include "monsters/monster_type_weight.h"

namespace {

// Loops that redraw until a kind is acceptable end after this many draws.
constexpr int redraw_limit = 10000;
// Used when none of the thousand draws in chunk_monster_type lands on a species with a positive
// weight, so a chunk still gets a monster type.
constexpr int chunk_fallback_rat = MONS_RAT;

// The kind field holds one byte, so a kind has to lie between 0 and 255; anything larger would
// wrap around to another kind.
void set_kind(item_record& item, int kind) {
    item.kind = static_cast<unsigned char>(kind);
}

void set_quantity(item_record& item, int quantity) {
    item.quantity = static_cast<short>(quantity);
}

// The food table by r out of 1000, highest threshold first.
int food_kind_from_roll(int r) {
    // The first row whose threshold r reaches wins, so the rows must stay in descending order. A
    // kind's chance is the gap up to the row above it: bread takes 450 to 749, which is 300 in
    // 1000.
    static constexpr struct {
        int at_least;
        int kind;
    } rows[] = {
        {750, FOOD_MEAT_RATION}, {450, FOOD_BREAD_RATION}, {350, FOOD_PEAR},   {250, FOOD_APPLE},
        {150, FOOD_CHOKO},       {140, FOOD_CHEESE},       {130, FOOD_PIZZA},  {120, FOOD_SNOZZCUMBER},
        {110, FOOD_APRICOT},     {100, FOOD_ORANGE},       {90, FOOD_BANANA},  {80, FOOD_STRAWBERRY},
        {70, FOOD_RAMBUTAN},     {60, FOOD_LEMON},         {50, FOOD_GRAPE},   {40, FOOD_SULTANA},
        {30, FOOD_LYCHEE},       {20, FOOD_BEEF_JERKY},    {10, FOOD_SAUSAGE}, {5, FOOD_HONEYCOMB},
    };
    for (const auto& row : rows)
        if (r >= row.at_least)
            return row.kind;
    // Only r from 0 to 4 gets past the last row, so this kind has 5 chances in 1000.
    return FOOD_ROYAL_JELLY;
}

// Draws any monster, reduces it to its species and accepts the first species with a positive
// weight. The count of draws is limited so that a run of weightless species cannot hold the loop
// for ever.
int chunk_monster_type() {
    for (int t = 0; t < 1000; ++t) {
        const int type = monster_type_species(random2(NUM_MONSTERS));
        if (monster_type_weight(type) > 0)
            return type;
    }
    return chunk_fallback_rat;
}

// The scroll table by r out of 920; t gates the deep kinds.
int scroll_kind_from_roll(int r, int t, int level) {
    // Each line takes the rolls from its threshold up to the one before, so the order of the tests
    // matters. Here r runs from 752 to 919, or 168 chances in 920.
    if (r >= 752) return SCR_IDENTIFY;
    if (r >= 630) return SCR_REMOVE_CURSE;
    if (r >= 555) return SCR_TELEPORTATION;
    if (r >= 495) return SCR_DETECT_CURSE;
    if (r >= 465) return SCR_FEAR;
    if (r >= 435) return SCR_NOISE;
    if (r >= 405) return SCR_MAGIC_MAPPING;
    if (r >= 375) return SCR_FORGETFULNESS;
    if (r >= 345) return SCR_RANDOM_USELESSNESS;
    if (r >= 315) return SCR_CURSE_WEAPON;
    if (r >= 285) return SCR_CURSE_ARMOUR;
    if (r >= 255) return SCR_RECHARGING;
    if (r >= 225) return SCR_BLINKING;
    if (r >= 195) return SCR_PAPER;
    if (r >= 165) return SCR_ENCHANT_ARMOUR;
    if (r >= 135) return SCR_ENCHANT_WEAPON_I;
    if (r >= 105) return SCR_ENCHANT_WEAPON_II;
    // This gate looks at the level itself, so immolation is certain for these rolls from level 4
    // on and impossible above it. The lines below test the random t instead.
    if (r >= 75) return level >= 4 ? SCR_IMMOLATION : SCR_TELEPORTATION;
    // The caller draws t from 0 to the level, so below level 4 the gate stays shut. At level 4 it
    // opens once in five, and at level 9 six times in ten.
    if (r >= 60) return t >= 4 ? SCR_ACQUIREMENT : SCR_TELEPORTATION;
    if (r >= 45) return t >= 4 ? SCR_SUMMONING : SCR_DETECT_CURSE;
    if (r >= 30) return t >= 4 ? SCR_ENCHANT_WEAPON_III : SCR_TELEPORTATION;
    // With t at most the level, torment needs level 7 or deeper, where it passes one time in
    // eight. A failed gate yields a harmless common kind, not a redraw.
    if (r >= 15) return t >= 7 ? SCR_TORMENT : SCR_DETECT_CURSE;
    return t >= 7 ? SCR_VORPALISE_WEAPON : SCR_TELEPORTATION;
}

bool is_rare_ring(int kind) {
    return kind == RING_INVISIBILITY || kind == RING_REGENERATION || kind == RING_TELEPORT_CONTROL
           || kind == RING_SLAYING;
}

bool ring_takes_plus(int kind) {
    return kind == RING_PROTECTION || kind == RING_STRENGTH || kind == RING_SLAYING || kind == RING_EVASION
           || kind == RING_DEXTERITY || kind == RING_INTELLIGENCE;
}

// 1 + (1 in 3: random2(3), else random2avg(6, 2)).
int ring_bonus() {
    // The one-in-three branch gives a bonus of 1 to 3; the other branch can go higher.
    const int extra = one_chance_in(3) ? random2(3) : random2avg(6, 2);
    return 1 + extra;
}

// Returns true only when the item has been finished as an artefact. On false the caller goes on to
// make ordinary jewellery in the same record.
bool try_unrandom_jewellery(item_generation& gen) {
    if (gen.allow_uniques == 0 || gen.very_low || unrandom_artefacts_barred())
        return false;
    // With art_level 130 the first test lets through 0 to 130, or 131 draws in 2000, and the
    // second keeps one in 20 of those.
    if (random2(2000) > gen.art_level || !one_chance_in(20))
        return false;
    // A negative row means that no artefact was available. The choice is made among all jewellery,
    // whatever kind the caller asked for.
    const int row = choose_unrandom_artefact(ICLASS_JEWELLERY, ITEM_ANY);
    if (row < 0 || !make_unrandom_artefact(gen.item, row))
        return false;
    set_quantity(gen.item, 1);
    return true;
}

// Expects plus and plus2 to be zero already, because kinds without a bonus, amulets among them,
// pass through untouched.
void enchant_ring(item_record& item) {
    if (ring_takes_plus(item.kind)) {
        if (one_chance_in(5)) {
            curse_item(item);
            // A cursed ring starts at -2 or -3, and one in three loses up to 3 more, so -6 is the
            // lowest.
            item.plus = static_cast<short>(coinflip() ? -2 : -3);
            if (one_chance_in(3))
                item.plus = static_cast<short>(item.plus - random2(4));
        } else {
            item.plus = static_cast<short>(ring_bonus());
        }
    }
    if (item.kind != RING_SLAYING)
        return;
    // Nineteen in 20 cursed slaying rings get a negative plus2 as well. The remaining one goes on
    // to a positive plus2 beside its negative plus.
    if (item_is_cursed(item) && !one_chance_in(20)) {
        item.plus2 = static_cast<short>(-(1 + random2avg(6, 2)));
        return;
    }
    item.plus2 = static_cast<short>(ring_bonus());
    // Nine in 25 of the slaying rings that get here put everything into plus2. The curse goes
    // because the negative plus that came with it is wiped: a cursed ring with plus -3 and plus2 4
    // ends uncursed with 0 and 6.
    if (random2(25) <= 8) {
        uncurse_item(item);
        item.plus = 0;
        item.plus2 = static_cast<short>(item.plus2 + 2);
    }
}

// Each roll that succeeds overwrites the kind chosen before it, so the later lines have the
// stronger say. Porridge keeps its full one in 30, while speed and might remain only when all five
// rolls fail.
void potion_speed_or_might(item_record& item) {
    set_kind(item, coinflip() ? POT_SPEED : POT_MIGHT);
    if (one_chance_in(10)) set_kind(item, POT_BERSERK_RAGE);
    if (one_chance_in(5)) set_kind(item, POT_INVISIBILITY);
    if (one_chance_in(6)) set_kind(item, POT_LEVITATION);
    if (one_chance_in(8)) set_kind(item, POT_RESISTANCE);
    if (one_chance_in(30)) set_kind(item, POT_PORRIDGE);
}

void potion_gain(item_record& item) {
    // Relies on the three gain potions having consecutive kinds, starting at POT_GAIN_STRENGTH.
    set_kind(item, POT_GAIN_STRENGTH + random2(3));
    if (one_chance_in(10)) set_kind(item, POT_EXPERIENCE);
    if (one_chance_in(10)) set_kind(item, POT_MAGIC);
    // The test is negated: seven times in eight the result becomes restore abilities, whatever was
    // picked above.
    if (!one_chance_in(8)) set_kind(item, POT_RESTORE_ABILITIES);
    // Undoes any larger stack that make_random_potion rolled earlier.
    set_quantity(item, 1);
}

// A roll of 1 falls to the default case. The level holds back the harsher kinds: poison needs
// level 1, mutation 7 and strong poison 11, and slowing mostly stands in for them.
void potion_bad(item_record& item, int level) {
    switch (random2(6)) {
    case 2: set_kind(item, POT_PARALYSIS); break;
    case 3: set_kind(item, POT_CONFUSION); break;
    case 0:
    case 4:
        if (level <= 0) {
            set_kind(item, POT_SLOWING);
            break;
        }
        set_kind(item, POT_POISON);
        if (level >= 11 && one_chance_in(4))
            set_kind(item, POT_STRONG_POISON);
        break;
    case 5: set_kind(item, level >= 7 ? POT_MUTATION : POT_SLOWING); break;
    default: set_kind(item, POT_SLOWING); break;
    }
    // These two rolls ignore the level and replace whatever the switch chose.
    if (one_chance_in(8)) set_kind(item, POT_DEGENERATION);
    if (one_chance_in(1000)) set_kind(item, POT_DECAY);
}

void potion_healing(item_record& item) {
    set_kind(item, one_chance_in(3) ? POT_HEAL_WOUNDS : POT_HEALING);
    if (one_chance_in(20)) set_kind(item, POT_CURE_MUTATION);
}

// Destruction and manuals are left out here because make_random_book gives them their own chances
// afterwards. A rarity of 100 bars a book from random choice altogether.
bool book_unwanted(int kind) {
    return kind == BOOK_DESTRUCTION || kind == BOOK_MANUAL || book_rarity(kind) == 100;
}

int draw_book_kind(int level) {
    int kind = BOOK_MINOR_MAGIC_I;
    for (int t = 0; t < redraw_limit; ++t) {
        kind = random2(NUM_BOOK_KINDS);
        if (!book_unwanted(kind)) {
            if (one_chance_in(10))
                kind = coinflip() ? BOOK_WIZARDRY : BOOK_POWER;
            // BOOK_DESTRUCTION serves as a reject mark here, which the second book_unwanted test
            // turns into another draw. At level 4 the left side runs from 1 to 5, so a book of
            // rarity 5 passes one time in five; one draw in 100 skips the test.
            if (!one_chance_in(100) && random2(level + 1) + 1 < book_rarity(kind))
                kind = BOOK_DESTRUCTION;
        }
        if (!book_unwanted(kind))
            return kind;
    }
    return BOOK_MINOR_MAGIC_I;
}

// A quarter of the results lie between 25 and 39 and the rest between 0 and 18, except that 3 is
// never returned and becomes 19.
int manual_skill() {
    const int skill = one_chance_in(4) ? 25 + random2(15) : random2(19);
    return skill == 3 ? 19 : skill;
}

// Not a pure test: for a deck it makes a random draw, so two calls with the same kind can
// disagree. Four in five of the decks in the range are turned down, and the range needs their
// kinds to be consecutive.
bool misc_kind_unwanted(int kind) {
    if (kind == MISC_RUNE_OF_ZOT || kind == MISC_HORN_OF_GERYON || kind == MISC_DECK_OF_PUNISHMENT)
        return true;
    return kind >= MISC_DECK_OF_ESCAPE && kind <= MISC_DECK_OF_WONDERS && !one_chance_in(5);
}

int draw_misc_kind() {
    int kind = MISC_BOTTLED_EFREET;
    for (int t = 0; t < redraw_limit; ++t) {
        kind = random2(NUM_MISCELLANY);
        if (!misc_kind_unwanted(kind))
            break;
    }
    // Nineteen in 20 caskets turn into a box of beasts, which makes the box commoner than an even
    // draw would.
    if (kind == MISC_EMPTY_EBONY_CASKET && !one_chance_in(20))
        kind = MISC_BOX_OF_BEASTS;
    return kind;
}

}  // namespace

void make_random_wand(item_generation& gen) {
    item_record& item = gen.item;
    if (gen.kind_random()) {
        int kind = random2(NUM_WANDS);
        const bool redraw = kind == WAND_INVISIBILITY || kind == WAND_HASTING || kind == WAND_HEALING
                            || ((kind == WAND_FIREBALL || kind == WAND_TELEPORTATION) && coinflip());
        // There is just one redraw and its result stands, so the listed wands become rarer but are
        // not ruled out.
        if (redraw)
            kind = random2(NUM_WANDS);
        set_kind(item, kind);
    }
    // The bound for plus depends on the final kind, so it is chosen after the draw and applies
    // equally to a kind that was asked for.
    int most = 16;
    if (item.kind == WAND_HASTING || item.kind == WAND_HEALING || item.kind == WAND_INVISIBILITY)
        most = 8;
    else if (item.kind == WAND_FLAME || item.kind == WAND_FROST || item.kind == WAND_MAGIC_DARTS
             || item.kind == WAND_RANDOM_EFFECTS)
        most = 28;
    item.plus = static_cast<short>(random2avg(most, 3));
    item.plus2 = 0;
    set_quantity(item, 1);
}

void make_random_food(item_generation& gen) {
    item_record& item = gen.item;
    if (gen.kind_random())
        set_kind(item, food_kind_from_roll(random2(1000)));
    // A chunk keeps the monster it came from in plus, and special gets a multiple of ten from 100
    // to 200. The table never yields a chunk, so this serves callers who ask for one.
    if (item.kind == FOOD_CHUNK) {
        item.plus = static_cast<short>(chunk_monster_type());
        item.special = random2(11) * 10 + 100;
    }
    // The asked quantity replaces the random one entirely, even for rations.
    if (gen.allow_uniques >= 2) {
        set_quantity(item, gen.allow_uniques);
        return;
    }
    int quantity = 1;
    if (item.kind != FOOD_MEAT_RATION && item.kind != FOOD_BREAD_RATION) {
        if (one_chance_in(80))
            quantity += random2(3);
        // These small fruits come in bunches of at least 4: the starting 1 and the fixed 3, plus
        // the average.
        if (item.kind == FOOD_STRAWBERRY || item.kind == FOOD_GRAPE || item.kind == FOOD_SULTANA)
            quantity += random2avg(15, 2) + 3;
    }
    set_quantity(item, quantity);
}

void make_random_scroll(item_generation& gen) {
    item_record& item = gen.item;
    if (gen.kind_random()) {
        // t must be drawn from level + 1 so that it can reach the level itself; at level 0 it is
        // simply 0.
        const int t = random2(gen.level + 1);
        const int r = random2(920);
        set_kind(item, scroll_kind_from_roll(r, t, gen.level));
    }
    const int w = random2(48);
    const bool single = item.kind == SCR_VORPALISE_WEAPON || item.kind == SCR_ENCHANT_WEAPON_III
                        || item.kind == SCR_ACQUIREMENT || item.kind == SCR_TORMENT;
    // A w of 0 gives two scrolls and a w of 1 three; the other 46 values give one. The four strong
    // kinds stay single whatever w is.
    set_quantity(item, w > 1 || single ? 1 : (w == 1 ? 3 : 2));
    item.plus = 0;
}

void make_random_jewellery(item_generation& gen) {
    item_record& item = gen.item;
    if (try_unrandom_jewellery(gen))
        return;
    if (gen.kind_random()) {
        set_kind(item, one_chance_in(4) ? random_amulet_kind() : random_ring_kind_weighted());
        // Two in three rare rings are drawn again evenly from all rings, on top of the weighting
        // already applied. The second draw may still give a rare one.
        if (is_rare_ring(item.kind) && !one_chance_in(3))
            set_kind(item, random2(NUM_RINGS));
    }
    set_quantity(item, 1);
    // Cleared before enchant_ring, which writes these fields only for some kinds.
    item.plus = 0;
    item.plus2 = 0;
    enchant_ring(item);
    // Only an allow_uniques of exactly 1 opens this path. It returns before the curse roll below,
    // so that roll never touches an artefact.
    if (gen.allow_uniques == 1 && !gen.very_low && random2(2000) <= gen.art_level && coinflip()) {
        make_item_random_artefact(item);
        return;
    }
    if (item.kind == RING_HUNGER || item.kind == RING_TELEPORTATION || one_chance_in(50))
        curse_item(item);
}

void make_random_potion(item_generation& gen) {
    item_record& item = gen.item;
    int quantity = 1;
    if (one_chance_in(18))
        ++quantity;
    if (one_chance_in(25))
        ++quantity;
    // Stored before the kind is chosen, because potion_gain must be able to cut the stack back to
    // one.
    set_quantity(item, quantity);
    if (gen.kind_random()) {
        // Of the nine values, two go to speed or might, one to gain, two to bad potions and the
        // other four, 0, 1, 2 and 8, to healing.
        const int p = random2(9);
        if (p == 3 || p == 4)
            potion_speed_or_might(item);
        else if (p == 5)
            potion_gain(item);
        else if (p == 6 || p == 7)
            potion_bad(item, gen.level);
        else
            potion_healing(item);
    }
    item.plus = 0;
}

void make_random_book(item_generation& gen) {
    item_record& item = gen.item;
    int kind = draw_book_kind(gen.level);
    item.special = random2(5);
    // special holds a units part of 0 to 4 and, one time in ten, a tens part of up to 70, so 74 is
    // the highest.
    if (one_chance_in(10))
        item.special += random2(8) * 10;
    // The drawn kind is dropped when the caller asked for one.
    if (!gen.kind_random())
        kind = gen.kind_asked;
    set_quantity(item, 1);
    if (gen.kind_asked == BOOK_DESTRUCTION
        || (gen.kind_random() && gen.level > 10 && random2(7000) <= gen.level_plus_20))
        kind = BOOK_DESTRUCTION;
    // Tested after destruction, so a random book that passes both becomes a manual. plus carries
    // the manual's skill, also when a manual was asked for.
    if (gen.kind_asked == BOOK_MANUAL
        || (gen.kind_random() && gen.level >= 7 && random2(4000) <= gen.level_plus_20)) {
        kind = BOOK_MANUAL;
        item.plus = static_cast<short>(manual_skill());
    }
    set_kind(item, kind);
}

void make_random_staff(item_generation& gen) {
    item_record& item = gen.item;
    if (gen.kind_random()) {
        int kind = random2(13);
        if (one_chance_in(10))
            kind = random_rod_kind();
        if ((kind == STAFF_ENERGY || kind == STAFF_CHANNELING) && one_chance_in(4))
            kind = coinflip() ? STAFF_WIZARDRY : STAFF_POWER;
        set_kind(item, kind);
    }
    // Needs the final kind. It may be called for any staff, as it reports false for one that is no
    // rod, and that answer is not needed here.
    make_rod_charges(item);
    item.special = random2(10);
    set_quantity(item, 1);
}

void make_random_orb(item_generation& gen) {
    set_quantity(gen.item, 1);
    if (gen.kind_random())
        set_kind(gen.item, ORB_ZOT);
    // Records the orb as existing, for an asked kind as well as a random one.
    set_fixed_artefact_status(ICLASS_ORB, gen.item.kind, UNIQ_EXISTS);
}

void make_random_misc(item_generation& gen) {
    item_record& item = gen.item;
    if (gen.kind_random())
        set_kind(item, draw_misc_kind());
    // Gives plus a value from 4 to 13.
    if (item.kind >= MISC_DECK_OF_ESCAPE && item.kind <= MISC_DECK_OF_DEFENSE)
        item.plus = static_cast<short>(4 + random2(10));
    if (item.kind == MISC_RUNE_OF_ZOT)
        item.plus = static_cast<short>(gen.race);
    set_quantity(item, 1);
}

void make_random_gold(item_generation& gen) {
    item_record& item = gen.item;
    item.item_class = ICLASS_GOLD;
    int quantity = 0;
    if (gen.good) {
        quantity = 150 + random2(150);
        // The nested draws lean strongly towards small sums, though up to 1997 can be added.
        quantity += random2(random2(random2(2000)));
    } else {
        quantity = 1 + random2avg(19, 2);
        quantity += random2(gen.level);
    }
    set_quantity(item, quantity);
}
