// The kind numbers of every item class, and the brand, ego and rune numbers kept in special and plus.
#pragma once

// Fixes the numbers that item records store: the kind within each class, and the brand, ego, rune,
// style and flag values kept in the other fields. The same number means different things in
// different classes, so the item's class has to be known before its kind can be read. The NUM_
// values lie one past the last kind of their list and serve as loop bounds and table lengths. Word
// tables, and the appearance numbers in the player record, are indexed by these values, so
// renumbering a kind means moving its entries there too.
enum weapon_type : int {
    WPN_CLUB = 0,
    WPN_MACE = 1,
    WPN_FLAIL = 2,
    WPN_DAGGER = 3,
    WPN_MORNINGSTAR = 4,
    WPN_SHORT_SWORD = 5,
    WPN_LONG_SWORD = 6,
    WPN_GREAT_SWORD = 7,
    WPN_SCIMITAR = 8,
    WPN_HAND_AXE = 9,
    WPN_BATTLEAXE = 10,
    WPN_SPEAR = 11,
    WPN_HALBERD = 12,
    // The launchers are not one run of numbers: 13 to 16 are joined by the blowgun at 42 and the
    // longbow at 45, so a simple range test would miss some.
    WPN_SLING = 13,
    WPN_BOW = 14,
    WPN_CROSSBOW = 15,
    WPN_HAND_CROSSBOW = 16,
    WPN_GLAIVE = 17,
    WPN_QUARTERSTAFF = 18,
    WPN_SCYTHE = 19,
    WPN_GIANT_CLUB = 20,
    WPN_GIANT_SPIKED_CLUB = 21,
    WPN_EVENINGSTAR = 22,
    WPN_QUICK_BLADE = 23,
    WPN_KATANA = 24,
    WPN_EXECUTIONERS_AXE = 25,
    WPN_DOUBLE_SWORD = 26,
    WPN_TRIPLE_SWORD = 27,
    WPN_HAMMER = 28,
    WPN_ANCUS = 29,
    WPN_WHIP = 30,
    WPN_SABRE = 31,
    WPN_DEMON_BLADE = 32,
    WPN_DEMON_WHIP = 33,
    WPN_DEMON_TRIDENT = 34,
    WPN_BROAD_AXE = 35,
    WPN_WAR_AXE = 36,
    WPN_TRIDENT = 37,
    WPN_SPIKED_FLAIL = 38,
    WPN_GREAT_MACE = 39,
    WPN_DIRE_FLAIL = 40,
    WPN_KNIFE = 41,
    WPN_BLOWGUN = 42,
    WPN_FALCHION = 43,
    WPN_BLESSED_BLADE = 44,
    WPN_LONGBOW = 45,
    WPN_LAJATANG = 46,
    WPN_LOCHABER_AXE = 47,
    // An exclusive bound: item_from_name tries kinds 0 to 47 by counting up to it.
    NUM_WEAPONS = 48,
};

enum missile_type : int {
    MI_STONE = 0,
    MI_ARROW = 1,
    MI_BOLT = 2,
    MI_DART = 3,
    MI_NEEDLE = 4,
    MI_LARGE_ROCK = 5,
    MI_SLING_BULLET = 6,
    MI_JAVELIN = 7,
    MI_THROWING_NET = 8,
    // MI_NONE lies beyond this bound on purpose, so a loop over the missile kinds does not reach
    // it.
    NUM_MISSILES = 9,
    // Where a missile kind is expected: a weapon that launches nothing.
    MI_NONE = 10,
};

