// The display colour of every new item, and the appearance numbers it takes from the game's table.
#include "items/item_colour.h"

#include <string>

#include "core/random.h"
#include "core/string_util.h"
#include "items/artefact.h"
#include "items/deck_cards.h"
#include "items/item_appearance.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "world/monster_species.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/skill_names.h"

namespace {

// Chooses the display colour of an item record, with set_item_colour as the entry that branches on
// the item's class and stores what the helpers return. Wands, potions and ordinary jewellery first
// copy an appearance number from the player record into special, and their colour is then computed
// from it, so that store has to come before the colour is chosen. Weapons, missiles and armour
// pick between two palettes by the classic_item_colours option, with artefact rules around the
// palette for weapons and armour. Many branches draw random numbers, so a second call on the same
// item can change its colour and also moves the random sequence on.
enum console_colour : int {
    BLACK = 0,
    BLUE = 1,
    GREEN = 2,
    CYAN = 3,
    RED = 4,
    MAGENTA = 5,
    BROWN = 6,
    LIGHTGREY = 7,
    DARKGREY = 8,
    LIGHTBLUE = 9,
    LIGHTGREEN = 10,
    LIGHTCYAN = 11,
    LIGHTRED = 12,
    LIGHTMAGENTA = 13,
    YELLOW = 14,
    WHITE = 15,
};

// The race field holds one value at a time, so it is compared whole; an item with no race bits is
// simply not dwarven.
bool is_dwarven(const item_record& item) { return item_race_bits(item) == ISFLAG_DWARVEN; }

// Shared fallback of both palettes: dwarven make gives the darker cyan (3), any other make or none
// gives light cyan (11).
int cyan_by_make(const item_record& item) { return is_dwarven(item) ? CYAN : LIGHTCYAN; }

// The modern palette shows most random artefacts in artefact colours; the test reads the name
// as the player would see it.
bool randart_takes_artefact_colour(const item_record& item) {
    // Tested first so that an ordinary item does not pay for building its display name.
    if (!item_is_random_artefact(item))
        return false;
    // Lower case lets the two searches below match however the name is capitalised.
    const std::string name = lowercase_copy(item_display_name(item, DESC_PLAIN));
    // The spaces are part of the search. "a runed dagger" contains " runed " without " heavily "
    // and is refused, while "a heavily runed dagger" contains both and passes, as does a name with
    // neither.
    return name.find(" runed ") == std::string::npos || name.find(" heavily ") != std::string::npos;
}

// Used for corpses and meat chunks, whose plus holds the monster type. A monster colour of black
// (0) is replaced by light red, so the result is not black.
int creature_colour_or_light_red(int type) {
    const int colour = static_cast<int>(monster_type_colour(type));
    return colour == BLACK ? LIGHTRED : colour;
}

// Maps a hide and the armour made from it to the same monster, so both take that creature's
// colour. The -1 for every other kind is what colour_armour tests with beast >= 0; ARM_ANIMAL_SKIN
// is among those and gets a palette colour.
int beast_armour_monster(int kind) {
    switch (kind) {
    case ARM_DRAGON_HIDE: case ARM_DRAGON_ARMOUR: return MONS_DRAGON;
    case ARM_TROLL_HIDE: case ARM_TROLL_LEATHER_ARMOUR: return MONS_TROLL;
    case ARM_ICE_DRAGON_HIDE: case ARM_ICE_DRAGON_ARMOUR: return MONS_ICE_DRAGON;
    case ARM_STEAM_DRAGON_HIDE: case ARM_STEAM_DRAGON_ARMOUR: return MONS_STEAM_DRAGON;
    case ARM_MOTTLED_DRAGON_HIDE: case ARM_MOTTLED_DRAGON_ARMOUR: return MONS_MOTTLED_DRAGON;
    case ARM_STORM_DRAGON_HIDE: case ARM_STORM_DRAGON_ARMOUR: return MONS_STORM_DRAGON;
    case ARM_GOLD_DRAGON_HIDE: case ARM_GOLD_DRAGON_ARMOUR: return MONS_GOLDEN_DRAGON;
    case ARM_SWAMP_DRAGON_HIDE: case ARM_SWAMP_DRAGON_ARMOUR: return MONS_SWAMP_DRAGON;
    default: return -1;
    }
}

// A kind read from outside data can exceed the 50 columns of the table.
int appearance_number(int row, int kind) {
    // Guards the column only, so callers must pass a valid row. The 0 returned for a bad kind is
    // an ordinary appearance number: a wand with it turns out cyan.
    if (kind < 0 || kind >= NUM_APPEARANCE_KINDS)
        return 0;
    return you.item_descriptions[row][kind];
}

// Expects special to hold a fixed artefact number, which colour_weapon checks before calling.
int fixed_artefact_colour(const item_record& item) {
    switch (item.special) {
    case SPWPN_SINGING_SWORD: return YELLOW;
    case SPWPN_WRATH_OF_TROG: return RED;
    case SPWPN_SCYTHE_OF_CURSES: return DARKGREY;
    case SPWPN_MACE_OF_VARIABILITY: return random_colour();
    case SPWPN_GLAIVE_OF_PRUNE: return MAGENTA;
    case SPWPN_SCEPTRE_OF_TORMENT: return YELLOW;
    case SPWPN_SWORD_OF_ZONGULDROK: return LIGHTGREY;
    case SPWPN_SWORD_OF_POWER: return RED;
    case SPWPN_KNIFE_OF_ACCURACY: return LIGHTCYAN;
    case SPWPN_STAFF_OF_OLGREB: return GREEN;
    case SPWPN_VAMPIRES_TOOTH: return WHITE;
    case SPWPN_STAFF_OF_WUCAD_MU: return BROWN;
    // Handing back the present colour makes the caller's store change nothing, so whoever makes
    // these artefacts must set the colour before set_item_colour runs.
    default: return item.colour;  // 188 to 190: their maker chose it
    }
}

void colour_weapon(item_record& item) {
    if (item_is_unrandom_artefact(item))
        return;
    // A fixed artefact is finished here, so neither the palette nor the random recolouring further
    // down touches it.
    if (item_is_fixed_artefact(item)) {
        item.colour = static_cast<unsigned char>(fixed_artefact_colour(item));
        return;
    }
    // Demon weapons bypass weapon_colour under both palettes. Just one side of the choice is
    // evaluated, so just that side's random draws are made.
    const int colour = is_demon_weapon(item) ? random_colour_no_cyan_brown() : weapon_colour(item);
    item.colour = static_cast<unsigned char>(colour);
    // The chance is drawn last, after both conditions hold. Moving it forward would use up a
    // random number for other weapons too and shift all later draws.
    if (current_options.classic_item_colours && item_is_random_artefact(item) && one_chance_in(5))
        item.colour = static_cast<unsigned char>(random_colour());
}

void colour_armour(item_record& item) {
    if (item_is_unrandom_artefact(item))
        return;
    const int beast = beast_armour_monster(item.kind);
    // A hide or its armour takes the monster's colour whatever the palette option says, because
    // armour_colour is not called for it.
    const int colour = beast >= 0 ? static_cast<int>(monster_type_colour(beast)) : armour_colour(item);
    item.colour = static_cast<unsigned char>(colour);
    // Unlike the weapon rule, this applies under both palettes, and a random artefact made of
    // dragon or troll armour can be recoloured too.
    if (item_is_random_artefact(item) && one_chance_in(5))
        item.colour = static_cast<unsigned char>(random_colour());
}

// The remainder by 12 picks a base colour, and one whole block of twelve (108 to 119) is dark grey
// instead. For example, 30 % 12 is 6, giving white; 119 % 12 is 11, so a random colour is drawn
// and then replaced by dark grey.
int wand_colour(int special) {
    int colour = LIGHTGREY;
    switch (special % 12) {
    case 0: colour = CYAN; break;
    case 1: case 5: colour = YELLOW; break;
    case 3: case 4: case 7: colour = BROWN; break;
    case 6: colour = WHITE; break;
    case 11: colour = random_colour(); break;
    default: break;
    }
    // Drawn first even when overruled, so the draws stay in their order.
    if (special >= 108 && special <= 119)
        colour = DARKGREY;
    return colour;
}

int food_colour(const item_record& item) {
    switch (item.kind) {
    case FOOD_MEAT_RATION: case FOOD_BREAD_RATION: case FOOD_RAMBUTAN: case FOOD_SULTANA:
    case FOOD_LYCHEE: case FOOD_BEEF_JERKY: case FOOD_SAUSAGE:
        return BROWN;
    case FOOD_PEAR: return LIGHTGREEN;
    case FOOD_APPLE: return coinflip() ? RED : GREEN;
    case FOOD_CHOKO: case FOOD_SNOZZCUMBER: return GREEN;
    case FOOD_HONEYCOMB: case FOOD_ROYAL_JELLY: case FOOD_PIZZA: case FOOD_BANANA: case FOOD_LEMON:
    case FOOD_CHEESE:
        return YELLOW;
    case FOOD_APRICOT: case FOOD_ORANGE: return LIGHTRED;
    case FOOD_STRAWBERRY: return RED;
    case FOOD_GRAPE: return coinflip() ? MAGENTA : GREEN;
    // A chunk keeps the monster type it was cut from in plus, and is coloured like that monster's
    // corpse.
    case FOOD_CHUNK: return creature_colour_or_light_red(item.plus);
    default: return BROWN;
    }
}

void colour_jewellery(item_record& item) {
    if (item_is_unrandom_artefact(item))
        return;
    // Returning here leaves special as it was; the appearance number is stored for ordinary
    // jewellery only.
    if (item_is_random_artefact(item)) {
        item.colour = static_cast<unsigned char>(random_colour());
        return;
    }
    // Rings and amulets share one table row, indexed by the jewellery kind itself, so the gap
    // between ring and amulet numbers needs no adjustment.
    item.special = appearance_number(APPEARANCE_JEWELLERY, item.kind);
    const int s = item.special % 13;
    int colour = LIGHTGREY;
    // The same remainder means different colours for the two sorts. With special 17, s is 4, which
    // makes a ring cyan and an amulet red.
    if (!jewellery_is_amulet(item)) {
        switch (s) {
        case 0: case 5: case 7: colour = BROWN; break;
        case 2: case 6: colour = YELLOW; break;
        case 3: case 4: colour = CYAN; break;
        case 9: case 10: colour = WHITE; break;
        case 12: colour = GREEN; break;
        default: colour = LIGHTGREY; break;
        }
    }
    else {
        switch (s) {
        case 1: colour = LIGHTBLUE; break;
        case 2: case 6: colour = YELLOW; break;
        case 3: case 12: colour = GREEN; break;
        case 4: case 8: colour = RED; break;
        case 5: case 7: colour = BROWN; break;
        case 10: colour = LIGHTGREY; break;
        default: colour = WHITE; break;
        }
    }
    // Overrides both switches for the block 65 to 77. With special 70, s is 5 and the switch says
    // brown, but the item ends dark grey.
    if (item.special >= 65 && item.special <= 77)
        colour = DARKGREY;
    item.colour = static_cast<unsigned char>(colour);
}

// No random draw is made, so equal appearance numbers give equal colours. For example, 27 % 14 is
// 13, giving white; among non-negative numbers the default is reached by remainder 12 alone.
int potion_colour(int special) {
    switch (special % 14) {
    case 0: return LIGHTGREY;
    case 1: case 7: return BLUE;
    case 2: return DARKGREY;
    case 3: case 13: return WHITE;
    case 4: return CYAN;
    case 5: return MAGENTA;
    case 6: return LIGHTRED;
    case 8: return RED;
    case 9: return YELLOW;
    case 10: return GREEN;
    case 11: return BROWN;
    default: return LIGHTMAGENTA;
    }
}

// Reads the special the book already carries, since no appearance number is fetched for books.
// Remainders 2, 3 and 4 have set choices; the other seven take a random colour.
int book_colour(int special) {
    switch (special % 10) {
    case 3: return CYAN;
    case 4: return LIGHTGREY;
    case 2: return one_chance_in(3) ? BROWN : DARKGREY;
    default: return random_colour();
    }
}

int rune_colour(int rune) {
    switch (rune) {
    case RUNE_ELVEN: return LIGHTGREEN;
    case RUNE_DECAYING: return BROWN;
    case RUNE_BARNACLED: return random_colour();
    case RUNE_SLIMY: return GREEN;
    case RUNE_SERPENTINE: return LIGHTGREEN;
    case RUNE_SILVER: return LIGHTGREY;
    case RUNE_GOLDEN: return YELLOW;
    case RUNE_IRON: return CYAN;
    case RUNE_ICY: return LIGHTBLUE;
    case RUNE_BONE: return WHITE;
    case RUNE_DEMONIC: case RUNE_ABYSSAL: return random_colour();
    case RUNE_GLOWING: return coinflip() ? MAGENTA : LIGHTMAGENTA;
    case RUNE_MAGICAL: return BLUE;
    case RUNE_FIERY: return coinflip() ? RED : LIGHTRED;
    // The obsidian and dark runes have no case of their own and are dark grey through this line,
    // as is an unknown rune number.
    default: return DARKGREY;
    }
}

int misc_colour(const item_record& item) {
    // Decks are settled before the kind switch, whose default would make the deck kinds, all
    // numbered below the rune, light grey.
    if (item_is_deck(item)) {
        int colour = one_chance_in(10) ? LIGHTMAGENTA : GREEN;
        // Drawn whatever the first draw gave, and it replaces that result. Overall this works out
        // at 72% green, 8% light magenta, 10% magenta and 10% brown.
        if (one_chance_in(5))
            colour = coinflip() ? MAGENTA : BROWN;
        return colour;
    }
    switch (item.kind) {
    case MISC_BOTTLED_EFREET: case MISC_STONE_OF_EARTH_ELEMENTALS: return BROWN;
    case MISC_LAMP_OF_FIRE: return YELLOW;
    case MISC_BOX_OF_BEASTS: case MISC_EMPTY_EBONY_CASKET: return DARKGREY;
    case MISC_RUNE_OF_ZOT: return rune_colour(item.plus);
    default: return item.kind > MISC_RUNE_OF_ZOT ? random_colour() : LIGHTGREY;
    }
}

}  // namespace

