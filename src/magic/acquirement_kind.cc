// Choosing which kind of an item class suits the player best.
#include "magic/acquirement.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_tables.h"
#include "items/random_item.h"
#include "magic/book_rarity.h"
#include "magic/conjurations_book.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/skills.h"
#include "world/item_record.h"
#include "world/player.h"

namespace {

// Returned when no particular kind was picked, both by choose_weapon and for classes that have no
// chooser.
constexpr int any_kind = 255;
// Has the same number as any_kind but never leaves choose_armour, which swaps it for a real kind
// before returning.
constexpr int body_armour = 255;
// Size of the tally. Kinds numbered 100 or more are not counted, and carries() reports them as not
// held.
constexpr int carried_kinds = 100;

// The quantity the pack carries of each kind of the class, over every slot in use.
using carried_counts = std::array<int, carried_kinds>;

// Empty slots keep a record with quantity 0, so the quantity is tested as well as the class.
carried_counts count_carried(int item_class) {
    carried_counts counts{};
    for (const item_record& item : you.inventory) {
        if (item.quantity > 0 && item.item_class == item_class && item.kind < carried_kinds)
            counts[item.kind] += item.quantity;
    }
    return counts;
}

// The range test comes before the index, so -1 or 255 may be asked about and simply gives false.
bool carries(const carried_counts& counts, int kind) { return kind >= 0 && kind < carried_kinds && counts[kind] > 0; }

// This is a range over the species numbers, so a species inserted between the two ends would be
// treated as one of them.
bool is_draconian_or_large(int species) {
    return species >= SPECIES_OGRE && species <= SPECIES_DRACONIAN_27;
}

// The one chooser that writes quantity; the other classes leave the caller's value as it was.
int choose_food(const carried_counts& counts, int& quantity) {
    int kind = FOOD_MEAT_RATION;
    if (you.species == SPECIES_GHOUL) {
        kind = one_chance_in(10) ? FOOD_ROYAL_JELLY : FOOD_CHUNK;
    } else if (you.species == SPECIES_VAMPIRE) {
        kind = POT_BLOOD;
    } else {
        if (you.mutation[MUT_HERBIVOROUS] > 0)
            kind = FOOD_BREAD_RATION;
        // Two rations of either sort in the pack rule out another ration; with fewer, a ration is
        // still given half the time. The herbivore's bread can be replaced here too.
        if (counts[FOOD_MEAT_RATION] + counts[FOOD_BREAD_RATION] >= 2 || coinflip())
            kind = one_chance_in(5) ? FOOD_HONEYCOMB : FOOD_ROYAL_JELLY;
    }
    // Gives 3 to 7 portions. Honeycombs and chunks then get a further averaged roll on top.
    quantity = 3 + random2(5);
    if (kind == FOOD_HONEYCOMB || kind == FOOD_CHUNK)
        quantity += random2avg(10, 2);
    return kind;
}

// Each candidate in turn replaces the choice with the chance of its weight in the running
// total, so a candidate is taken in proportion to its weight.
struct weighted_choice {
    // Stays -1 until a candidate of positive weight is offered, which callers use to detect an
    // empty choice.
    int choice = -1;
    int total = 0;
    void offer(int candidate, int weight) {
        // Skipping here keeps total unchanged and means random2 is never rolled on a total of 0.
        if (weight <= 0)
            return;
        // The weight must join the total before the roll. With weights 3 then 1, the first is
        // certain to be taken (random2(3) < 3), and the second replaces it when random2(4) is 0,
        // leaving odds of 3 to 1.
        total += weight;
        if (random2(total) < weight)
            choice = candidate;
    }
};

// Draws in two stages: first a weapon skill by the player's levels, then a weapon of that skill by
// its table weight. The added 1 keeps untrained skills possible: axes at 9 and the other eight
// skills at 0 give axes 10 chances in 18.
int choose_weapon() {
    weighted_choice skill;
    for (int s : {SKILL_SHORT_BLADES, SKILL_LONG_BLADES, SKILL_AXES, SKILL_MACES_FLAILS, SKILL_POLEARMS,
                  SKILL_STAVES, SKILL_SLINGS, SKILL_BOWS, SKILL_CROSSBOWS})
        skill.offer(s, you.skills[s] + 1);
    weighted_choice kind;
    for (int k = 0; k < NUM_WEAPONS; ++k) {
        // A kind number may have no row in the table, so the pointer is tested before it is read.
        const weapon_property_row* row = weapon_property(k);
        if (row != nullptr && row->skill == skill.choice)
            kind.offer(k, row->acquire_weight);
    }
    // Reached with -1 if no weapon of the drawn skill has a positive weight.
    return kind.choice < 0 ? any_kind : kind.choice;
}

// Scans the pack itself because the carried counts are taken for the class being acquired, which
// is missiles when this is called.
bool pack_holds_weapon(int kind) {
    for (const item_record& item : you.inventory) {
        if (item.quantity > 0 && item.item_class == ICLASS_WEAPON && item.kind == kind)
            return true;
    }
    return false;
}

// Unlike in choose_weapon nothing is added to the levels, so an untrained skill is never drawn.
// With all four at 0 the choice stays -1 and the default gives darts.
int choose_missile() {
    weighted_choice skill;
    for (int s : {SKILL_SLINGS, SKILL_BOWS, SKILL_CROSSBOWS, SKILL_DARTS})
        skill.offer(s, you.skills[s]);
    switch (skill.choice) {
    case SKILL_SLINGS: return MI_STONE;
    case SKILL_BOWS: return MI_ARROW;
    // Skill alone is not enough for bolts or needles: the launcher has to be in the pack, and even
    // with a blowgun needles come only half the time.
    case SKILL_CROSSBOWS: return pack_holds_weapon(WPN_CROSSBOW) ? MI_BOLT : MI_DART;
    case SKILL_DARTS: return pack_holds_weapon(WPN_BLOWGUN) && coinflip() ? MI_NEEDLE : MI_DART;
    default: return MI_DART;
    }
}

int choose_armour() {
    // Half the results are body armour; the rest are spread evenly over five consecutive kind
    // numbers starting at ARM_SHIELD, so this depends on the order of those constants.
    int kind = coinflip() ? body_armour : ARM_SHIELD + random2(5);
    // Must run before the species test, so that a spriggan or large player sent back to body
    // armour here still ends up with a robe.
    if ((kind == ARM_BOOTS && you.mutation[MUT_HOOVES] > 0) || (kind == ARM_GLOVES && you.mutation[MUT_CLAWS] > 2))
        kind = body_armour;
    if (you.species == SPECIES_SPRIGGAN || is_draconian_or_large(you.species)) {
        // Gloves, boots and body armour all become a robe for these species, while a shield is
        // resized. Other pieces pass unchanged.
        if (kind == ARM_GLOVES || kind == ARM_BOOTS || kind == body_armour)
            kind = ARM_ROBE;
        else if (kind == ARM_SHIELD)
            kind = you.species == SPECIES_SPRIGGAN ? ARM_BUCKLER : (coinflip() ? ARM_LARGE_SHIELD : ARM_SHIELD);
    } else if (you.species == SPECIES_KENKU && kind == ARM_BOOTS) {
        kind = body_armour;
    }
    if (kind == body_armour) {
        // An ordinary suit is one of kinds 0 to 7. The animal skin roll comes last and can
        // overwrite crystal plate, so an armour skill of 10 or more yields crystal plate 9 times
        // in 100.
        kind = random2(8);
        if (you.skills[SKILL_ARMOUR] >= 10 && one_chance_in(10))
            kind = ARM_CRYSTAL_PLATE_MAIL;
        if (one_chance_in(10))
            kind = ARM_ANIMAL_SKIN;
    } else if (kind == ARM_ROBE) {
        kind = coinflip() ? ARM_ROBE : ARM_ANIMAL_SKIN;
    } else {
        // Shields and the other separate pieces leave here, so the hide and dragon armours below
        // replace only body armour, robes and skins.
        return kind;
    }
    // One suit in 20 is swapped for a rare one. The bands of the second roll are 4, 4, 3, 3, 2, 2,
    // 1 and 1 wide, so gold dragon armour is 1 in 20 of these, or 1 in 400 overall.
    if (one_chance_in(20)) {
        const int roll = random2(20);
        if (roll < 4)
            kind = ARM_TROLL_LEATHER_ARMOUR;
        else if (roll < 8)
            kind = ARM_STEAM_DRAGON_ARMOUR;
        else if (roll < 11)
            kind = ARM_MOTTLED_DRAGON_ARMOUR;
        else if (roll < 14)
            kind = ARM_SWAMP_DRAGON_ARMOUR;
        else if (roll < 16)
            kind = ARM_DRAGON_ARMOUR;
        else if (roll < 18)
            kind = ARM_ICE_DRAGON_ARMOUR;
        else if (roll < 19)
            kind = ARM_STORM_DRAGON_ARMOUR;
        else
            kind = ARM_GOLD_DRAGON_ARMOUR;
    }
    return kind;
}

// Kinds outside the had_book range count as unseen, which also keeps the index within bounds.
bool book_seen(int kind) { return kind >= 0 && kind < NUM_BOOKS && you.had_book[kind]; }

// The books of the school, in the order they are offered.
std::vector<int> school_books(int skill) {
    switch (skill) {
    case SKILL_CONJURATIONS: return {choose_elemental_book_kind(), BOOK_TEMPESTS};
    case SKILL_ENCHANTMENTS:
        // Looks at the best skill of the whole range, not just of magic. If it is numbered no
        // higher than SKILL_STAVES, the player is mainly a fighter and gets the two battle books.
        if (best_skill(SKILL_FIGHTING, SKILL_EVOCATIONS) <= SKILL_STAVES)
            return {BOOK_WAR_CHANTS, BOOK_TUKIMA};
        return {BOOK_CHARMS, BOOK_HINDERANCE, BOOK_ENCHANTMENTS};
    case SKILL_SUMMONINGS: return {BOOK_CALLINGS, BOOK_SUMMONINGS};
    case SKILL_NECROMANCY: return {BOOK_NECROMANCY, BOOK_DEATH, BOOK_UNLIFE};
    case SKILL_TRANSLOCATIONS: return {BOOK_SPATIAL_TRANSLOCATIONS, BOOK_WARP};
    case SKILL_TRANSMIGRATION: return {BOOK_CHANGES, BOOK_TRANSFIGURATIONS, BOOK_MORPHOLOGY};
    case SKILL_DIVINATIONS: return {BOOK_SURVEYANCES, BOOK_DIVINATIONS};
    case SKILL_FIRE_MAGIC: return {BOOK_FLAMES, BOOK_FIRE};
    case SKILL_ICE_MAGIC: return {BOOK_FROST, BOOK_ICE};
    case SKILL_AIR_MAGIC: return {BOOK_AIR, BOOK_SKY};
    case SKILL_EARTH_MAGIC: return {BOOK_GEOMANCY, BOOK_EARTH};
    case SKILL_POISON_MAGIC: return {BOOK_YOUNG_POISONERS, BOOK_ENVENOMATIONS};
    default:
        // Skills without a row of their own, such as Spellcasting and Evocations, come here.
        if (you.skills[SKILL_SPELLCASTING] < 4 && !book_seen(BOOK_CANTRIPS))
            return {BOOK_CANTRIPS};
        // Only the first minor magic book is checked, while the roll covers kinds 0 to 2. If it
        // lands on a seen book the list holds nothing else, and first_unseen_book returns -1.
        if (!book_seen(BOOK_MINOR_MAGIC_I))
            return {random2(3)};
        return {BOOK_WIZARDRY, BOOK_CONTROL, BOOK_POWER};
    }
}

// Returns -1 when the player has had each book on the school's list, telling choose_book to look
// elsewhere.
int first_unseen_book(int skill) {
    for (int kind : school_books(skill)) {
        if (!book_seen(kind))
            return kind;
    }
    return -1;
}

int choose_book() {
    const int best = best_skill(SKILL_SPELLCASTING, SKILL_EVOCATIONS);
    int kind = first_unseen_book(best);
    // A second lookup is made with the first skill passed in as well; only if that fails too is
    // the book left to chance.
    if (kind < 0)
        kind = first_unseen_book(best_skill(SKILL_SPELLCASTING, SKILL_EVOCATIONS, best));
    // Redraws seen books, but accepts one with a chance of 1 in 500, so the loop still ends for a
    // player who has had them all.
    if (kind < 0) {
        do
            kind = random2(NUM_BOOK_KINDS);
        while (book_seen(kind) && !one_chance_in(500));
    }
    // Applied to school picks as well as random ones. A replacement drawn here is not checked
    // against had_book, so it may be a book already seen.
    while (book_rarity(kind) == 100 || kind == BOOK_DESTRUCTION || kind == BOOK_MANUAL)
        kind = random2(NUM_BOOK_KINDS);
    return kind;
}

// Draws up to ten times, an amulet one time in three and a ring otherwise, and stops at the first
// kind not yet identified. If all ten are known, the last draw stands.
int choose_jewellery() {
    int kind = 0;
    for (int draw = 0; draw < 10; ++draw) {
        kind = random_ring_kind();
        if (one_chance_in(3))
            kind = random_amulet_kind();
        if (get_kind_id_state(ICLASS_JEWELLERY, kind) == ID_UNKNOWN)
            break;
    }
    return kind;
}

// The elemental pair goes to the element the player knows better; a tie keeps the roll.
int staff_by_pair(int kind, int first, int second, int first_skill, int second_skill) {
    // A kind outside the pair passes through untouched, which lets choose_staff chain one call for
    // each pair.
    if (kind != first && kind != second)
        return kind;
    if (you.skills[first_skill] > you.skills[second_skill])
        return first;
    if (you.skills[second_skill] > you.skills[first_skill])
        return second;
    return kind;
}

// Returns the staff matching the skill, or the kind passed in if there is no match or the match is
// already carried.
int staff_of_school(int skill, int kind, const carried_counts& counts) {
    int wanted = -1;
    switch (skill) {
    case SKILL_CONJURATIONS: wanted = STAFF_CONJURATION; break;
    case SKILL_ENCHANTMENTS: wanted = STAFF_ENCHANTMENT; break;
    case SKILL_SUMMONINGS: wanted = STAFF_SUMMONING; break;
    case SKILL_NECROMANCY: wanted = STAFF_DEATH; break;
    case SKILL_FIRE_MAGIC: wanted = STAFF_FIRE; break;
    case SKILL_ICE_MAGIC: wanted = STAFF_COLD; break;
    case SKILL_AIR_MAGIC: wanted = STAFF_AIR; break;
    case SKILL_EARTH_MAGIC: wanted = STAFF_EARTH; break;
    case SKILL_POISON_MAGIC: wanted = STAFF_POISON; break;
    case SKILL_EVOCATIONS:
        // One time in four wanted stays -1, and the kind rolled earlier is kept instead of a rod.
        if (!one_chance_in(4))
            wanted = random_rod_kind();
        break;
    default: {
        static constexpr int general[4] = {STAFF_WIZARDRY, STAFF_POWER, STAFF_ENERGY, STAFF_CHANNELING};
        // Five outcomes over four staves: each has 1 chance in 5, and a roll of 4 keeps the
        // earlier kind.
        const int roll = random2(5);
        if (roll < 4)
            wanted = general[roll];
        break;
    }
    }
    return wanted >= 0 && !carries(counts, wanted) ? wanted : kind;
}

// The steps run from weak to strong: a random staff below STAFF_SMITING, the better element of a
// pair, the staff of the best skill, and last the swap for striking or a rod.
int choose_staff(const carried_counts& counts) {
    int kind = random2(STAFF_SMITING);
    kind = staff_by_pair(kind, STAFF_FIRE, STAFF_COLD, SKILL_FIRE_MAGIC, SKILL_ICE_MAGIC);
    kind = staff_by_pair(kind, STAFF_AIR, STAFF_EARTH, SKILL_AIR_MAGIC, SKILL_EARTH_MAGIC);
    kind = staff_of_school(best_skill(SKILL_SPELLCASTING, SKILL_EVOCATIONS), kind, counts);
    int magic_levels = 0;
    for (int s = SKILL_SPELLCASTING; s <= SKILL_POISON_MAGIC; ++s)
        magic_levels += you.skills[s];
    // The swap happens 1 time in 20 for anyone. With fewer than 2 magic levels in total it also
    // hits 3 in 4 of the remaining kinds below STAFF_SMITING, about 76 in 100 altogether.
    if (one_chance_in(20) || (magic_levels < 2 && kind < STAFF_SMITING && !one_chance_in(4)))
        kind = coinflip() ? STAFF_STRIKING : random_rod_kind();
    return kind;
}

// Rolls kinds 0 to 21 and rolls again for the four that must not be handed out.
int choose_misc() {
    int kind;
    do
        kind = random2(22);
    while (kind == MISC_HORN_OF_GERYON || kind == MISC_EMPTY_EBONY_CASKET || kind == MISC_CRYSTAL_BALL_OF_FIXATION ||
           kind == MISC_RUNE_OF_ZOT);
    return kind;
}

// The classes whose choice is drawn again while the pack already holds that kind.
int choose_unheld_kind(int item_class, const carried_counts& counts) {
    int kind;
    // The 1 in 200 chance of accepting a held kind is what ends the loop when the pack already has
    // whatever the chooser can produce.
    do {
        switch (item_class) {
        case ICLASS_BOOK: kind = choose_book(); break;
        case ICLASS_JEWELLERY: kind = choose_jewellery(); break;
        case ICLASS_STAFF: kind = choose_staff(counts); break;
        default: kind = choose_misc(); break;
        }
    } while (carries(counts, kind) && !one_chance_in(200));
    return kind;
}

}  // namespace

// The carried counts belong to force_class alone. Classes without a chooser get any_kind, and
// quantity changes only for food.
int choose_acquirement_kind(int force_class, int& quantity) {
    const carried_counts counts = count_carried(force_class);
    switch (force_class) {
    case ICLASS_FOOD: return choose_food(counts, quantity);
    case ICLASS_WEAPON: return choose_weapon();
    case ICLASS_MISSILE: return choose_missile();
    case ICLASS_ARMOUR: return choose_armour();
    case ICLASS_GOLD: return 0;
    case ICLASS_BOOK:
    case ICLASS_JEWELLERY:
    case ICLASS_STAFF:
    case ICLASS_MISC: return choose_unheld_kind(force_class, counts);
    default: return any_kind;
    }
}
