// The monster rarity and level tables of every branch, the Abyss set and the Pandemonium set.
#include "monsters/monster_rarity_tables.h"

#include <iterator>

namespace {

// Marks a rarity or level that a table does not list: the table's default applies.
constexpr short NL = rarity_not_listed;

// How the home levels are ordered, in every branch: a type's home follows its strength, read
// from its experience value (hit dice, hit points, speed and blows), and a type at home three
// levels deeper than another is never worth less than a quarter of it. A leader counts with its
// band: a band leader stays off the first levels unless the whole band is worth little (the
// jackal's pack). Rarity sets how often a type comes: a strong type that had to move deeper comes
// less often where it would make its new levels much more dangerous than their neighbours.
// Judged by what they do, not by their value:
// - spellcasters and item users (orcs, kobolds, wizards, priests) are at least as dangerous as
//   their value says, and often more, so their value bounds the types above them but not those
//   below;
// - the zombie kinds take the body of a base type at home about four levels deeper than the
//   place, so they stand with the weak types of their level and bring that base's strength;
// - the types whose hit dice are rolled (human, elf, draconian, abominations, beast) by their
//   largest rolls; statues and immobile types, which never come at the player, where they fit
//   their branch;
// - the giant spore by its burst, the giant eyeball by its paralysing stare, the pulsating lump
//   by its mutating touch and the guardian mummy by its one heavy blow.
// The first three levels take types within five levels of their depth, so a type at home on the
// seventh level or less comes there. Each of those, with its band, is one a starting Human
// Fighter kills losing at most half its hit points and a starting Hill Orc Berserker kills before
// it dies, fought blow for blow with the poison and rot a blow leaves and the turns a sting takes.
// A type that beats them is at home on the eighth level or deeper: the jelly and its acid, the
// giant iguana's bite, the poison of the snake, giant mite and scorpion, the grey rats' and
// giant mosquitoes' swarms among them. The orc keeps the seventh level it is given.
// The Dungeon, the Temple, the Vaults and the vestibule of Hell: absolute levels. Type, rarity, level.
constexpr rarity_row dungeon_rows[] = {
    {0, 80, 8},  // giant ant
    {1, 99, 4},  // giant bat
    {2, 50, 11},  // centaur
    {3, 20, 17},  // red devil
    {4, 20, 15},  // ettin
    {5, 60, 3},  // fungus
    {6, 99, 1},  // goblin
    {7, 80, 8},  // hound
    {8, 25, 12},  // imp
    {9, 90, 2},  // jackal
    {10, 40, 8},  // killer bee
    {12, 30, 14},  // manticore
    {13, 58, 8},  // necrophage
    {14, 99, 7},  // orc
    {15, 50, 11},  // phantom
    {16, 20, 11},  // quasit
    {17, 99, 4},  // rat
    {18, 68, 8},  // scorpion
    {20, 50, 10},  // ugly thing
    {21, 20, 11},  // fire vortex
    {22, 68, 8},  // worm
    {24, 50, 9},  // yellow wasp
    {25, 99, 8},  // small zombie
    {27, 50, 10},  // giant beetle
    {28, 40, 15},  // cyclops
    {29, 40, 20},  // dragon
    {30, 40, 14},  // two-headed ogre
    {32, 20, 10},  // giant spore
    {33, 99, 3},  // hobgoblin
    {34, 40, 12},  // ice beast
    {35, 63, 8},  // jelly
    {36, 99, 4},  // kobold
    {37, 40, 25},  // lich
    {38, 20, 9},  // mummy
    {39, 20, 16},  // guardian naga
    {40, 80, 10},  // ogre
    {41, 65, 5},  // plant
    {43, 25, 18},  // rakshasa
    {44, 80, 8},  // snake
    {45, 70, 13},  // troll
    {46, 15, 14},  // unseen horror
    {47, 25, 19},  // vampire
    {48, 30, 15},  // wraith
    {50, 60, 12},  // yak
    {51, 99, 10},  // large zombie
    {52, 80, 10},  // orc warrior
    {53, 53, 8},  // kobold demonologist
    {54, 50, 8},  // orc wizard
    {55, 50, 13},  // orc knight
    {57, 40, 12},  // wyvern
    {58, 80, 10},  // big kobold
    {59, 30, 8},  // giant eyeball
    {60, 40, 13},  // wight
    {61, 15, 16},  // oklob plant
    {62, 30, 14},  // wolf spider
    {63, 15, 10},  // shadow
    {64, 20, 15},  // hungry ghost
    {65, 12, 12},  // eye of draining
    {66, 50, 3},  // butterfly
    {67, 30, 9},  // wandering mushroom
    {68, 40, 20},  // efreet
    {69, 30, 11},  // brain worm
    {70, 10, 18},  // giant orange brain
    {71, 20, 13},  // boulder beetle
    {72, 15, 9},  // flying skull
    {73, 20, 14},  // hell hound
    {74, 15, 17},  // minotaur
    {75, 40, 22},  // ice dragon
    {76, 20, 13},  // slime creature
    {77, 25, 14},  // freezing wraith
    {79, 10, 19},  // great orb of eyes
    {98, 5, NL},  // glowing shapeshifter
    {99, 20, 12},  // shapeshifter
    {100, 58, 8},  // giant mite
    {101, 20, 11},  // steam dragon
    {102, 30, 16},  // very ugly thing
    {103, 15, 17},  // orc sorcerer
    {104, 50, 10},  // hippogriff
    {105, 45, 14},  // griffon
    {106, 30, 15},  // hydra
    {107, 99, 8},  // small skeleton
    {108, 99, 11},  // large skeleton
    {109, 20, 18},  // hell knight
    {110, 25, 16},  // necromancer
    {111, 25, 15},  // wizard
    {112, 40, 10},  // orc priest
    {113, 15, 17},  // orc high priest
    {114, 60, 11},  // human
    {115, 80, 8},  // gnoll
    {116, 20, 14},  // clay golem
    {117, 30, 12},  // wood golem
    {118, 20, 17},  // stone golem
    {119, 40, 21},  // iron golem
    {120, 40, 24},  // crystal golem
    {121, 2, 13},  // toenail golem
    {122, 20, 16},  // mottled dragon
    {128, 40, 11},  // brown snake
    {129, 50, 8},  // giant lizard
    {131, 2, 18},  // pulsating lump
    {132, 40, 26},  // storm dragon
    {133, 20, 17},  // yaktaur
    {134, 40, 20},  // death yak
    {135, 30, 16},  // rock troll
    {136, 20, 18},  // stone giant
    {137, 20, 16},  // flayed ghost
    {138, 30, 11},  // bumblebee
    {139, 40, 9},  // redback
    {140, 20, 14},  // insubstantial wisp
    {141, 20, 16},  // vapour
    {142, 15, 16},  // ogre-mage
    {143, 20, 15},  // spiny worm
    {144, 5, NL},  // dancing weapon
    {145, 40, 30},  // titan
    {146, 40, 30},  // golden dragon
    {147, 15, 12},  // elf
    {148, 20, 16},  // lindwurm
    {149, 40, 13},  // elephant slug
    {150, 70, 10},  // war dog
    {151, 34, 8},  // grey rat
    {155, 40, 9},  // sheep
    {156, 20, 12},  // ghoul
    {157, 65, 11},  // hog
    {158, 44, 8},  // giant mosquito
    {159, 70, 5},  // giant centipede
    {160, 40, 21},  // iron troll
    {161, 30, 12},  // naga
    {162, 40, 22},  // fire giant
    {163, 40, 22},  // frost giant
    {164, 30, 12},  // firedrake
    {165, 40, 25},  // shadow dragon
    {168, 20, 18},  // deep troll
    {169, 60, 9},  // giant blowfly
    {170, 30, 14},  // red wasp
    {172, 40, 9},  // swamp drake
    {173, 15, 18},  // death drake
    {174, 70, 10},  // soldier ant
    {175, 99, 14},  // hill giant
    {178, 99, 9},  // giant frog
    {179, 70, 9},  // giant brown frog
    {182, 58, 8},  // giant cockroach
    {183, 80, 2},  // small snake
    {185, 60, 8},  // wolf
    {186, 40, 12},  // warg
    {187, 60, 10},  // bear
    {240, 40, 22},  // shadow wraith
    {241, 50, 13},  // giant amoeba
    {242, 60, 9},  // giant slug
    {243, 40, 10},  // giant snail
    {246, 15, 14},  // boring beetle
    {247, 20, 12},  // gargoyle
    {262, 40, 20},  // orc warlord
    {263, 20, 12},  // deep elf soldier
    {275, 15, 10},  // brown ooze
    {278, 30, 14},  // acid blob
    {312, 5, NL},  // draconian
    {356, 40, 30},  // ancient lich
    {360, 5, NL},  // vault guard
    {361, 5, NL},  // curse skull
    {364, 2, 14},  // shining eye
    {369, 40, 28},  // skeletal dragon
    {370, 40, 26},  // tentacled monstrosity
    {371, 40, 20},  // sphinx
    {376, 80, 16},  // centaur warrior
    {377, 40, 21},  // yaktaur captain
    {380, 5, NL},  // ball lightning
    {382, 50, 3},  // quokka
    {385, 40, 20},  // eye of devastation
    {389, 20, 15},  // pile of gold coins
    {390, 15, 15},  // mimic
    {391, 15, 15},  // mimic
    {392, 15, 15},  // mimic
    {393, 15, 15},  // mimic
    {396, 30, 9},  // boggart
    {398, 40, 30},  // iron dragon
    {399, 40, 20},  // skeletal warrior
    {402, 90, 1},  // giant newt
    {403, 80, 2},  // giant gecko
    {404, 53, 8},  // giant iguana
    {405, 40, 9},  // gila monster
    {406, 30, 13},  // komodo dragon
    {420, 500, 500},  // lava worm
    {421, 500, 500},  // lava fish
    {422, 500, 500},  // lava snake
    {423, 500, 500},  // salamander
    {430, 500, 500},  // big fish
    {431, 500, 500},  // giant goldfish
    {432, 500, 500},  // electrical eel
    {433, 500, 500},  // jellyfish
    {434, 500, 500},  // water elemental
    {435, 500, 500},  // swamp worm
    {436, 5, NL},  // orange crystal statue
    {437, 5, NL},  // silver statue
    {438, 5, NL},  // ice statue
};

// The Orcish Mines. Type, rarity, level above the base.
constexpr rarity_row mines_rows[] = {
    {1, 10, 1},  // giant bat
    {4, 2, 3},  // ettin
    {5, 10, NL},  // fungus
    {6, 30, NL},  // goblin
    {14, 300, NL},  // orc
    {30, 4, 2},  // two-headed ogre
    {33, 20, 1},  // hobgoblin
    {40, 8, 2},  // ogre
    {45, 5, 3},  // troll
    {52, 30, 1},  // orc warrior
    {54, 20, 1},  // orc wizard
    {55, 10, 2},  // orc knight
    {58, 10, 1},  // big kobold
    {103, 3, 2},  // orc sorcerer
    {112, 15, 2},  // orc priest
    {113, 3, 3},  // orc high priest
    {115, 12, 1},  // gnoll
    {135, 3, 2},  // rock troll
    {136, 2, 3},  // stone giant
    {142, 1, 2},  // ogre-mage
    {185, 8, 1},  // wolf
    {186, 10, 2},  // warg
};

// The Elven Halls. Type, rarity, level above the base.
constexpr rarity_row elf_rows[] = {
    {5, 300, 1},  // fungus
    {46, 5, 6},  // unseen horror
    {59, 10, 3},  // giant eyeball
    {65, 10, 5},  // eye of draining
    {67, 20, 2},  // wandering mushroom
    {79, 5, 7},  // great orb of eyes
    {110, 10, 5},  // necromancer
    {111, 10, 5},  // wizard
    {141, 10, 6},  // vapour
    {147, 60, 1},  // elf
    {263, 100, 1},  // deep elf soldier
    {264, 100, 2},  // deep elf fighter
    {265, 50, 4},  // deep elf knight
    {266, 100, 2},  // deep elf mage
    {267, 40, 5},  // deep elf summoner
    {268, 40, 4},  // deep elf conjurer
    {269, 40, 4},  // deep elf priest
    {270, 15, 7},  // deep elf high priest
    {271, 15, 7},  // deep elf demonologist
    {272, 10, 8},  // deep elf annihilator
    {273, 10, 8},  // deep elf sorcerer
    {274, 10, 9},  // deep elf death mage
    {330, 1, 10},  // deep elf blademaster
    {331, 1, 10},  // deep elf master archer
};

// The Lair. Type, rarity, level above the base.
constexpr rarity_row lair_rows[] = {
    {0, 40, 2},  // giant ant
    {1, 99, 0},  // giant bat
    {7, 40, 2},  // hound
    {9, 60, 0},  // jackal
    {12, 15, 8},  // manticore
    {17, 200, 0},  // rat
    {18, 30, 3},  // scorpion
    {27, 30, 6},  // giant beetle
    {32, 2, 5},  // giant spore
    {41, 30, 1},  // plant
    {44, 50, 2},  // snake
    {50, 50, 4},  // yak
    {61, 10, 7},  // oklob plant
    {62, 25, 7},  // wolf spider
    {71, 20, 9},  // boulder beetle
    {100, 40, 1},  // giant mite
    {104, 30, 5},  // hippogriff
    {105, 20, 8},  // griffon
    {128, 30, 5},  // brown snake
    {129, 50, 2},  // giant lizard
    {134, 15, 9},  // death yak
    {139, 30, 5},  // redback
    {143, 20, 9},  // spiny worm
    {149, 20, 7},  // elephant slug
    {150, 40, 3},  // war dog
    {151, 99, 1},  // grey rat
    {152, 60, 3},  // green rat
    {153, 40, 5},  // orange rat
    {154, 30, 4},  // black snake
    {157, 40, 4},  // hog
    {159, 40, 1},  // giant centipede
    {164, 15, 7},  // firedrake
    {166, 20, 6},  // yellow snake
    {167, 15, 8},  // grey snake
    {172, 15, 7},  // swamp drake
    {174, 30, 5},  // soldier ant
    {176, 5, 7},  // queen ant
    {177, 20, 3},  // ant larva
    {178, 99, 1},  // giant frog
    {179, 99, 4},  // giant brown frog
    {180, 30, 5},  // spiny frog
    {181, 30, 6},  // blink frog
    {182, 40, 1},  // giant cockroach
    {183, 50, 1},  // small snake
    {185, 40, 4},  // wolf
    {186, 20, 7},  // warg
    {187, 40, 4},  // bear
    {188, 25, 6},  // grizzly bear
    {189, 15, 8},  // polar bear
    {190, 40, 3},  // black bear
    {241, 20, 7},  // giant amoeba
    {242, 30, 5},  // giant slug
    {243, 30, 6},  // giant snail
    {246, 15, 9},  // boring beetle
    {382, 99, 1},  // quokka
    {403, 60, 1},  // giant gecko
    {404, 50, 2},  // giant iguana
    {405, 40, 4},  // gila monster
    {406, 25, 7},  // komodo dragon
};

// The Swamp. Type, rarity, level above the base.
constexpr rarity_row swamp_rows[] = {
    {5, 60, 1},  // fungus
    {13, 40, 2},  // necrophage
    {15, 30, 2},  // phantom
    {20, 40, 2},  // ugly thing
    {24, 60, 2},  // yellow wasp
    {35, 40, 2},  // jelly
    {41, 200, 1},  // plant
    {61, 30, 3},  // oklob plant
    {64, 20, 3},  // hungry ghost
    {67, 40, 2},  // wandering mushroom
    {76, 20, 4},  // slime creature
    {102, 15, 4},  // very ugly thing
    {106, 30, 3},  // hydra
    {140, 40, 3},  // insubstantial wisp
    {141, 20, 4},  // vapour
    {154, 40, 2},  // black snake
    {158, 250, 1},  // giant mosquito
    {166, 30, 2},  // yellow snake
    {167, 20, 3},  // grey snake
    {169, 80, 1},  // giant blowfly
    {170, 40, 3},  // red wasp
    {171, 40, 3},  // swamp dragon
    {172, 80, 2},  // swamp drake
    {178, 150, 1},  // giant frog
    {179, 100, 1},  // giant brown frog
    {180, 60, 2},  // spiny frog
    {181, 40, 4},  // blink frog
    {241, 30, 2},  // giant amoeba
    {242, 50, 1},  // giant slug
    {243, 50, 2},  // giant snail
    {275, 30, 2},  // brown ooze
    {276, 15, 3},  // azure jelly
    {278, 30, 3},  // acid blob
    {370, 5, 4},  // tentacled monstrosity
    {396, 40, 2},  // boggart
};

// The Shoals. Type, rarity, level above the base.
constexpr rarity_row shoals_rows[] = {
    {2, 60, 1},  // centaur
    {4, 50, 3},  // ettin
    {28, 40, 3},  // cyclops
    {41, 150, 0},  // plant
    {104, 60, 0},  // hippogriff
    {105, 30, 2},  // griffon
    {133, 30, 4},  // yaktaur
    {136, 10, 4},  // stone giant
    {155, 50, 0},  // sheep
    {163, 5, 4},  // frost giant
    {175, 40, 2},  // hill giant
    {376, 30, 3},  // centaur warrior
    {377, 10, 5},  // yaktaur captain
};

// The Slime Pits. Type, rarity, level above the base.
constexpr rarity_row slime_rows[] = {
    {32, 20, 3},  // giant spore
    {35, 300, 1},  // jelly
    {59, 40, 2},  // giant eyeball
    {65, 30, 3},  // eye of draining
    {70, 10, 5},  // giant orange brain
    {76, 200, 2},  // slime creature
    {79, 20, 4},  // great orb of eyes
    {131, 20, 4},  // pulsating lump
    {241, 60, 2},  // giant amoeba
    {275, 100, 1},  // brown ooze
    {276, 60, 3},  // azure jelly
    {277, 30, 5},  // death ooze
    {278, 100, 2},  // acid blob
    {357, 100, 1},  // ooze
    {364, 10, 4},  // shining eye
    {370, 2, 5},  // tentacled monstrosity
    {385, 10, 4},  // eye of devastation
};

// The Snake Pit. Type, rarity, level above the base.
constexpr rarity_row snake_rows[] = {
    {39, 15, 4},  // guardian naga
    {44, 99, 1},  // snake
    {128, 99, 2},  // brown snake
    {154, 50, 2},  // black snake
    {161, 60, 2},  // naga
    {166, 40, 3},  // yellow snake
    {167, 30, 4},  // grey snake
    {183, 15, 1},  // small snake
    {260, 30, 3},  // naga mage
    {261, 30, 3},  // naga warrior
    {368, 15, 5},  // greater naga
};

// The Hive. Type, rarity, level above the base.
constexpr rarity_row hive_rows[] = {
    {10, 300, 0},  // killer bee
    {11, 50, 2},  // killer bee larva
    {41, 100, 0},  // plant
};

// The Hall of Blades. Type, rarity, level above the base.
constexpr rarity_row blades_rows[] = {
    {144, 1000, 0},  // dancing weapon
};

// The Crypt. Type, rarity, level above the base.
constexpr rarity_row crypt_rows[] = {
    {13, 100, 1},  // necrophage
    {15, 60, 1},  // phantom
    {25, 410, 0},  // small zombie
    {37, 15, 5},  // lich
    {38, 60, 2},  // mummy
    {47, 50, 3},  // vampire
    {48, 60, 3},  // wraith
    {51, 300, 1},  // large zombie
    {60, 80, 2},  // wight
    {63, 40, 3},  // shadow
    {64, 60, 2},  // hungry ghost
    {72, 60, 2},  // flying skull
    {77, 30, 4},  // freezing wraith
    {83, 10, 5},  // reaper
    {107, 410, 1},  // small skeleton
    {108, 410, 1},  // large skeleton
    {110, 40, 3},  // necromancer
    {130, 40, 3},  // spectral warrior
    {131, 3, 3},  // pulsating lump
    {137, 40, 3},  // flayed ghost
    {156, 80, 2},  // ghoul
    {240, 30, 4},  // shadow wraith
    {356, 5, 5},  // ancient lich
    {362, 30, 4},  // vampire knight
    {363, 30, 4},  // vampire mage
    {369, 10, 4},  // skeletal dragon
    {372, 40, 2},  // rotting hulk
    {373, 20, 4},  // guardian mummy
    {387, 20, 3},  // death cob
    {388, 5, 4},  // curse toe
    {399, 30, 4},  // skeletal warrior
};

// The Tomb. Type, rarity, level above the base.
constexpr rarity_row tomb_rows[] = {
    {37, 10, 3},  // lich
    {38, 300, 0},  // mummy
    {60, 30, 1},  // wight
    {72, 50, 0},  // flying skull
    {240, 20, 2},  // shadow wraith
    {356, 2, 3},  // ancient lich
    {371, 30, 1},  // sphinx
    {372, 40, 1},  // rotting hulk
    {373, 202, 1},  // guardian mummy
    {374, 10, 2},  // greater mummy
    {375, 40, 3},  // mummy priest
    {388, 10, 2},  // curse toe
};

// Dis: absolute levels. Type, rarity, level.
constexpr rarity_row dis_rows[] = {
    {3, 60, 28},  // red devil
    {8, 99, 27},  // imp
    {25, 99, 27},  // small zombie
    {31, 5, 32},  // Fiend
    {37, 10, 31},  // lich
    {51, 99, 27},  // large zombie
    {68, 20, 29},  // efreet
    {72, 40, 28},  // flying skull
    {73, 40, 28},  // hell hound
    {80, 40, 29},  // hellion
    {81, 30, 28},  // rotting devil
    {82, 30, 29},  // tormentor
    {83, 20, 30},  // reaper
    {84, 20, 30},  // soul eater
    {85, 40, 28},  // hairy devil
    {86, 20, 29},  // ice devil
    {87, 30, 29},  // blue devil
    {88, 30, 28},  // beast
    {89, 99, 28},  // iron devil
    {107, 60, 27},  // small skeleton
    {108, 60, 27},  // large skeleton
    {109, 50, 29},  // hell knight
    {110, 30, 29},  // necromancer
    {116, 30, 28},  // clay golem
    {118, 40, 29},  // stone golem
    {119, 40, 30},  // iron golem
    {120, 20, 31},  // crystal golem
    {160, 20, 29},  // iron troll
    {220, 50, 27},  // white imp
    {221, 50, 27},  // lemure
    {223, 40, 27},  // manes
    {230, 10, 31},  // Executioner
    {233, 5, 31},  // Balrug
    {234, 8, 31},  // Cacodemon
    {247, 30, 28},  // gargoyle
    {248, 30, 29},  // metal gargoyle
    {341, NL, 32},  // Dispater
    {356, 3, 32},  // ancient lich
    {369, 5, 32},  // skeletal dragon
    {394, 20, 29},  // hell-hog
    {398, NL, 32},  // iron dragon
    {399, 40, 29},  // skeletal warrior
};

// Gehenna: absolute levels. Type, rarity, level.
constexpr rarity_row gehenna_rows[] = {
    {3, 80, 28},  // red devil
    {8, 90, 27},  // imp
    {21, 40, 28},  // fire vortex
    {25, 70, 27},  // small zombie
    {29, 20, 30},  // dragon
    {31, 5, 32},  // Fiend
    {51, 70, 27},  // large zombie
    {68, 60, 29},  // efreet
    {73, 80, 28},  // hell hound
    {80, 60, 29},  // hellion
    {81, 30, 28},  // rotting devil
    {82, 30, 29},  // tormentor
    {83, 20, 30},  // reaper
    {85, 30, 28},  // hairy devil
    {87, 20, 29},  // blue devil
    {88, 30, 28},  // beast
    {89, 20, NL},  // iron devil
    {107, 50, 27},  // small skeleton
    {108, 50, 27},  // large skeleton
    {109, 30, 29},  // hell knight
    {116, 20, 28},  // clay golem
    {124, 40, 29},  // fire elemental
    {162, 30, 30},  // fire giant
    {164, 50, 28},  // firedrake
    {220, 40, 27},  // white imp
    {223, 40, 27},  // manes
    {226, 40, 28},  // orange demon
    {230, 10, 31},  // Executioner
    {233, 10, 31},  // Balrug
    {236, 20, 30},  // sun demon
    {245, 5, 32},  // Pit Fiend
    {249, 40, 30},  // molten gargoyle
    {356, 3, 32},  // ancient lich
    {369, 3, 32},  // skeletal dragon
    {394, 50, 29},  // hell-hog
    {399, 30, 29},  // skeletal warrior
};

// Cocytus: absolute levels. Type, rarity, level.
constexpr rarity_row cocytus_rows[] = {
    {8, 40, 27},  // imp
    {25, 60, 27},  // small zombie
    {31, 3, 32},  // Fiend
    {34, 85, 27},  // ice beast
    {37, 15, 31},  // lich
    {48, 40, 28},  // wraith
    {51, 60, 27},  // large zombie
    {60, 40, 28},  // wight
    {63, 40, 29},  // shadow
    {64, 40, 28},  // hungry ghost
    {75, 50, 29},  // ice dragon
    {77, 87, 28},  // freezing wraith
    {86, 80, 28},  // ice devil
    {87, 30, 29},  // blue devil
    {107, 50, 27},  // small skeleton
    {108, 50, 27},  // large skeleton
    {119, 20, 30},  // iron golem
    {126, 10, 31},  // Ice Fiend
    {130, 40, 29},  // spectral warrior
    {163, 50, 30},  // frost giant
    {189, 50, 27},  // polar bear
    {221, 40, 27},  // lemure
    {223, 40, 27},  // manes
    {225, 20, 30},  // neqoxec
    {227, 30, 29},  // hellwing
    {240, 40, 30},  // shadow wraith
    {356, 3, 32},  // ancient lich
    {369, 5, 32},  // skeletal dragon
    {397, 5, 31},  // quicksilver dragon
    {438, 10, 30},  // ice statue
};

// Tartarus: absolute levels. Type, rarity, level.
constexpr rarity_row tartarus_rows[] = {
    {8, 40, 27},  // imp
    {13, 50, 27},  // necrophage
    {15, 60, 27},  // phantom
    {25, 80, 27},  // small zombie
    {31, 5, 32},  // Fiend
    {37, 20, 31},  // lich
    {47, 40, 29},  // vampire
    {48, 70, 28},  // wraith
    {51, 80, 27},  // large zombie
    {60, 70, 28},  // wight
    {63, 92, 28},  // shadow
    {64, 60, 28},  // hungry ghost
    {72, 60, 28},  // flying skull
    {77, 40, 29},  // freezing wraith
    {81, 30, 28},  // rotting devil
    {83, 30, 30},  // reaper
    {84, 30, 30},  // soul eater
    {107, 80, 27},  // small skeleton
    {108, 80, 27},  // large skeleton
    {110, 40, 29},  // necromancer
    {127, 10, 31},  // Shadow Fiend
    {130, 50, 29},  // spectral warrior
    {137, 50, 29},  // flayed ghost
    {156, 50, 28},  // ghoul
    {165, 20, 31},  // shadow dragon
    {173, 20, NL},  // death drake
    {237, 40, 28},  // shadow imp
    {238, 30, 29},  // shadow demon
    {240, 60, 30},  // shadow wraith
    {356, 3, 32},  // ancient lich
    {361, 10, 30},  // curse skull
    {362, 30, 30},  // vampire knight
    {363, 30, 30},  // vampire mage
    {369, 10, 32},  // skeletal dragon
    {372, 40, 29},  // rotting hulk
    {373, 20, 30},  // guardian mummy
    {387, 30, 29},  // death cob
    {388, 20, 30},  // curse toe
    {399, 50, 29},  // skeletal warrior
};

// Vav: levels count from one level above its first. Type, rarity, level above the base.
constexpr rarity_row vav_rows[] = {
    {132, 50, 5},  // storm dragon
    {146, 20, 6},  // golden dragon
    {165, 30, 4},  // shadow dragon
    {313, 18, 3},  // black draconian
    {314, 18, 3},  // mottled draconian
    {315, 18, 3},  // yellow draconian
    {316, 18, 3},  // green draconian
    {317, 18, 3},  // purple draconian
    {318, 18, 3},  // red draconian
    {319, 18, 3},  // white draconian
    {320, 18, 3},  // pale draconian
    {321, 16, 3},  // draconian caller
    {322, 16, 3},  // draconian monk
    {323, 16, 3},  // draconian zealot
    {324, 16, 3},  // draconian shifter
    {325, 16, 3},  // draconian annihilator
    {326, 16, 3},  // draconian knight
    {327, 16, 3},  // draconian scorcher
    {356, 15, 5},  // ancient lich
    {365, 15, NL},  // Orb Guardian
    {370, 50, 5},  // tentacled monstrosity
    {373, 20, 6},  // guardian mummy
    {378, 20, 4},  // Killer Klown
    {379, 30, 4},  // electric golem
    {381, 30, 5},  // orb of fire
    {386, 88, 2},  // moth of wrath
    {387, 20, 1},  // death cob
    {388, 20, 3},  // curse toe
    {397, 30, 5},  // quicksilver dragon
    {398, 20, 5},  // iron dragon
};

// The Abyss: type and weight.
constexpr abyss_row abyss_rows[] = {
    {3, 30},  // red devil
    {8, 40},  // imp
    {13, 20},  // necrophage
    {15, 30},  // phantom
    {16, 30},  // quasit
    {20, 20},  // ugly thing
    {21, 30},  // fire vortex
    {23, 99},  // abomination
    {25, 30},  // small zombie
    {31, 5},  // Fiend
    {37, 10},  // lich
    {38, 20},  // mummy
    {43, 15},  // rakshasa
    {46, 20},  // unseen horror
    {47, 20},  // vampire
    {48, 30},  // wraith
    {49, 99},  // abomination
    {51, 30},  // large zombie
    {60, 30},  // wight
    {63, 30},  // shadow
    {64, 20},  // hungry ghost
    {65, 20},  // eye of draining
    {68, 20},  // efreet
    {72, 30},  // flying skull
    {73, 20},  // hell hound
    {77, 20},  // freezing wraith
    {79, 10},  // great orb of eyes
    {80, 20},  // hellion
    {81, 20},  // rotting devil
    {82, 20},  // tormentor
    {83, 15},  // reaper
    {84, 15},  // soul eater
    {85, 20},  // hairy devil
    {86, 20},  // ice devil
    {87, 20},  // blue devil
    {88, 20},  // beast
    {89, 20},  // iron devil
    {98, 10},  // glowing shapeshifter
    {99, 15},  // shapeshifter
    {102, 15},  // very ugly thing
    {107, 40},  // small skeleton
    {108, 40},  // large skeleton
    {109, 15},  // hell knight
    {110, 15},  // necromancer
    {111, 20},  // wizard
    {116, 15},  // clay golem
    {117, 15},  // wood golem
    {118, 15},  // stone golem
    {119, 10},  // iron golem
    {120, 5},  // crystal golem
    {121, 1},  // toenail golem
    {123, 15},  // earth elemental
    {124, 15},  // fire elemental
    {125, 15},  // air elemental
    {126, 5},  // Ice Fiend
    {127, 5},  // Shadow Fiend
    {130, 20},  // spectral warrior
    {137, 20},  // flayed ghost
    {140, 20},  // insubstantial wisp
    {141, 20},  // vapour
    {156, 20},  // ghoul
    {165, 5},  // shadow dragon
    {220, 80},  // white imp
    {221, 80},  // lemure
    {222, 80},  // ufetubus
    {223, 80},  // manes
    {224, 80},  // midge
    {225, 50},  // neqoxec
    {226, 50},  // orange demon
    {227, 50},  // hellwing
    {228, 50},  // smoke demon
    {229, 50},  // ynoxinul
    {230, 10},  // Executioner
    {231, 10},  // Green Death
    {232, 10},  // Blue Death
    {233, 10},  // Balrug
    {234, 10},  // Cacodemon
    {235, 30},  // demonic crawler
    {236, 20},  // sun demon
    {237, 40},  // shadow imp
    {238, 20},  // shadow demon
    {239, 5},  // Lorocyproca
    {240, 20},  // shadow wraith
    {244, 20},  // spatial vortex
    {245, 5},  // Pit Fiend
    {247, 20},  // gargoyle
    {248, 15},  // metal gargoyle
    {249, 15},  // molten gargoyle
    {276, 15},  // azure jelly
    {277, 10},  // death ooze
    {356, 3},  // ancient lich
    {357, 10},  // ooze
    {361, 10},  // curse skull
    {362, 10},  // vampire knight
    {363, 10},  // vampire mage
    {364, 5},  // shining eye
    {369, 5},  // skeletal dragon
    {370, 10},  // tentacled monstrosity
    {372, 20},  // rotting hulk
    {373, 10},  // guardian mummy
    {374, 3},  // greater mummy
    {378, 3},  // Killer Klown
    {379, 5},  // electric golem
    {380, 15},  // ball lightning
    {381, 10},  // orb of fire
    {385, 10},  // eye of devastation
    {386, 10},  // moth of wrath
    {394, 15},  // hell-hog
    {399, 40},  // skeletal warrior
};
static_assert(std::size(abyss_rows) == 109);

constexpr short pandemonium_types[] = {
    3, 8, 21, 23, 31, 37, 46, 47, 49, 63, 68, 72, 73, 76, 77, 79, 80, 81, 82, 83, 84, 85, 86,
    87, 88, 89, 107, 108, 109, 116, 117, 118, 119, 120, 122, 123, 124, 125, 126, 127, 131, 136,
    141, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240, 245,
    369, 370,
};
static_assert(std::size(pandemonium_types) == 62);

constexpr std::array<branch_monster_table, NUM_MONSTER_FUNCTIONS> tables = {{
    {MONSTER_FUNCTIONS_DUNGEON, dungeon_rows, false, 99, false, BRANCH_DUNGEON, 1},
    {MONSTER_FUNCTIONS_MINES, mines_rows, true, 0, true, BRANCH_ORCISH_MINES, 1},
    {MONSTER_FUNCTIONS_ELF, elf_rows, true, 99, true, BRANCH_ELVEN_HALLS, 1},
    {MONSTER_FUNCTIONS_LAIR, lair_rows, true, 99, false, BRANCH_LAIR, 1},
    {MONSTER_FUNCTIONS_SWAMP, swamp_rows, true, 99, true, BRANCH_SWAMP, 1},
    {MONSTER_FUNCTIONS_SHOALS, shoals_rows, true, 99, true, BRANCH_SHOALS, 1},
    {MONSTER_FUNCTIONS_SLIME, slime_rows, true, 0, true, BRANCH_SLIME_PITS, 1},
    {MONSTER_FUNCTIONS_SNAKE, snake_rows, true, 99, true, BRANCH_SNAKE_PIT, 1},
    {MONSTER_FUNCTIONS_HIVE, hive_rows, true, 99, false, BRANCH_HIVE, 1},
    {MONSTER_FUNCTIONS_BLADES, blades_rows, true, 0, false, BRANCH_HALL_OF_BLADES, 1},
    {MONSTER_FUNCTIONS_CRYPT, crypt_rows, true, 99, true, BRANCH_CRYPT, 1},
    {MONSTER_FUNCTIONS_TOMB, tomb_rows, true, 99, true, BRANCH_TOMB, 1},
    {MONSTER_FUNCTIONS_DIS, dis_rows, false, 0, false, BRANCH_DIS, 1},
    {MONSTER_FUNCTIONS_GEHENNA, gehenna_rows, false, 0, false, BRANCH_GEHENNA, 1},
    {MONSTER_FUNCTIONS_COCYTUS, cocytus_rows, false, 0, false, BRANCH_COCYTUS, 1},
    {MONSTER_FUNCTIONS_TARTARUS, tartarus_rows, false, 0, false, BRANCH_TARTARUS, 1},
    {MONSTER_FUNCTIONS_VAV, vav_rows, true, 99, true, BRANCH_VAV, 0},
}};

// A row naming a type outside 0-438 stops the compilation here.
constexpr branch_monster_lookup expand(const branch_monster_table& table) {
    branch_monster_lookup lookup;
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        lookup.level[type] = table.level_default;
        lookup.level_relative[type] = table.default_level_relative;
    }
    for (const rarity_row& row : table.rows) {
        if (row.rarity != NL)
            lookup.rarity[row.type] = row.rarity;
        if (row.level != NL) {
            lookup.level[row.type] = row.level;
            lookup.level_relative[row.type] = table.listed_level_relative;
        }
    }
    return lookup;
}