// Draws anew on each call, so asking twice for the colour of one artefact can give two answers.
int artefact_colour() {
    switch (random2(4)) {
    case 0: return YELLOW;
    case 1: return LIGHTGREEN;
    case 2: return LIGHTRED;
    default: return LIGHTMAGENTA;
    }
}

int weapon_colour(const item_record& item) {
    // The classic palette returns before the artefact test; its random artefacts get their chance
    // of a random colour in colour_weapon instead.
    if (current_options.classic_item_colours) {
        if (item_is_launcher(item))
            return BROWN;
        switch (item.kind) {
        case WPN_CLUB: case WPN_QUARTERSTAFF: case WPN_GIANT_CLUB: case WPN_GIANT_SPIKED_CLUB:
        case WPN_ANCUS: case WPN_WHIP:
            return BROWN;
        case WPN_QUICK_BLADE: return LIGHTBLUE;
        case WPN_EXECUTIONERS_AXE: return RED;
        default: return cyan_by_make(item);
        }
    }
    // Comes ahead of the skill switches so that an artefact's colour wins over that of its weapon
    // class.
    if (randart_takes_artefact_colour(item))
        return artefact_colour();
    if (item_is_launcher(item)) {
        switch (ranged_skill_for_item(item)) {
        case SKILL_BOWS: return BLUE;
        case SKILL_CROSSBOWS: return LIGHTBLUE;
        case SKILL_DARTS: return WHITE;
        case SKILL_SLINGS: return BROWN;
        default: return MAGENTA;
        }
    }
    switch (melee_skill_for_item(item)) {
    case SKILL_SHORT_BLADES: return CYAN;
    case SKILL_LONG_BLADES: return LIGHTCYAN;
    case SKILL_AXES: return DARKGREY;
    case SKILL_MACES_FLAILS: return LIGHTGREY;
    case SKILL_POLEARMS: return RED;
    case SKILL_STAVES: return GREEN;
    default: return random_colour();
    }
}