enum armour_type : int {
    ARM_ROBE = 0,
    ARM_LEATHER_ARMOUR = 1,
    ARM_RING_MAIL = 2,
    ARM_SCALE_MAIL = 3,
    ARM_CHAIN_MAIL = 4,
    ARM_SPLINT_MAIL = 5,
    ARM_BANDED_MAIL = 6,
    ARM_PLATE_MAIL = 7,
    ARM_SHIELD = 8,
    ARM_CLOAK = 9,
    // One kind covers several styles, with the style in the low byte of plus2. A cap can thus be
    // this kind with style THELM_CAP or the separate kind ARM_CAP, and armour_colour treats both
    // alike.
    ARM_HELMET = 10,
    ARM_GLOVES = 11,
    ARM_BOOTS = 12,
    ARM_BUCKLER = 13,
    ARM_LARGE_SHIELD = 14,
    // The armour is not always the number after its hide. Dragon is 15 and 18 and troll 16 and 19,
    // while the later pairs, from 20 and 21 on, differ by one. Adding 1 to a hide is therefore
    // wrong for these first two.
    ARM_DRAGON_HIDE = 15,
    ARM_TROLL_HIDE = 16,
    ARM_CRYSTAL_PLATE_MAIL = 17,
    ARM_DRAGON_ARMOUR = 18,
    ARM_TROLL_LEATHER_ARMOUR = 19,
    ARM_ICE_DRAGON_HIDE = 20,
    ARM_ICE_DRAGON_ARMOUR = 21,
    ARM_STEAM_DRAGON_HIDE = 22,
    ARM_STEAM_DRAGON_ARMOUR = 23,
    ARM_MOTTLED_DRAGON_HIDE = 24,
    ARM_MOTTLED_DRAGON_ARMOUR = 25,
    ARM_STORM_DRAGON_HIDE = 26,
    ARM_STORM_DRAGON_ARMOUR = 27,
    ARM_GOLD_DRAGON_HIDE = 28,
    ARM_GOLD_DRAGON_ARMOUR = 29,
    ARM_ANIMAL_SKIN = 30,
    ARM_SWAMP_DRAGON_HIDE = 31,
    ARM_SWAMP_DRAGON_ARMOUR = 32,
    ARM_STUDDED_LEATHER_ARMOUR = 33,
    ARM_CAP = 34,
    ARM_CENTAUR_BARDING = 35,
    ARM_NAGA_BARDING = 36,
    NUM_ARMOURS = 37,
};

// Besides picking the word, the wand kind is the column from which set_item_colour takes the
// wand's appearance number.
enum wand_type : int {
    WAND_FLAME = 0,
    WAND_FROST = 1,
    WAND_SLOWING = 2,
    WAND_HASTING = 3,
    WAND_MAGIC_DARTS = 4,
    WAND_HEALING = 5,
    WAND_PARALYSIS = 6,
    WAND_FIRE = 7,
    WAND_COLD = 8,
    WAND_CONFUSION = 9,
    WAND_INVISIBILITY = 10,
    WAND_DIGGING = 11,
    WAND_FIREBALL = 12,
    WAND_TELEPORTATION = 13,
    WAND_LIGHTNING = 14,
    WAND_POLYMORPH_OTHER = 15,
    WAND_ENSLAVEMENT = 16,
    WAND_DRAINING = 17,
    WAND_RANDOM_EFFECTS = 18,
    WAND_DISINTEGRATION = 19,
    NUM_WANDS = 20,
};

enum food_type : int {
    FOOD_MEAT_RATION = 0,
    FOOD_BREAD_RATION = 1,
    FOOD_PEAR = 2,
    FOOD_APPLE = 3,
    FOOD_CHOKO = 4,
    FOOD_HONEYCOMB = 5,
    FOOD_ROYAL_JELLY = 6,
    FOOD_SNOZZCUMBER = 7,
    FOOD_PIZZA = 8,
    FOOD_APRICOT = 9,
    FOOD_ORANGE = 10,
    FOOD_BANANA = 11,
    FOOD_STRAWBERRY = 12,
    FOOD_RAMBUTAN = 13,
    FOOD_LEMON = 14,
    FOOD_GRAPE = 15,
    FOOD_SULTANA = 16,
    FOOD_LYCHEE = 17,
    FOOD_BEEF_JERKY = 18,
    FOOD_CHEESE = 19,
    FOOD_SAUSAGE = 20,
    // Has to stay last: the food word table ends just before it. The monster the meat came from is
    // kept in plus.
    FOOD_CHUNK = 21,
    NUM_FOODS = 22,
};

