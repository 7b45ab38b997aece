// The spell table and its index by spell number.
#include "magic/spell_table.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "names/skill_names.h"
#include "world/player.h"

namespace {

// Short names for the flag bits in the rows below. A row joins them with |, as Heal Other does
// with AIMED | HELPFUL | NOT_SELF, and a plain 0 sets none of them.
constexpr unsigned AIMED = SPELL_FLAG_AIMED, TARGET = SPELL_FLAG_TARGET, GRID = SPELL_FLAG_GRID,
                   DIRECTION = SPELL_FLAG_DIRECTION, HELPFUL = SPELL_FLAG_HELPFUL,
                   NOT_SELF = SPELL_FLAG_NOT_SELF, DEMONIC = SPELL_FLAG_DEMONIC, MAPPING = SPELL_FLAG_MAPPING;

// id, title, schools, flags, level, power cap, target prompt, aimed at a foe, self utility.
// The order carries no meaning: every lookup goes through the index.
constexpr spell_def spell_table[] = {
    {0, "Identify", SCHOOL_DIVINATION, 0, 6, 0, nullptr, false, true},
    {1, "Teleport Self", SCHOOL_TRANSLOCATION, 0, 5, 0, nullptr, false, false},
    {2, "Cause Fear", SCHOOL_ENCHANTMENT, 0, 5, 200, nullptr, false, false},
    {3, "Create Noise", SCHOOL_ENCHANTMENT, 0, 1, 0, nullptr, false, true},
    {4, "Remove Curse", SCHOOL_ENCHANTMENT, 0, 5, 0, nullptr, false, true},
    {5, "Magic Dart", SCHOOL_CONJURATION, AIMED, 1, 25, nullptr, true, false},
    {6, "Fireball", SCHOOL_CONJURATION | SCHOOL_FIRE, AIMED, 6, 200, nullptr, true, false},
    {7, "Swap", SCHOOL_TRANSLOCATION, 0, 4, 0, nullptr, false, false},
    {8, "Apportation", SCHOOL_TRANSLOCATION, 0, 1, 1000, nullptr, false, false},
    {9, "Twist", SCHOOL_TRANSLOCATION, AIMED, 1, 25, nullptr, true, false},
    {13, "Conjure Flame", SCHOOL_CONJURATION | SCHOOL_FIRE, 0, 3, 100, nullptr, false, false},
    {14, "Dig", SCHOOL_TRANSMIGRATION | SCHOOL_EARTH, AIMED | NOT_SELF, 4, 200, nullptr, false, true},
    {15, "Bolt of Fire", SCHOOL_CONJURATION | SCHOOL_FIRE, AIMED, 5, 200, nullptr, true, false},
    {16, "Bolt of Cold", SCHOOL_CONJURATION | SCHOOL_ICE, AIMED, 5, 200, nullptr, true, false},
    {17, "Lightning Bolt", SCHOOL_CONJURATION | SCHOOL_AIR, AIMED, 6, 200, nullptr, true, false},
    {18, "Bolt of Magma", SCHOOL_CONJURATION | SCHOOL_FIRE | SCHOOL_EARTH, AIMED, 5, 200, nullptr, true, false},
    {20, "Polymorph Other", SCHOOL_TRANSMIGRATION, AIMED | NOT_SELF, 5, 200, nullptr, true, false},
    {21, "Slow", SCHOOL_ENCHANTMENT, AIMED, 3, 200, nullptr, true, false},
    {22, "Haste", SCHOOL_ENCHANTMENT, AIMED | HELPFUL, 6, 200, nullptr, false, true},
    {23, "Paralyse", SCHOOL_ENCHANTMENT, AIMED, 4, 200, nullptr, true, false},
    {24, "Confuse", SCHOOL_ENCHANTMENT, AIMED, 3, 200, nullptr, true, false},
    {25, "Invisibility", SCHOOL_ENCHANTMENT, AIMED | HELPFUL, 6, 200, nullptr, false, true},
    {26, "Throw Flame", SCHOOL_CONJURATION | SCHOOL_FIRE, AIMED, 2, 50, nullptr, true, false},
    {27, "Throw Frost", SCHOOL_CONJURATION | SCHOOL_ICE, AIMED, 2, 50, nullptr, true, false},
    {28, "Controlled Blink", SCHOOL_TRANSLOCATION, 0, 7, 0, nullptr, false, false},
    {29, "Freezing Cloud", SCHOOL_CONJURATION | SCHOOL_ICE | SCHOOL_AIR, GRID, 7, 200, "Where do you want to put it?", true, false},
    {30, "Mephitic Cloud", SCHOOL_CONJURATION | SCHOOL_POISON | SCHOOL_AIR, AIMED, 3, 200, nullptr, true, false},
    {31, "Ring of Flames", SCHOOL_ENCHANTMENT | SCHOOL_FIRE, 0, 8, 200, nullptr, false, false},
    {32, "Restore Strength", SCHOOL_HOLY, 0, 2, 0, nullptr, false, false},
    {33, "Restore Intelligence", SCHOOL_HOLY, 0, 2, 0, nullptr, false, false},
    {34, "Restore Dexterity", SCHOOL_HOLY, 0, 2, 0, nullptr, false, false},
    {35, "Venom Bolt", SCHOOL_CONJURATION | SCHOOL_POISON, AIMED, 5, 200, nullptr, true, false},
    {36, "Olgreb's Toxic Radiance", SCHOOL_POISON, 0, 4, 0, nullptr, true, false},
    {37, "Teleport Other", SCHOOL_TRANSLOCATION, AIMED | NOT_SELF, 4, 200, nullptr, true, false},
    {38, "Lesser Healing", SCHOOL_HOLY, 0, 2, 0, nullptr, false, true},
    {39, "Greater Healing", SCHOOL_HOLY, 0, 6, 0, nullptr, false, false},
    {40, "Cure Poison", SCHOOL_HOLY, 0, 3, 200, nullptr, false, false},
    {41, "Purification", SCHOOL_HOLY, 0, 5, 0, nullptr, false, false},
    {42, "Death's Door", SCHOOL_ENCHANTMENT | SCHOOL_NECROMANCY, 0, 8, 200, nullptr, false, false},
    {43, "Selective Amnesia", SCHOOL_ENCHANTMENT, 0, 4, 0, nullptr, false, false},
    {44, "Mass Confusion", SCHOOL_ENCHANTMENT, 0, 6, 200, nullptr, false, false},
    {45, "Smiting", SCHOOL_HOLY, TARGET | NOT_SELF, 4, 200, "Smite whom?", false, false},
    {46, "Repel Undead", SCHOOL_HOLY, 0, 3, 0, nullptr, false, false},
    {47, "Holy Word", SCHOOL_HOLY, 0, 7, 0, nullptr, false, false},
    {48, "Detect Curse", SCHOOL_DIVINATION, 0, 3, 0, nullptr, false, false},
    {49, "Summon Small Mammals", SCHOOL_SUMMONING, 0, 1, 80, nullptr, false, false},
    {50, "Abjuration", SCHOOL_SUMMONING, 0, 3, 200, nullptr, false, false},
    {51, "Summon Scorpions", SCHOOL_SUMMONING | SCHOOL_POISON, 0, 4, 200, nullptr, false, false},
    {52, "Levitation", SCHOOL_ENCHANTMENT | SCHOOL_AIR, 0, 2, 150, nullptr, false, false},
    {53, "Bolt of Draining", SCHOOL_CONJURATION | SCHOOL_NECROMANCY, AIMED, 6, 200, nullptr, true, false},
    {54, "Lehudib's Crystal Spear", SCHOOL_CONJURATION | SCHOOL_EARTH, AIMED, 8, 200, nullptr, true, false},
    {55, "Bolt of Inaccuracy", SCHOOL_CONJURATION, AIMED, 3, 1000, nullptr, true, false},
    {56, "Poisonous Cloud", SCHOOL_CONJURATION | SCHOOL_POISON | SCHOOL_AIR, GRID, 6, 200, "Where do you want to put it?", true, false},
    {57, "Fire Storm", SCHOOL_CONJURATION | SCHOOL_FIRE, GRID, 9, 200, "Where?", true, false},
    {58, "Detect Traps", SCHOOL_DIVINATION, MAPPING, 2, 50, nullptr, false, false},
    {59, "Blink", SCHOOL_TRANSLOCATION, 0, 2, 0, nullptr, false, true},
    {60, "Iskenderun's Mystic Blast", SCHOOL_CONJURATION, AIMED, 4, 100, nullptr, true, false},
    {61, "Summon Swarm", SCHOOL_SUMMONING, 0, 6, 200, nullptr, false, false},
    {62, "Summon Horrible Things", SCHOOL_SUMMONING, DEMONIC, 8, 200, nullptr, false, false},
    {63, "Enslavement", SCHOOL_ENCHANTMENT, AIMED | NOT_SELF, 4, 200, nullptr, true, false},
    {64, "Magic Mapping", SCHOOL_DIVINATION | SCHOOL_EARTH, MAPPING, 4, 45, nullptr, false, false},
    {65, "Heal Other", SCHOOL_HOLY, AIMED | HELPFUL | NOT_SELF, 3, 100, nullptr, true, false},
    {66, "Animate Dead", SCHOOL_NECROMANCY, 0, 4, 0, nullptr, false, true},
    {67, "Pain", SCHOOL_NECROMANCY, AIMED, 1, 25, nullptr, true, false},
    {68, "Extension", SCHOOL_ENCHANTMENT, 0, 5, 200, nullptr, false, false},
    {69, "Control Undead", SCHOOL_ENCHANTMENT | SCHOOL_NECROMANCY, 0, 6, 200, nullptr, true, false},
    {70, "Animate Skeleton", SCHOOL_NECROMANCY, 0, 1, 0, nullptr, false, false},
    {71, "Vampiric Draining", SCHOOL_NECROMANCY, DIRECTION | NOT_SELF, 3, 200, nullptr, false, false},
    {72, "Summon Wraiths", SCHOOL_NECROMANCY | SCHOOL_SUMMONING, 0, 7, 200, nullptr, false, false},
    {73, "Detect Items", SCHOOL_DIVINATION, MAPPING, 2, 50, nullptr, false, false},
    {74, "Borgnjor's Revivification", SCHOOL_NECROMANCY, 0, 5, 200, nullptr, false, false},
    {75, "Burn", SCHOOL_FIRE, 0, 1, 25, nullptr, false, false},
    {76, "Freeze", SCHOOL_ICE, 0, 1, 25, nullptr, false, false},
    {77, "Summon Elemental", SCHOOL_SUMMONING, 0, 4, 200, nullptr, false, false},
    {78, "Ozocubu's Refrigeration", SCHOOL_ICE, 0, 5, 200, nullptr, true, false},
    {79, "Sticky Flame", SCHOOL_CONJURATION | SCHOOL_FIRE, AIMED, 4, 100, nullptr, true, false},
    {80, "Summon Ice Beast", SCHOOL_ICE | SCHOOL_SUMMONING, 0, 5, 200, nullptr, false, false},
    {81, "Ozocubu's Armour", SCHOOL_ENCHANTMENT | SCHOOL_ICE, 0, 3, 200, nullptr, false, false},
    {82, "Call Imp", SCHOOL_SUMMONING, DEMONIC, 3, 200, nullptr, false, false},
    {83, "Repel Missiles", SCHOOL_ENCHANTMENT | SCHOOL_AIR, 0, 2, 200, nullptr, false, false},
    {84, "Berserker Rage", SCHOOL_ENCHANTMENT, 0, 3, 0, nullptr, false, false},
    {85, "Dispel Undead", SCHOOL_NECROMANCY, AIMED, 4, 100, nullptr, true, false},
    {86, "Guardian", SCHOOL_HOLY, 0, 7, 200, nullptr, false, false},
    {87, "Pestilence", SCHOOL_HOLY, 0, 4, 200, nullptr, false, false},
    {88, "Thunderbolt", SCHOOL_AIR | SCHOOL_HOLY, AIMED, 6, 200, nullptr, true, false},
    {89, "Flame of Cleansing", SCHOOL_HOLY, AIMED, 8, 200, nullptr, true, false},
    {90, "Shining Light", SCHOOL_HOLY, 0, 7, 200, nullptr, false, false},
    {91, "Summon Daeva", SCHOOL_HOLY, 0, 8, 200, nullptr, false, false},
    {92, "Abjuration", SCHOOL_HOLY, 0, 4, 200, nullptr, false, false},
    {110, "Twisted Resurrection", SCHOOL_NECROMANCY, 0, 5, 200, nullptr, false, false},
    {111, "Regeneration", SCHOOL_ENCHANTMENT | SCHOOL_NECROMANCY, 0, 3, 200, nullptr, false, false},
    {112, "Bone Shards", SCHOOL_NECROMANCY, AIMED, 3, 200, nullptr, true, false},
    {113, "Banishment", SCHOOL_TRANSLOCATION, AIMED | DEMONIC, 5, 200, nullptr, true, false},
    {114, "Cigotuvi's Degeneration", SCHOOL_TRANSMIGRATION | SCHOOL_NECROMANCY, AIMED | NOT_SELF, 5, 200, nullptr, false, false},
    {115, "Sting", SCHOOL_CONJURATION | SCHOOL_POISON, AIMED, 1, 25, nullptr, true, false},
    {116, "Sublimation of Blood", SCHOOL_NECROMANCY, 0, 2, 200, nullptr, false, false},
    {117, "Tukima's Dance", SCHOOL_ENCHANTMENT, 0, 3, 200, nullptr, false, false},
    {118, "Hellfire", SCHOOL_CONJURATION | SCHOOL_FIRE, AIMED | DEMONIC, 9, 200, nullptr, true, false},
    {119, "Summon Demon", SCHOOL_SUMMONING, DEMONIC, 5, 200, nullptr, false, false},
    {120, "Demonic Horde", SCHOOL_SUMMONING, DEMONIC, 6, 200, nullptr, false, false},
    {121, "Summon Greater Demon", SCHOOL_SUMMONING, DEMONIC, 7, 200, nullptr, false, false},
    {122, "Corpse Rot", SCHOOL_NECROMANCY, 0, 2, 0, nullptr, false, false},
    {123, "Tukima's Vorpal Blade", SCHOOL_ENCHANTMENT, 0, 2, 200, nullptr, false, false},
    {124, "Fire Brand", SCHOOL_ENCHANTMENT | SCHOOL_FIRE, 0, 2, 200, nullptr, false, false},
    {125, "Freezing Aura", SCHOOL_ENCHANTMENT | SCHOOL_ICE, 0, 2, 200, nullptr, false, false},
    {126, "Lethal Infusion", SCHOOL_ENCHANTMENT | SCHOOL_NECROMANCY, 0, 2, 200, nullptr, false, false},
    {127, "Crush", SCHOOL_EARTH, DIRECTION | NOT_SELF, 1, 25, nullptr, false, false},
    {128, "Bolt of Iron", SCHOOL_CONJURATION | SCHOOL_EARTH, AIMED, 6, 200, nullptr, true, false},
    {129, "Stone Arrow", SCHOOL_CONJURATION | SCHOOL_EARTH, AIMED, 3, 50, nullptr, true, false},
    {130, "Tomb of Doroklohe", SCHOOL_CONJURATION | SCHOOL_EARTH, 0, 7, 0, nullptr, false, false},
    {131, "Stonemail", SCHOOL_ENCHANTMENT | SCHOOL_EARTH, 0, 6, 200, nullptr, false, false},
    {132, "Shock", SCHOOL_CONJURATION | SCHOOL_AIR, AIMED, 1, 25, nullptr, true, false},
    {133, "Swiftness", SCHOOL_ENCHANTMENT | SCHOOL_AIR, 0, 2, 200, nullptr, false, false},
    {134, "Fly", SCHOOL_ENCHANTMENT | SCHOOL_AIR, 0, 4, 200, nullptr, false, false},
    {135, "Insulation", SCHOOL_ENCHANTMENT | SCHOOL_AIR, 0, 4, 200, nullptr, false, false},
    {136, "Orb of Electrocution", SCHOOL_CONJURATION | SCHOOL_AIR, AIMED, 7, 200, nullptr, true, false},
    {137, "Detect Creatures", SCHOOL_DIVINATION, MAPPING, 2, 60, nullptr, false, false},
    {138, "Cure Poison", SCHOOL_POISON, 0, 2, 200, nullptr, false, false},
    {139, "Control Teleport", SCHOOL_ENCHANTMENT | SCHOOL_TRANSLOCATION, 0, 4, 200, nullptr, false, false},
    {140, "Poison Ammunition", SCHOOL_ENCHANTMENT | SCHOOL_POISON, 0, 4, 0, nullptr, false, false},
    {141, "Poison Weapon", SCHOOL_ENCHANTMENT | SCHOOL_POISON, 0, 4, 0, nullptr, false, false},
    {142, "Resist Poison", SCHOOL_ENCHANTMENT | SCHOOL_POISON, 0, 4, 200, nullptr, false, false},
    {143, "Projected Noise", SCHOOL_ENCHANTMENT, 0, 2, 0, nullptr, false, false},
    {144, "Alter Self", SCHOOL_TRANSMIGRATION, 0, 7, 0, nullptr, false, false},
    {145, "Debugging Ray", SCHOOL_CONJURATION, AIMED, 7, 100, nullptr, false, false},
    {146, "Recall", SCHOOL_SUMMONING | SCHOOL_TRANSLOCATION, 0, 3, 0, nullptr, false, false},
    {147, "Portal", SCHOOL_TRANSLOCATION, 0, 7, 0, nullptr, false, false},
    {148, "Agony", SCHOOL_NECROMANCY, AIMED | NOT_SELF, 5, 200, nullptr, false, false},
    {149, "Spider Form", SCHOOL_TRANSMIGRATION | SCHOOL_POISON, 0, 3, 200, nullptr, false, false},
    {150, "Disrupt", SCHOOL_TRANSMIGRATION, AIMED, 1, 25, nullptr, false, false},
    {151, "Disintegrate", SCHOOL_TRANSMIGRATION, AIMED | NOT_SELF, 6, 200, nullptr, true, false},
    {152, "Blade Hands", SCHOOL_TRANSMIGRATION, 0, 5, 200, nullptr, false, false},
    {153, "Statue Form", SCHOOL_TRANSMIGRATION | SCHOOL_EARTH, 0, 6, 200, nullptr, false, false},
    {154, "Ice Form", SCHOOL_ICE | SCHOOL_TRANSMIGRATION, 0, 4, 200, nullptr, false, false},
    {155, "Dragon Form", SCHOOL_FIRE | SCHOOL_TRANSMIGRATION, 0, 8, 200, nullptr, false, false},
    {156, "Necromutation", SCHOOL_TRANSMIGRATION | SCHOOL_NECROMANCY, 0, 8, 200, nullptr, false, false},
    {157, "Death Channel", SCHOOL_NECROMANCY, 0, 9, 200, nullptr, false, false},
    {158, "Symbol of Torment", SCHOOL_NECROMANCY, 0, 6, 0, nullptr, false, false},
    {159, "Deflect Missiles", SCHOOL_ENCHANTMENT | SCHOOL_AIR, 0, 6, 200, nullptr, false, false},
    {160, "Orb of Fragmentation", SCHOOL_CONJURATION | SCHOOL_EARTH, AIMED, 7, 200, nullptr, true, false},
    {161, "Ice Bolt", SCHOOL_CONJURATION | SCHOOL_ICE, AIMED, 4, 100, nullptr, true, false},
    {162, "Ice Storm", SCHOOL_CONJURATION | SCHOOL_ICE, AIMED, 9, 200, nullptr, true, false},
    {163, "Arc", SCHOOL_AIR, 0, 1, 25, nullptr, false, false},
    {164, "Airstrike", SCHOOL_AIR, TARGET | NOT_SELF, 4, 200, nullptr, false, false},
    {165, "Shadow Creatures", SCHOOL_SUMMONING, 0, 5, 0, nullptr, false, false},
    {166, "Confusing Touch", SCHOOL_ENCHANTMENT, 0, 1, 200, nullptr, false, false},
    {167, "Sure Blade", SCHOOL_ENCHANTMENT, 0, 2, 200, nullptr, false, false},
    {168, "Flame Tongue", SCHOOL_CONJURATION | SCHOOL_FIRE, AIMED | NOT_SELF, 1, 25, nullptr, false, false},
    {169, "Passwall", SCHOOL_TRANSMIGRATION | SCHOOL_EARTH, 0, 3, 200, nullptr, false, false},
    {170, "Ignite Poison", SCHOOL_FIRE | SCHOOL_TRANSMIGRATION, 0, 7, 200, nullptr, false, false},
    {171, "Sticks to Snakes", SCHOOL_TRANSMIGRATION | SCHOOL_SUMMONING, 0, 2, 200, nullptr, false, false},
    {172, "Call Canine Familiar", SCHOOL_SUMMONING, 0, 3, 200, nullptr, false, false},
    {173, "Summon Dragon", SCHOOL_FIRE | SCHOOL_SUMMONING, 0, 9, 200, nullptr, false, false},
    {174, "Tame Beasts", SCHOOL_ENCHANTMENT, 0, 5, 200, nullptr, false, false},
    {175, "Ensorcelled Hibernation", SCHOOL_ENCHANTMENT | SCHOOL_ICE, AIMED | NOT_SELF, 2, 56, nullptr, true, false},
    {176, "Metabolic Englaciation", SCHOOL_ENCHANTMENT | SCHOOL_ICE, 0, 7, 200, nullptr, false, false},
    {177, "Detect Magic", SCHOOL_DIVINATION, 0, 1, 0, nullptr, false, false},
    {178, "Detect Secret Doors", SCHOOL_DIVINATION, 0, 1, 200, nullptr, false, false},
    {179, "See Invisible", SCHOOL_ENCHANTMENT | SCHOOL_DIVINATION, 0, 4, 200, nullptr, false, false},
    {180, "Forescry", SCHOOL_DIVINATION, 0, 5, 200, nullptr, false, false},
    {181, "Summon Butterflies", SCHOOL_SUMMONING, 0, 1, 200, nullptr, false, false},
    {182, "Warp Weapon", SCHOOL_ENCHANTMENT | SCHOOL_TRANSLOCATION, 0, 7, 0, nullptr, false, false},
    {183, "Silence", SCHOOL_ENCHANTMENT | SCHOOL_AIR, 0, 5, 200, nullptr, false, false},
    {184, "Shatter", SCHOOL_TRANSMIGRATION | SCHOOL_EARTH, 0, 9, 200, nullptr, false, false},
    {185, "Dispersal", SCHOOL_TRANSLOCATION, 0, 7, 200, nullptr, false, false},
    {186, "Static Discharge", SCHOOL_CONJURATION | SCHOOL_AIR, 0, 4, 200, nullptr, false, false},
    {187, "Bend", SCHOOL_TRANSLOCATION, 0, 1, 100, nullptr, false, false},
    {188, "Corona", SCHOOL_ENCHANTMENT, AIMED | NOT_SELF, 1, 200, nullptr, true, false},
    {189, "Alistair's Intoxication", SCHOOL_TRANSMIGRATION | SCHOOL_POISON, 0, 4, 0, nullptr, false, false},
    {190, "Glamour", SCHOOL_ENCHANTMENT, 0, 5, 200, nullptr, false, false},
    {191, "Evaporate", SCHOOL_FIRE | SCHOOL_TRANSMIGRATION, 0, 2, 200, nullptr, true, false},
    {192, "Eringya's Surprising Bouquet", SCHOOL_TRANSMIGRATION | SCHOOL_EARTH, 0, 4, 0, nullptr, false, false},
    {193, "Lee's Rapid Deconstruction", SCHOOL_TRANSMIGRATION | SCHOOL_EARTH, 0, 5, 200, nullptr, false, false},
    {194, "Air Walk", SCHOOL_TRANSMIGRATION | SCHOOL_AIR, 0, 9, 200, nullptr, false, false},
    {195, "Sandblast", SCHOOL_TRANSMIGRATION | SCHOOL_EARTH, AIMED | NOT_SELF, 1, 50, nullptr, true, false},
    {196, "Rotting", SCHOOL_TRANSMIGRATION | SCHOOL_NECROMANCY, 0, 5, 200, nullptr, false, false},
    {197, "Quarrystone Heft", SCHOOL_TRANSMIGRATION | SCHOOL_EARTH, 0, 2, 200, nullptr, false, false},
    {198, "Condensation Shield", SCHOOL_ICE | SCHOOL_TRANSMIGRATION, 0, 4, 200, nullptr, false, false},
    {199, "Semi-Controlled Blink", SCHOOL_TRANSLOCATION, 0, 3, 100, nullptr, false, false},
    {200, "Stoneskin", SCHOOL_TRANSMIGRATION | SCHOOL_EARTH, 0, 2, 200, nullptr, false, false},
    {201, "Simulacrum", SCHOOL_ICE | SCHOOL_NECROMANCY, 0, 6, 200, nullptr, false, false},
    {202, "Conjure Ball Lightning", SCHOOL_CONJURATION | SCHOOL_AIR, 0, 8, 200, nullptr, false, false},
    {203, "Chain Lightning", SCHOOL_CONJURATION | SCHOOL_AIR, 0, 8, 200, nullptr, false, false},
    {206, "Hellfire Burst", SCHOOL_CONJURATION | SCHOOL_FIRE, AIMED | DEMONIC, 9, 200, nullptr, false, false},
    {207, "Vampire Summon", SCHOOL_SUMMONING, DEMONIC, 3, 0, nullptr, false, false},
    {208, "Brain Feed", SCHOOL_NECROMANCY, DEMONIC, 3, 0, nullptr, false, false},
    {209, "Rakshasa Summon", SCHOOL_NECROMANCY | SCHOOL_SUMMONING, DEMONIC, 3, 0, nullptr, false, false},
    {210, "Steam Ball", SCHOOL_CONJURATION | SCHOOL_FIRE, AIMED, 4, 0, nullptr, true, false},
    {211, "Summon Ufetubus", SCHOOL_SUMMONING, DEMONIC, 4, 0, nullptr, false, false},
    {212, "Summon Beast", SCHOOL_SUMMONING, 0, 4, 0, nullptr, false, false},
    {213, "Energy Bolt", SCHOOL_CONJURATION, AIMED, 4, 0, nullptr, true, false},
    {214, "Poison Splash", SCHOOL_POISON, AIMED, 2, 0, nullptr, true, false},
    {215, "Summon Undead", SCHOOL_NECROMANCY | SCHOOL_SUMMONING, 0, 7, 0, nullptr, false, false},
    {216, "Cantrip", 0, 0, 1, 0, nullptr, false, false},
    {217, "Quicksilver Bolt", SCHOOL_CONJURATION, AIMED, 5, 0, nullptr, true, false},
    {218, "Metal Splinters", SCHOOL_CONJURATION, AIMED, 5, 0, nullptr, true, false},
    {219, "Miasma", SCHOOL_CONJURATION | SCHOOL_NECROMANCY, AIMED, 6, 0, nullptr, true, false},
    {220, "Summon Drakes", SCHOOL_SUMMONING, 0, 6, 0, nullptr, false, false},
    {221, "Blink Other", SCHOOL_TRANSLOCATION, 0, 2, 0, nullptr, true, false},
    {222, "Summon Mushrooms", SCHOOL_SUMMONING, 0, 4, 0, nullptr, false, false},
    {204, "Excruciating Wounds", SCHOOL_ENCHANTMENT | SCHOOL_NECROMANCY, 0, 5, 200, nullptr, false, false},
    {11, "Delayed Fireball", SCHOOL_CONJURATION | SCHOOL_FIRE, 0, 7, 0, nullptr, false, false},
    {93, "Fulsome Distillation", SCHOOL_TRANSMIGRATION | SCHOOL_NECROMANCY, 0, 1, 50, nullptr, false, false},
    {94, "Poison Arrow", SCHOOL_CONJURATION | SCHOOL_POISON, AIMED, 6, 200, nullptr, true, false},
    {205, "Portaled Projectile", SCHOOL_TRANSLOCATION, TARGET, 2, 50, nullptr, false, false},
    {12, "Striking", 0, AIMED, 1, 25, nullptr, true, false},
};
// Ties the table's length to the constant that build_spell_index counts up to, so adding or
// removing a row without changing NUM_SPELL_RECORDS stops the build. It checks the length alone:
// each id must still be unique and lie in 0..NUM_SPELL_NUMBERS - 1.
static_assert(std::size(spell_table) == NUM_SPELL_RECORDS);

// Turns the table inside out, from row to number into number to row. Spell 13 stands in row 10,
// after numbers 0 to 9, so entry 13 becomes 10, while entry 10 stays -1 because no row has that
// id. The result is returned by value and touches no shared state, so it can be computed again at
// any time.
std::array<int, NUM_SPELL_NUMBERS> build_spell_index() {
    std::array<int, NUM_SPELL_NUMBERS> index{};
    // The braces above set the entries to 0, which is a real row (Identify). Without this fill
    // each unused number would look like that spell instead of having no record.
    index.fill(-1);
    // The id is used as a subscript without a range check, so a row with an id outside the array
    // would write past it. If two rows shared an id, the later one would replace the earlier
    // without notice.
    for (int row = 0; row < NUM_SPELL_RECORDS; ++row)
        index[spell_table[row].id] = row;
    return index;
}

// The table's row of each spell number, -1 for none. Built before main as well, so a save
// read before the game's start still finds every record.
std::array<int, NUM_SPELL_NUMBERS> spell_index = build_spell_index();

// Links one school bit with its two display names and with the skill that goes with it. The rows
// are constant and the names are string literals, so pointers to either stay valid for the whole
// run.
struct school_row {
    // Exactly one SCHOOL_ bit, since find_school compares for equality and does not test a mask.
    unsigned bit;
    const char* short_name;
    const char* name;
    // A SKILL_ number, or -1 for a school that has no skill of its own, as with Holy.
    int skill;
};

// One row for each school a spell can be stored with. SCHOOL_RANDOM has no row, so looking it up
// gives the fallback names and skill -1. A new school needs a row here, or its spells will show
// those fallbacks.
constexpr school_row school_rows[] = {
    {SCHOOL_CONJURATION, "Conj", "Conjuration", SKILL_CONJURATIONS},
    {SCHOOL_ENCHANTMENT, "Ench", "Enchantment", SKILL_ENCHANTMENTS},
    {SCHOOL_FIRE, "Fire", "Fire", SKILL_FIRE_MAGIC},
    {SCHOOL_ICE, "Ice", "Ice", SKILL_ICE_MAGIC},
    {SCHOOL_TRANSMIGRATION, "Tmgr", "Transmigration", SKILL_TRANSMIGRATION},
    {SCHOOL_NECROMANCY, "Necr", "Necromancy", SKILL_NECROMANCY},
    {SCHOOL_SUMMONING, "Summ", "Summoning", SKILL_SUMMONINGS},
    {SCHOOL_DIVINATION, "Divn", "Divination", SKILL_DIVINATIONS},
    {SCHOOL_TRANSLOCATION, "Tloc", "Translocation", SKILL_TRANSLOCATIONS},
    {SCHOOL_POISON, "Pois", "Poison", SKILL_POISON_MAGIC},
    {SCHOOL_EARTH, "Erth", "Earth", SKILL_EARTH_MAGIC},
    {SCHOOL_AIR, "Air", "Air", SKILL_AIR_MAGIC},
    {SCHOOL_HOLY, "Holy", "Holy", -1},
};

// A linear search for the row of a single school. A combined set such as Conjuration with Fire
// (0x0005) equals no row's bit and gives null, so callers must split a spell's set into its bits
// before asking for names or skills.
const school_row* find_school(unsigned school) {
    for (const school_row& row : school_rows)
        if (row.bit == school)
            return &row;
    // Reached for 0, for combined sets and for bits without a row. The three callers below each
    // turn it into their own fallback value.
    return nullptr;
}

// Takes its argument by value and changes that copy, so the caller's text is left as it was. It
// works byte by byte, which is enough for the plain ASCII titles in the table.
std::string lower_case(std::string text) {
    // The cast to unsigned char matters where char is signed: std::tolower has undefined behaviour
    // for negative values other than EOF, and typed text may hold bytes above 127.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Computes the same contents again from the constant table, so calling it more than once, or after
// lookups have been made, changes nothing that a caller can see.
void init_spell_index() { spell_index = build_spell_index(); }

// The one way from a spell number to its record, used by the accessors below. It gives null for a
// negative number, for one past the end and for a gap in the numbering such as 10 or 19. The
// record belongs to the constant table: callers may keep the pointer but must not free it.
const spell_def* get_spell_def(int spell) {
    // The order of the tests matters. The two range checks come first, so the index is read with a
    // valid subscript, and the last one catches numbers within the range that have no row.
    if (spell < 0 || spell >= NUM_SPELL_NUMBERS || spell_index[spell] < 0)
        return nullptr;
    // Two steps: the number picks a row, the row picks the record. Using the number directly as a
    // row would go wrong from spell 11 on, which stands near the end of the table.
    return &spell_table[spell_index[spell]];
}

// Safe to ask about any number, which is what lets spell_by_title walk over the gaps. Titles are
// not unique: 50 and 92 are both Abjuration, 40 and 138 both Cure Poison, so a title can't stand
// in for the number.
const char* spell_title(int spell) {
    const spell_def* def = get_spell_def(spell);
    return def ? def->title : nullptr;
}

// This and the other one-line accessors below read the record without testing for null, so the
// caller must pass a number that has one. Check with get_spell_def or spell_title first when the
// number comes from outside. The set may be 0, as for Cantrip and Striking.
unsigned spell_schools(int spell) { return get_spell_def(spell)->schools; }
// True when at least one of the given bits is set, not when all are. For Fireball (Conjuration and
// Fire), asking for Fire | Ice gives true. A spell without schools gives false for every mask.
bool spell_has_school(int spell, unsigned school_bits) { return (spell_schools(spell) & school_bits) != 0; }
// The SPELL_FLAG_ bits joined together, to be tested with & and not with ==, since many spells
// carry more than one.
unsigned spell_flags(int spell) { return get_spell_def(spell)->flags; }
int spell_level(int spell) { return get_spell_def(spell)->level; }
// The cost is the level itself and is not stored separately, so changing a level in the table
// changes the cost as well. Fireball, level 6, costs 6.
int spell_mana_cost(int spell) { return spell_level(spell); }
// Returned as stored, including the 0 of rows such as Identify or Blink. Callers must deal with 0
// before they divide by the cap or clamp to it.
int spell_power_cap(int spell) { return get_spell_def(spell)->power_cap; }
// Null unless the row holds a prompt, so test it before printing. The TARGET flag does not promise
// one: Smiting has a prompt, Airstrike has none.
const char* spell_target_prompt(int spell) { return get_spell_def(spell)->target_prompt; }

// Reads the table's own column, which is independent of the AIMED flag. Haste has the flag but
// gives false, while Olgreb's Toxic Radiance has no flag and gives true. Unlike the accessors
// above, it accepts a number without a record and answers false.
bool spell_aimed_at_foe(int spell) {
    const spell_def* def = get_spell_def(spell);
    return def && def->aimed_at_foe;
}

// Not a plain negation of the column: a number without a record gives false here too. False
// therefore means either a self utility spell, such as Blink, or no spell at all, and callers that
// must tell the two apart have to look up the record.
bool spell_not_self_utility(int spell) {
    const spell_def* def = get_spell_def(spell);
    return def && !def->self_utility;
}

// Tells how many schools a spell's set holds. Freezing Cloud is Conjuration, Ice and Air, 0x0001 +
// 0x0008 + 0x0800 = 0x0809, which gives 3; an empty set gives 0.
int count_set_bits(unsigned bits) {
    int count = 0;
    // Looks at bits 0 to 30, which covers the school bits, the highest being SCHOOL_RANDOM at bit
    // 14. Bit 31 is not counted.
    for (int bit = 0; bit < 31; ++bit)
        count += (bits >> bit) & 1U;
    return count;
}

// Expects a single school bit. Anything else gives a visible fallback text and not null, so the
// result can be printed without a check.
const char* spell_school_short_name(unsigned school) {
    const school_row* row = find_school(school);
    return row ? row->short_name : "Bug";
}

// The long form of the same lookup, with its own fallback text. It too never returns null.
const char* spell_school_name(unsigned school) {
    const school_row* row = find_school(school);
    return row ? row->name : "Buggy";
}

// Gives -1 both for Holy, which has a row but no skill, and for a value without a row. Callers
// must test for -1 before using the result as a subscript into skills.
int spell_school_skill(unsigned school) {
    const school_row* row = find_school(school);
    return row ? row->skill : -1;
}

// Finds a spell by its title without regard to case. Numbers are tried in rising order and an
// exact match wins at once, so Abjuration gives 50 and never 92. With allow_partial, a title that
// merely contains the text is remembered while the search for an exact one goes on.
int spell_by_title(const std::string& text, bool allow_partial) {
    // Every title contains the empty string, so without this test a partial search for nothing
    // would return the last spell instead of SPELL_NONE.
    if (text.empty())
        return SPELL_NONE;
    const std::string wanted = lower_case(text);
    int candidate = SPELL_NONE;
    // Walks spell numbers, not table rows, so the outcome does not depend on the order of the
    // table. That order decides nothing even where titles repeat or several partial matches exist.
    for (int spell = 0; spell < NUM_SPELL_NUMBERS; ++spell) {
        const char* title = spell_title(spell);
        if (!title)
            continue;
        const std::string name = lower_case(title);
        // Returns even when an earlier partial match is held. For the text blink, Controlled Blink
        // (28) is remembered first, but Blink (59) then matches exactly and is the answer.
        if (name == wanted)
            return spell;
        // Each later partial match replaces the one before, so the highest number wins: bolt
        // passes Bolt of Fire (15) and several others and ends with Quicksilver Bolt (217). An
        // ambiguous text is not reported as such.
        if (allow_partial && name.find(wanted) != std::string::npos)
            candidate = spell;
    }
    // Still SPELL_NONE when nothing matched, or when titles merely contained the text and
    // allow_partial was false.
    return candidate;
}