constexpr std::array<branch_monster_lookup, NUM_MONSTER_FUNCTIONS> expand_all() {
    std::array<branch_monster_lookup, NUM_MONSTER_FUNCTIONS> lookups{};
    for (int f = 0; f < NUM_MONSTER_FUNCTIONS; ++f)
        lookups[f] = expand(tables[f]);
    return lookups;
}

constexpr std::array<short, NUM_MONSTERS> expand_abyss() {
    std::array<short, NUM_MONSTERS> weights{};
    for (const abyss_row& row : abyss_rows)
        weights[row.type] = row.rarity;
    return weights;
}

constexpr std::array<bool, NUM_MONSTERS> expand_pandemonium() {
    std::array<bool, NUM_MONSTERS> set{};
    for (short type : pandemonium_types)
        set[type] = true;
    return set;
}

constexpr bool tables_in_order() {
    for (int f = 0; f < NUM_MONSTER_FUNCTIONS; ++f)
        if (tables[f].functions != f)
            return false;
    return true;
}
static_assert(tables_in_order());

}  // namespace

const std::array<branch_monster_table, NUM_MONSTER_FUNCTIONS> branch_monster_tables = tables;
const std::span<const abyss_row> abyss_table = abyss_rows;
const std::span<const short> pandemonium_table = pandemonium_types;

constinit const std::array<branch_monster_lookup, NUM_MONSTER_FUNCTIONS> branch_monster_lookups = expand_all();
constinit const std::array<short, NUM_MONSTERS> abyss_rarity_by_type = expand_abyss();
constinit const std::array<bool, NUM_MONSTERS> pandemonium_by_type = expand_pandemonium();