enum scroll_type : int {
    SCR_IDENTIFY = 0,
    SCR_TELEPORTATION = 1,
    SCR_FEAR = 2,
    SCR_NOISE = 3,
    SCR_REMOVE_CURSE = 4,
    SCR_DETECT_CURSE = 5,
    SCR_SUMMONING = 6,
    // The three weapon enchanting scrolls are 7, 19 and 22, so one cannot be reached from another
    // by adding 1.
    SCR_ENCHANT_WEAPON_I = 7,
    SCR_ENCHANT_ARMOUR = 8,
    SCR_TORMENT = 9,
    SCR_RANDOM_USELESSNESS = 10,
    SCR_CURSE_WEAPON = 11,
    SCR_CURSE_ARMOUR = 12,
    SCR_IMMOLATION = 13,
    SCR_BLINKING = 14,
    SCR_PAPER = 15,
    SCR_MAGIC_MAPPING = 16,
    SCR_FORGETFULNESS = 17,
    SCR_ACQUIREMENT = 18,
    SCR_ENCHANT_WEAPON_II = 19,
    SCR_VORPALISE_WEAPON = 20,
    SCR_RECHARGING = 21,
    SCR_ENCHANT_WEAPON_III = 22,
    NUM_SCROLLS = 23,
};

// Rings are kinds 0 to 23, amulets 35 to 44; 24 to 34 name nothing.
enum jewellery_type : int {
    RING_REGENERATION = 0,
    RING_PROTECTION = 1,
    RING_PROTECTION_FROM_FIRE = 2,
    RING_POISON_RESISTANCE = 3,
    RING_PROTECTION_FROM_COLD = 4,
    RING_STRENGTH = 5,
    RING_SLAYING = 6,
    RING_SEE_INVISIBLE = 7,
    RING_INVISIBILITY = 8,
    RING_HUNGER = 9,
    RING_TELEPORTATION = 10,
    RING_EVASION = 11,
    RING_SUSTAIN_ABILITIES = 12,
    RING_SUSTENANCE = 13,
    RING_DEXTERITY = 14,
    RING_INTELLIGENCE = 15,
    RING_WIZARDRY = 16,
    RING_MAGICAL_POWER = 17,
    RING_LEVITATION = 18,
    RING_LIFE_PROTECTION = 19,
    RING_PROTECTION_FROM_MAGIC = 20,
    RING_FIRE = 21,
    RING_ICE = 22,
    RING_TELEPORT_CONTROL = 23,
    // Counts the rings and is also the first number of the unused gap, so it is the exclusive
    // bound of a loop over rings.
    NUM_RINGS = 24,
    // Deliberately the same value as AMU_RAGE: it names the start of the amulets, and a new amulet
    // should go at the end rather than before it.
    AMU_FIRST_AMULET = 35,
    AMU_RAGE = 35,
    AMU_RESIST_SLOWING = 36,
    AMU_CLARITY = 37,
    AMU_WARDING = 38,
    AMU_RESIST_CORROSION = 39,
    AMU_THE_GOURMAND = 40,
    AMU_CONSERVATION = 41,
    AMU_CONTROLLED_FLIGHT = 42,
    AMU_INACCURACY = 43,
    AMU_RESIST_MUTATION = 44,
    // A bound, not a count of real kinds: 24 rings, 11 unused numbers and 10 amulets make 45. A
    // loop up to it must cope with the gap.
    NUM_JEWELLERY = 45,
};

enum potion_type : int {
    POT_HEALING = 0,
    POT_HEAL_WOUNDS = 1,
    POT_SPEED = 2,
    POT_MIGHT = 3,
    POT_GAIN_STRENGTH = 4,
    POT_GAIN_DEXTERITY = 5,
    POT_GAIN_INTELLIGENCE = 6,
    POT_LEVITATION = 7,
    POT_POISON = 8,
    POT_SLOWING = 9,
    POT_PARALYSIS = 10,
    POT_CONFUSION = 11,
    POT_INVISIBILITY = 12,
    POT_PORRIDGE = 13,
    POT_DEGENERATION = 14,
    POT_DECAY = 15,
    POT_WATER = 16,
    POT_EXPERIENCE = 17,
    POT_MAGIC = 18,
    POT_RESTORE_ABILITIES = 19,
    POT_STRONG_POISON = 20,
    POT_BERSERK_RAGE = 21,
    POT_CURE_MUTATION = 22,
    POT_MUTATION = 23,
    POT_BLOOD = 24,
    POT_RESISTANCE = 25,
    NUM_POTIONS = 26,
};