int missile_colour(const item_record& item) {
    if (current_options.classic_item_colours) {
        switch (item.kind) {
        case MI_STONE: case MI_ARROW: case MI_LARGE_ROCK: return BROWN;
        case MI_NEEDLE: return WHITE;
        case MI_SLING_BULLET: return BLUE;
        case MI_THROWING_NET: return DARKGREY;
        default: return cyan_by_make(item);
        }
    }
    switch (item.kind) {
    case MI_ARROW: return BLUE;
    case MI_BOLT: return LIGHTBLUE;
    case MI_NEEDLE: return WHITE;
    case MI_JAVELIN: return RED;
    case MI_THROWING_NET: return DARKGREY;
    case MI_DART: return CYAN;
    case MI_STONE: case MI_LARGE_ROCK: case MI_SLING_BULLET: return BROWN;
    // All nine missile kinds have a case above, so this serves only a kind number outside the
    // list.
    default: return cyan_by_make(item);
    }
}

// Returns a palette colour without storing it. colour_armour handles dragon and troll pieces
// before calling here, so a direct call with one of those gets the default colour rather than the
// monster's.
int armour_colour(const item_record& item) {
    // Worked out once for both palettes. The kind is tested first because the style is only
    // meaningful for a helmet.
    const bool soft_helmet =
        item.kind == ARM_HELMET && (helmet_style(item) == THELM_CAP || helmet_style(item) == THELM_WIZARD_HAT);
    if (current_options.classic_item_colours) {
        switch (item.kind) {
        case ARM_LEATHER_ARMOUR: case ARM_GLOVES: case ARM_BOOTS: case ARM_ANIMAL_SKIN:
            return BROWN;
        case ARM_HELMET:
            return soft_helmet ? random_colour() : LIGHTCYAN;
        case ARM_ROBE: case ARM_CLOAK: case ARM_CAP: case ARM_CENTAUR_BARDING: case ARM_NAGA_BARDING:
            return random_colour();
        case ARM_CRYSTAL_PLATE_MAIL:
            return LIGHTGREY;
        default:
            return cyan_by_make(item);
        }
    }
    if (randart_takes_artefact_colour(item))
        return artefact_colour();
    switch (item.kind) {
    case ARM_ROBE: return RED;
    case ARM_LEATHER_ARMOUR: return BROWN;
    case ARM_SHIELD: return CYAN;
    case ARM_CLOAK: return WHITE;
    case ARM_HELMET: return soft_helmet ? MAGENTA : DARKGREY;
    case ARM_GLOVES: return LIGHTBLUE;
    case ARM_BOOTS: return BLUE;
    case ARM_CRYSTAL_PLATE_MAIL: return WHITE;
    case ARM_ANIMAL_SKIN: return LIGHTGREY;
    case ARM_CAP: return MAGENTA;
    case ARM_CENTAUR_BARDING: case ARM_NAGA_BARDING: return GREEN;
    default: return LIGHTCYAN;
    }
}

void set_item_colour(item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON:
        colour_weapon(item);
        break;
    case ICLASS_MISSILE:
        item.colour = static_cast<unsigned char>(missile_colour(item));
        break;
    case ICLASS_ARMOUR:
        colour_armour(item);
        break;
    case ICLASS_WAND:
        // special must be written before the next line, which computes the colour from it.
        item.special = appearance_number(APPEARANCE_WANDS, item.kind);
        item.colour = static_cast<unsigned char>(wand_colour(item.special));
        break;
    case ICLASS_FOOD:
        item.colour = static_cast<unsigned char>(food_colour(item));
        break;
    case ICLASS_SCROLL:
        item.colour = LIGHTGREY;
        item.special = appearance_number(APPEARANCE_SCROLLS, item.kind);
        // A scroll is identified by two appearance numbers from two table rows, the second kept in
        // plus; its colour does not depend on either.
        item.plus = static_cast<short>(appearance_number(APPEARANCE_SCROLLS_HIGH, item.kind));
        break;
    case ICLASS_JEWELLERY:
        colour_jewellery(item);
        break;
    case ICLASS_POTION:
        item.special = appearance_number(APPEARANCE_POTIONS, item.kind);
        item.colour = static_cast<unsigned char>(potion_colour(item.special));
        break;
    case ICLASS_BOOK:
        item.colour = static_cast<unsigned char>(book_colour(item.special));
        break;
    case ICLASS_STAFF:
        item.colour = BROWN;
        break;
    case ICLASS_ORB:
        item.colour = LIGHTMAGENTA;
        break;
    case ICLASS_MISC:
        item.colour = static_cast<unsigned char>(misc_colour(item));
        break;
    case ICLASS_CORPSE:
        item.colour = static_cast<unsigned char>(creature_colour_or_light_red(item.plus));
        break;
    case ICLASS_GOLD:
        item.colour = YELLOW;
        break;
    // A class without a case keeps whatever colour the record already had.
    default:
        break;
    }
}