enum book_type : int {
    BOOK_MINOR_MAGIC_I = 0,
    BOOK_MINOR_MAGIC_II = 1,
    BOOK_MINOR_MAGIC_III = 2,
    BOOK_CONJURATIONS_I = 3,
    BOOK_CONJURATIONS_II = 4,
    BOOK_FLAMES = 5,
    BOOK_FROST = 6,
    BOOK_SUMMONINGS = 7,
    BOOK_FIRE = 8,
    BOOK_ICE = 9,
    BOOK_SURVEYANCES = 10,
    BOOK_SPATIAL_TRANSLOCATIONS = 11,
    BOOK_ENCHANTMENTS = 12,
    BOOK_YOUNG_POISONERS = 13,
    BOOK_TEMPESTS = 14,
    BOOK_DEATH = 15,
    BOOK_HINDERANCE = 16,
    BOOK_CHANGES = 17,
    BOOK_TRANSFIGURATIONS = 18,
    BOOK_PRACTICAL_MAGIC = 19,
    BOOK_WAR_CHANTS = 20,
    BOOK_CLOUDS = 21,
    BOOK_HEALING = 22,
    BOOK_NECROMANCY = 23,
    BOOK_NECRONOMICON = 24,
    BOOK_CALLINGS = 25,
    BOOK_CHARMS = 26,
    BOOK_DEMONOLOGY = 27,
    BOOK_AIR = 28,
    BOOK_SKY = 29,
    BOOK_DIVINATIONS = 30,
    BOOK_WARP = 31,
    BOOK_ENVENOMATIONS = 32,
    BOOK_ANNIHILATIONS = 33,
    BOOK_UNLIFE = 34,
    BOOK_DESTRUCTION = 35,
    BOOK_CONTROL = 36,
    BOOK_MORPHOLOGY = 37,
    BOOK_TUKIMA = 38,
    BOOK_GEOMANCY = 39,
    BOOK_EARTH = 40,
    BOOK_MANUAL = 41,
    BOOK_WIZARDRY = 42,
    BOOK_POWER = 43,
    BOOK_CANTRIPS = 44,
    BOOK_PARTY_TRICKS = 45,
    BOOK_MONSTER_MANUAL = 46,
    BOOK_STALKING = 47,
};
// The player record keeps its own NUM_BOOKS for its seen-books table.
constexpr int NUM_BOOK_KINDS = 48;

// Kinds 0 to 12 are magical staves, 13 to 23 rods.
enum stave_type : int {
    STAFF_WIZARDRY = 0,
    STAFF_POWER = 1,
    STAFF_FIRE = 2,
    STAFF_COLD = 3,
    STAFF_POISON = 4,
    STAFF_ENERGY = 5,
    STAFF_DEATH = 6,
    STAFF_CONJURATION = 7,
    STAFF_ENCHANTMENT = 8,
    STAFF_SUMMONING = 9,
    STAFF_AIR = 10,
    STAFF_EARTH = 11,
    STAFF_CHANNELING = 12,
    STAFF_SMITING = 13,
    // The rod counterpart of STAFF_SUMMONING. Both have the word "summoning", so code must compare
    // the numbers.
    STAFF_SPELL_SUMMONING = 14,
    // This and the next three are separate kinds that share the single word "destruction".
    STAFF_DESTRUCTION_I = 15,
    STAFF_DESTRUCTION_II = 16,
    STAFF_DESTRUCTION_III = 17,
    STAFF_DESTRUCTION_IV = 18,
    STAFF_WARDING = 19,
    STAFF_DISCOVERY = 20,
    STAFF_DEMONOLOGY = 21,
    STAFF_STRIKING = 22,
    STAFF_VENOM = 23,
    NUM_STAVES = 24,
};

constexpr int ORB_ZOT = 0;

enum misc_item_type : int {
    MISC_BOTTLED_EFREET = 0,
    MISC_CRYSTAL_BALL_OF_SEEING = 1,
    MISC_AIR_ELEMENTAL_FAN = 2,
    MISC_LAMP_OF_FIRE = 3,
    MISC_STONE_OF_EARTH_ELEMENTALS = 4,
    MISC_LANTERN_OF_SHADOWS = 5,
    MISC_HORN_OF_GERYON = 6,
    MISC_BOX_OF_BEASTS = 7,
    MISC_CRYSTAL_BALL_OF_ENERGY = 8,
    MISC_EMPTY_EBONY_CASKET = 9,
    MISC_CRYSTAL_BALL_OF_FIXATION = 10,
    MISC_DISC_OF_STORMS = 11,
    // The decks run without a gap from here to 20, directly below the rune.
    MISC_DECK_OF_ESCAPE = 12,
    MISC_DECK_OF_DESTRUCTION = 13,
    MISC_DECK_OF_DUNGEONS = 14,
    MISC_DECK_OF_SUMMONING = 15,
    MISC_DECK_OF_WONDERS = 16,
    MISC_DECK_OF_PUNISHMENT = 17,
    MISC_DECK_OF_WAR = 18,
    MISC_DECK_OF_CHANGES = 19,
    MISC_DECK_OF_DEFENSE = 20,
    // Must follow every other named miscellaneous kind, since the word table's length is checked
    // against it and misc_colour gives kinds above it a random colour.
    MISC_RUNE_OF_ZOT = 21,
    NUM_MISCELLANY = 22,
};

// The rune kind in plus of a rune.
enum rune_type : int {
    // The numbers have gaps, for instance 4, 9 and 19 to 49, so they cannot be used to count runes
    // or to index a dense table.
    RUNE_ELVEN = 3,
    RUNE_DECAYING = 5,
    RUNE_BARNACLED = 6,
    RUNE_SLIMY = 7,
    RUNE_SERPENTINE = 8,
    RUNE_SILVER = 10,
    RUNE_GOLDEN = 13,
    RUNE_IRON = 15,
    RUNE_OBSIDIAN = 16,
    RUNE_ICY = 17,
    RUNE_BONE = 18,
    RUNE_DEMONIC = 50,
    RUNE_ABYSSAL = 51,
    RUNE_GLOWING = 60,
    RUNE_MAGICAL = 61,
    RUNE_FIERY = 62,
    RUNE_DARK = 63,
};

// plus holds the monster type.
enum corpse_type : int {
    // Both corpse kinds take their colour from the monster type alone, so a skeleton is coloured
    // like the body.
    CORPSE_BODY = 0,
    CORPSE_SKELETON = 1,
};

// special of a weapon that is no artefact.
enum brand_type : int {
    SPWPN_NORMAL = 0,
    SPWPN_FLAMING = 1,
    SPWPN_FREEZING = 2,
    SPWPN_HOLY_WRATH = 3,
    SPWPN_ELECTROCUTION = 4,
    SPWPN_ORC_SLAYING = 5,
    SPWPN_VENOM = 6,
    SPWPN_PROTECTION = 7,
    SPWPN_DRAINING = 8,
    SPWPN_SPEED = 9,
    // Named by the damage type, or velocity for launchers.
    SPWPN_VORPAL = 10,
    // 11 and 12 are the launcher brands.
    SPWPN_FLAME = 11,
    SPWPN_FROST = 12,
    SPWPN_VAMPIRICISM = 13,
    SPWPN_DISRUPTION = 14,
    SPWPN_PAIN = 15,
    SPWPN_DISTORTION = 16,
    SPWPN_REACHING = 17,
    SPWPN_RETURNING = 18,
    // Brands end at 18 and fixed artefacts begin at 181, so the two can share special without a
    // number meaning both.
    NUM_BRANDS = 19,
};

// The special numbers of the fixed artefacts run from here to 195.
constexpr int FIRST_FIXED_ARTEFACT = 181;
// Inclusive, unlike the NUM_ bounds: a range test uses <= and a table needs last - first + 1
// entries, here 15.
constexpr int LAST_FIXED_ARTEFACT = 195;

// special of armour.
enum special_armour_type : int {
    // Zero is the plain case, so armour whose special was left at 0 has no ego.
    SPARM_NORMAL = 0,
    SPARM_RUNNING = 1,
    SPARM_FIRE_RESISTANCE = 2,
    SPARM_COLD_RESISTANCE = 3,
    SPARM_POISON_RESISTANCE = 4,
    SPARM_SEE_INVISIBLE = 5,
    SPARM_DARKNESS = 6,
    SPARM_STRENGTH = 7,
    SPARM_DEXTERITY = 8,
    SPARM_INTELLIGENCE = 9,
    SPARM_PONDEROUSNESS = 10,
    SPARM_LEVITATION = 11,
    SPARM_MAGIC_RESISTANCE = 12,
    SPARM_PROTECTION = 13,
    SPARM_STEALTH = 14,
    SPARM_RESISTANCE = 15,
    SPARM_POSITIVE_ENERGY = 16,
    SPARM_ARCHMAGI = 17,
    SPARM_PRESERVATION = 18,
    NUM_ARMOUR_EGOS = 19,
};

// special of a missile that is no artefact.
enum special_missile_type : int {
    SPMSL_NORMAL = 0,
    SPMSL_FLAME = 1,
    SPMSL_ICE = 2,
    SPMSL_POISONED = 3,
    // The number 4 has no name in this list, so the values cannot be treated as one unbroken run.
    SPMSL_CURARE = 5,
};

// The damage type field and the damage flag bits of a weapon's damage_type.
constexpr int DAM_TYPE_MASK = 0xf000;
// The two masks do not overlap and together cover 16 bits. For example, 0x5002 splits into 0x5000,
// slashing, and 0x2, the cut flag.
constexpr int DAM_FLAG_MASK = 0x0fff;
enum weapon_damage_type : int {
    DAM_NONE = 0,
    // These are values of one field, not separate bits: 0x3000, piercing, contains the bits of
    // both crushing and slicing. Apply DAM_TYPE_MASK and compare for equality instead of testing
    // bits.
    DAM_CRUSHING = 0x1000,
    DAM_SLICING = 0x2000,
    DAM_PIERCING = 0x3000,
    DAM_CHOPPING = 0x4000,
    DAM_SLASHING = 0x5000,
    DAM_STABBING = 0x6000,
};
// The flags are single bits, so they can be combined; crush with pierce is 0x5.
constexpr int DAM_FLAG_CRUSH = 0x1;
constexpr int DAM_FLAG_CUT = 0x2;
constexpr int DAM_FLAG_PIERCE = 0x4;
constexpr int DAM_FLAG_LASH = 0x8;

// The hands column of the weapon table.
enum hands_column_type : int {
    HANDS_ONE = 0,
    HANDS_HALF = 1,
    HANDS_TWO = 2,
    // Two-handed, with its own size rule: the quarterstaff, lajatang and dire flail.
    HANDS_DOUBLE = 3,
};

// Results of item_hands_needed.
enum hands_reqd_type : int {
    // The first three column values have the same numbers as these results, but HANDS_DOUBLE (3)
    // has no equal here, so a column value cannot simply be cast to a result.
    HANDS_ONE_HANDED = 0,
    HANDS_HALF_HANDED = 1,
    HANDS_TWO_HANDED = 2,
};

// Helmet styles (low byte of plus2) and decorations (high byte, unshifted); plain ints, as
// plus2 holds the two together.
constexpr int THELM_HELMET = 0;
// Styles count up from 0 and are not bits: 3, the wizard hat, is not a helm and a cap together.
// Mask out the low byte of plus2 before comparing.
constexpr int THELM_HELM = 1;
constexpr int THELM_CAP = 2;
constexpr int THELM_WIZARD_HAT = 3;
constexpr int THELM_DESC_PLAIN = 0;
// Decorations step by 0x100 so they can be added to a style without disturbing it: 0x200 + 3 =
// 0x203 is a horned wizard hat. They are values too, since winged joined with horned gives 0x300,
// which is crested.
constexpr int THELM_DESC_WINGED = 0x100;
constexpr int THELM_DESC_HORNED = 0x200;
constexpr int THELM_DESC_CRESTED = 0x300;
constexpr int THELM_DESC_PLUMED = 0x400;
constexpr int THELM_DESC_SPIKED = 0x500;
constexpr int THELM_DESC_VISORED = 0x600;
constexpr int THELM_DESC_JEWELLED = 0x700;

// The cosmetic field of the flags, one value at a time.
constexpr unsigned ISFLAG_GLOWING = 0x10000;
// To replace one cosmetic value with another, clear the field first; glowing and runed together
// make 0x30000, which equals none of the three.
constexpr unsigned ISFLAG_RUNED = 0x20000;
constexpr unsigned ISFLAG_EMBROIDERED_SHINY = 0x40000;
// The race field of the flags, one value at a time.
constexpr unsigned ISFLAG_ORCISH = 0x1000000;
// is_dwarven compares the masked race field with this value for equality, which relies on no
// second race bit being set beside it.
constexpr unsigned ISFLAG_DWARVEN = 0x2000000;
constexpr unsigned ISFLAG_ELVEN = 0x4000000;
