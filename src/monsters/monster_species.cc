/*
 * Holds the constant table of monster kinds and answers questions about a kind from its number or
 * its name. The numbers have gaps and the rows are not in number order, so a look-up goes from the
 * type through an index built at compile time to a row, and a number without a row ends at the row
 * of type 250. The statistics accessors read their fields through that path. Glyph and colour come
 * instead from a display table that is filled from the rows and then changed by the options, so
 * the options must be read and init_monster_records run before those two are asked for.
 */
#include "monsters/monster_species.h"

#include "core/random.h"
#include "core/string_util.h"
#include "options/option_values.h"

namespace {

// A record known by its type, glyph, colour, name and family.
// TODO: the statistics of these rows (flags, resistances, attacks, hit dice, speed, spells,
// corpse, shout, intelligence, item use and size) are to be prepared with the monster model;
// until then they hold the neutral values of the record's defaults.
constexpr monster_type_record described(short type, char glyph, unsigned char colour, const char* name,
                                        int genus, int species) {
    // The members not assigned below keep the defaults of the record type. They need such
    // defaults: the table is constexpr, and a constant cannot hold a member that was never
    // initialised.
    monster_type_record record;
    record.type = type;
    record.glyph = glyph;
    record.colour = colour;
    record.name = name;
    // Genus and species are themselves type numbers. An orc warrior (52) has 14 for both and so
    // counts as an orc in either look-up, while a yellow draconian (315) has genus 312 but species
    // 315: it belongs to the draconians yet stays a species of its own.
    record.genus = genus;
    record.species = species;
    return record;
}

}  // namespace

// Table order decides the name look-ups.
// std::to_array counts the rows: with one too few or too many this does not compile.
constexpr std::array<monster_type_record, NUM_MONSTER_RECORDS> monster_records =
    std::to_array<monster_type_record>({
    {.type = 250, .glyph = 'B', .colour = 12, .name = "program bug", .class_flags = 0x80000000, .resist_flags = 0,
     .weight = 0, .exp_modifier = 10, .genus = 250, .species = 250, .holiness = 1, .magic_resistance = -3,
     .attacks = {}, .hit_dice = {0, 0, 0, 0}, .armour_class = 0, .evasion = 0, .speed = 0,
     .spell_set = 250, .corpse_effect = 2, .zombie_size = 0, .shout = 0, .intelligence = 0,
     .item_use = 0, .size = 7},
    {.type = 0, .glyph = 'a', .colour = 8, .name = "giant ant", .class_flags = 0, .resist_flags = 0x100,
     .weight = 700, .exp_modifier = 10, .genus = 0, .species = 0, .holiness = 1, .magic_resistance = -3,
     .attacks = {{8, 2, 15}}, .hit_dice = {3, 3, 5, 0}, .armour_class = 4, .evasion = 10, .speed = 12,
     .spell_set = 250, .corpse_effect = 1, .zombie_size = 1, .shout = 0, .intelligence = 1,
     .item_use = 0, .size = 1},
    described(1, 'b', 8, "giant bat", 1, 1),
    described(2, 'c', 6, "centaur", 2, 2),
    {.type = 3, .glyph = '4', .colour = 4, .name = "red devil", .class_flags = 0x100018, .resist_flags = 0x40a,
     .weight = 0, .exp_modifier = 10, .genus = 3, .species = 3, .holiness = 3, .magic_resistance = -7,
     .attacks = {{18, 1, 0}}, .hit_dice = {5, 3, 5, 0}, .armour_class = 10, .evasion = 10, .speed = 10,
     .spell_set = 250, .corpse_effect = 0, .zombie_size = 0, .shout = 0, .intelligence = 3,
     .item_use = 4, .size = 3},
    described(4, 'C', 4, "ettin", 4, 4),
    {.type = 5, .glyph = 'f', .colour = 7, .name = "fungus", .class_flags = 0x80000000, .resist_flags = 0x2,
     .weight = 0, .exp_modifier = 10, .genus = 41, .species = 5, .holiness = 5, .magic_resistance = 5000,
     .attacks = {}, .hit_dice = {8, 3, 5, 0}, .armour_class = 1, .evasion = 0, .speed = 0,
     .spell_set = 250, .corpse_effect = 0, .zombie_size = 0, .shout = 0, .intelligence = 0,
     .item_use = 0, .size = 0},
    described(6, 'g', 7, "goblin", 6, 6),
    described(7, 'h', 6, "hound", 7, 7),
    described(8, '5', 4, "imp", 8, 8),
    described(9, 'j', 6, "jackal", 9, 9),
    described(10, 'k', 14, "killer bee", 10, 10),
    described(11, 'w', 7, "killer bee larva", 11, 11),
    described(12, 'm', 6, "manticore", 12, 12),
    described(13, 'n', 8, "necrophage", 13, 13),
    {.type = 14, .glyph = 'o', .colour = 12, .name = "orc", .class_flags = 0x120000, .resist_flags = 0,
     .weight = 600, .exp_modifier = 10, .genus = 14, .species = 14, .holiness = 1, .magic_resistance = -3,
     .attacks = {{5, 1, 0}}, .hit_dice = {1, 4, 6, 0}, .armour_class = 0, .evasion = 10, .speed = 10,
     .spell_set = 250, .corpse_effect = 2, .zombie_size = 1, .shout = 1, .intelligence = 3,
     .item_use = 4, .size = 3},
    described(15, 'p', 1, "phantom", 15, 15),
    described(16, 'q', 9, "quasit", 16, 16),
    described(17, 'r', 6, "rat", 17, 17),
    described(18, 's', 8, "scorpion", 18, 18),
    described(20, 'u', 6, "ugly thing", 20, 20),
    described(21, 'v', 4, "fire vortex", 21, 21),
    described(22, 'w', 13, "worm", 22, 22),
    described(23, 'x', 7, "abomination", 23, 23),
    described(24, 'y', 14, "yellow wasp", 24, 24),
    {.type = 25, .glyph = 'z', .colour = 6, .name = "small zombie", .class_flags = 0x100000, .resist_flags = 0x12,
     .weight = 0, .exp_modifier = 6, .genus = 25, .species = 25, .holiness = 2, .magic_resistance = -1,
     .attacks = {{10, 1, 0}}, .hit_dice = {1, 5, 5, 0}, .armour_class = 0, .evasion = 4, .speed = 5,
     .spell_set = 250, .corpse_effect = 0, .zombie_size = 0, .shout = 0, .intelligence = 0,
     .item_use = 0, .size = 2},
    described(26, 'A', 15, "Angel", 26, 26),
    described(27, 'B', 8, "giant beetle", 27, 27),
    described(28, 'C', 6, "cyclops", 28, 28),
    {.type = 29, .glyph = 'D', .colour = 2, .name = "dragon", .class_flags = 0x4000010, .resist_flags = 0x406,
     .weight = 2200, .exp_modifier = 12, .genus = 29, .species = 29, .holiness = 1, .magic_resistance = -4,
     .attacks = {{20, 2, 0}, {13, 7, 0}, {13, 7, 0}}, .hit_dice = {12, 5, 5, 0}, .armour_class = 10, .evasion = 8, .speed = 10,
     .spell_set = 250, .corpse_effect = 1, .zombie_size = 2, .shout = 0, .intelligence = 3,
     .item_use = 2, .size = 7},
    described(30, 'O', 14, "two-headed ogre", 30, 30),
    described(31, '1', 4, "Fiend", 31, 31),
    described(32, 'G', 10, "giant spore", 32, 32),
    described(33, 'g', 6, "hobgoblin", 33, 33),
    described(34, 'I', 11, "ice beast", 34, 34),
    described(35, 'J', 12, "jelly", 35, 35),
    described(36, 'K', 6, "kobold", 36, 36),
    {.type = 37, .glyph = 'L', .colour = 15, .name = "lich", .class_flags = 0x100083, .resist_flags = 0x13,
     .weight = 0, .exp_modifier = 16, .genus = 37, .species = 37, .holiness = 2, .magic_resistance = -11,
     .attacks = {{15, 5, 8}}, .hit_dice = {20, 2, 4, 0}, .armour_class = 10, .evasion = 10, .speed = 10,
     .spell_set = 20, .corpse_effect = 0, .zombie_size = 0, .shout = 1, .intelligence = 4,
     .item_use = 2, .size = 3},
    described(38, 'M', 7, "mummy", 38, 38),
    described(39, 'N', 10, "guardian naga", 39, 39),
    described(40, 'O', 6, "ogre", 40, 40),
    described(41, 'P', 2, "plant", 41, 41),
    described(42, 'Q', 14, "queen bee", 42, 42),
    described(43, 'R', 14, "rakshasa", 43, 43),
    described(44, 'S', 2, "snake", 44, 44),
    described(45, 'T', 6, "troll", 45, 45),
    described(46, 'x', 5, "unseen horror", 46, 46),
    described(47, 'V', 4, "vampire", 47, 47),
    described(48, 'W', 8, "wraith", 48, 48),
    described(49, 'x', 12, "abomination", 49, 49),
    described(50, 'Y', 6, "yak", 50, 50),
    described(51, 'z', 7, "large zombie", 51, 51),
    described(52, 'o', 14, "orc warrior", 14, 14),
    described(53, 'K', 5, "kobold demonologist", 53, 53),
    {.type = 54, .glyph = 'o', .colour = 5, .name = "orc wizard", .class_flags = 0x120003, .resist_flags = 0,
     .weight = 0, .exp_modifier = 10, .genus = 14, .species = 14, .holiness = 1, .magic_resistance = -5,
     .attacks = {{5, 1, 0}}, .hit_dice = {3, 3, 4, 0}, .armour_class = 1, .evasion = 12, .speed = 10,
     .spell_set = 250, .corpse_effect = 2, .zombie_size = 1, .shout = 1, .intelligence = 3,
     .item_use = 4, .size = 3},
    described(55, 'o', 9, "orc knight", 14, 14),
    described(57, 'D', 6, "wyvern", 57, 57),
    described(58, 'K', 4, "big kobold", 58, 58),
    described(59, 'G', 15, "giant eyeball", 59, 59),
    described(60, 'W', 7, "wight", 60, 60),
    described(61, 'P', 10, "oklob plant", 61, 61),
    described(62, 's', 6, "wolf spider", 62, 62),
    described(63, 'W', 0, "shadow", 63, 63),
    described(64, 'p', 2, "hungry ghost", 64, 64),
    described(65, 'G', 8, "eye of draining", 65, 65),
    described(66, 'b', 10, "butterfly", 66, 66),
    described(67, 'f', 6, "wandering mushroom", 67, 67),
    described(68, 'E', 4, "efreet", 68, 68),
    described(69, 'w', 5, "brain worm", 69, 69),
    described(70, 'G', 6, "giant orange brain", 70, 70),
    described(71, 'B', 7, "boulder beetle", 71, 71),
    described(72, 'z', 7, "flying skull", 72, 72),
    described(73, 'h', 8, "hell hound", 73, 73),
    described(74, 'm', 6, "minotaur", 74, 74),
    described(75, 'D', 15, "ice dragon", 75, 75),
    described(76, 'J', 2, "slime creature", 76, 76),
    described(77, 'W', 9, "freezing wraith", 77, 77),
    described(78, 'R', 10, "rakshasa", 78, 78),
    described(79, 'G', 14, "great orb of eyes", 79, 79),
    described(80, '3', 32, "hellion", 80, 80),
    described(81, '3', 2, "rotting devil", 81, 81),
    described(82, '3', 14, "tormentor", 82, 82),
    described(83, '2', 15, "reaper", 83, 83),
    described(84, '2', 8, "soul eater", 84, 84),
    described(85, '4', 12, "hairy devil", 85, 85),
    described(86, '2', 11, "ice devil", 86, 86),
    described(87, '3', 1, "blue devil", 87, 87),
    described(88, '4', 6, "beast", 88, 88),
    described(89, '3', 3, "iron devil", 89, 89),
    described(98, '@', 12, "glowing shapeshifter", 98, 98),
    described(99, '@', 10, "shapeshifter", 99, 99),
    described(100, 's', 4, "giant mite", 100, 100),
    described(101, 'D', 9, "steam dragon", 101, 101),
    described(102, 'u', 12, "very ugly thing", 102, 102),
    described(103, 'o', 8, "orc sorcerer", 14, 14),
    described(104, 'H', 6, "hippogriff", 104, 104),
    described(105, 'H', 14, "griffon", 105, 105),
    {.type = 106, .glyph = 'D', .colour = 10, .name = "hydra", .class_flags = 0x2000, .resist_flags = 0x2,
     .weight = 1800, .exp_modifier = 11, .genus = 106, .species = 106, .holiness = 1, .magic_resistance = -3,
     .attacks = {{18, 2, 0}}, .hit_dice = {13, 3, 5, 0}, .armour_class = 0, .evasion = 5, .speed = 10,
     .spell_set = 250, .corpse_effect = 3, .zombie_size = 0, .shout = 4, .intelligence = 1,
     .item_use = 2, .size = 5},
    described(107, 'z', 15, "small skeleton", 107, 107),
    described(108, 'z', 7, "large skeleton", 108, 108),
    described(109, '@', 4, "hell knight", 109, 109),
    described(110, '@', 8, "necromancer", 110, 110),
    described(111, '@', 5, "wizard", 111, 111),
    described(112, 'o', 2, "orc priest", 14, 14),
    described(113, 'o', 10, "orc high priest", 14, 14),
    described(114, '@', 7, "human", 114, 114),
    described(115, 'g', 6, "gnoll", 115, 115),
    described(116, '8', 6, "clay golem", 116, 116),
    described(117, '8', 14, "wood golem", 117, 117),
    described(118, '8', 7, "stone golem", 118, 118),
    described(119, '8', 11, "iron golem", 119, 119),
    described(120, '8', 15, "crystal golem", 120, 120),
    described(121, '8', 8, "toenail golem", 121, 121),
    described(122, 'D', 5, "mottled dragon", 122, 122),
    described(123, 'E', 6, "earth elemental", 123, 123),
    described(124, 'E', 12, "fire elemental", 124, 124),
    described(125, 'E', 15, "air elemental", 125, 125),
    described(126, '1', 15, "Ice Fiend", 126, 126),
    described(127, '1', 8, "Shadow Fiend", 127, 127),
    described(128, 'S', 6, "brown snake", 128, 128),
    described(129, 'l', 10, "giant lizard", 129, 129),
    described(130, 'W', 10, "spectral warrior", 130, 130),
    described(131, 'J', 4, "pulsating lump", 131, 131),
    described(132, 'D', 1, "storm dragon", 132, 132),
    described(133, 'c', 4, "yaktaur", 133, 133),
    described(134, 'Y', 8, "death yak", 134, 134),
    described(135, 'T', 7, "rock troll", 135, 135),
    described(136, 'C', 7, "stone giant", 136, 136),
    described(137, 'p', 4, "flayed ghost", 137, 137),
    described(138, 'k', 12, "bumblebee", 138, 138),
    described(139, 's', 4, "redback", 139, 139),
    described(140, 'p', 15, "insubstantial wisp", 140, 140),
    described(141, 'v', 8, "vapour", 141, 141),
    described(142, 'O', 5, "ogre-mage", 142, 142),
    described(143, 'w', 10, "spiny worm", 143, 143),
    {.type = 144, .glyph = '(', .colour = 0, .name = "dancing weapon", .class_flags = 0x28, .resist_flags = 0x1b,
     .weight = 0, .exp_modifier = 10, .genus = 144, .species = 144, .holiness = 4, .magic_resistance = 5000,
     .attacks = {{30, 1, 0}}, .hit_dice = {15, 0, 0, 15}, .armour_class = 10, .evasion = 20, .speed = 15,
     .spell_set = 250, .corpse_effect = 2, .zombie_size = 0, .shout = 0, .intelligence = 0,
     .item_use = 0, .size = 2},
    described(145, 'C', 5, "titan", 145, 145),
    described(146, 'D', 14, "golden dragon", 146, 146),
    described(147, 'e', 12, "elf", 147, 147),
    described(148, 'l', 2, "lindwurm", 148, 148),
    described(149, 'm', 7, "elephant slug", 149, 149),
    described(150, 'h', 6, "war dog", 150, 150),
    described(151, 'r', 7, "grey rat", 151, 151),
    described(152, 'r', 2, "green rat", 152, 152),
    described(153, 'r', 4, "orange rat", 153, 153),
    described(154, 'S', 8, "black snake", 154, 154),
    described(155, 'Y', 15, "sheep", 155, 155),
    described(156, 'n', 4, "ghoul", 156, 156),
    described(157, 'h', 12, "hog", 157, 157),
    described(158, 'y', 8, "giant mosquito", 158, 158),
    described(159, 's', 6, "giant centipede", 159, 159),
    described(160, 'T', 4, "iron troll", 160, 160),
    described(161, 'N', 2, "naga", 161, 161),
    described(162, 'C', 12, "fire giant", 162, 162),
    described(163, 'C', 9, "frost giant", 163, 163),
    described(164, 'l', 4, "firedrake", 164, 164),
    described(165, 'D', 8, "shadow dragon", 165, 165),
    described(166, 'S', 14, "yellow snake", 166, 166),
    described(167, 'S', 7, "grey snake", 167, 167),
    described(168, 'T', 8, "deep troll", 168, 168),
    described(169, 'y', 7, "giant blowfly", 169, 169),
    described(170, 'y', 4, "red wasp", 170, 170),
    described(171, 'D', 6, "swamp dragon", 171, 171),
    described(172, 'l', 6, "swamp drake", 172, 172),
    described(173, 'l', 8, "death drake", 173, 173),
    described(174, 'a', 1, "soldier ant", 174, 174),
    described(175, 'C', 6, "hill giant", 175, 175),
    described(176, 'a', 2, "queen ant", 176, 176),
    described(177, 'w', 6, "ant larva", 177, 177),
    described(178, 'F', 2, "giant frog", 178, 178),
    described(179, 'F', 6, "giant brown frog", 179, 179),
    described(180, 'F', 14, "spiny frog", 180, 180),
    described(181, 'F', 10, "blink frog", 181, 181),
    described(182, 'B', 6, "giant cockroach", 182, 182),
    described(183, 'S', 10, "small snake", 183, 183),
    described(220, '5', 15, "white imp", 220, 220),
    described(221, '5', 14, "lemure", 221, 221),
    described(222, '5', 11, "ufetubus", 222, 222),
    described(223, '5', 4, "manes", 223, 223),
    described(224, '5', 2, "midge", 224, 224),
    described(225, '3', 5, "neqoxec", 225, 225),
    described(226, '3', 14, "orange demon", 226, 226),
    described(227, '3', 8, "hellwing", 227, 227),
    described(228, '4', 7, "smoke demon", 228, 228),
    described(229, '3', 11, "ynoxinul", 229, 229),
    described(230, '1', 15, "Executioner", 230, 230),
    described(231, '1', 2, "Green Death", 231, 231),
    described(232, '1', 1, "Blue Death", 232, 232),
    described(233, '1', 4, "Balrug", 233, 233),
    described(234, '1', 14, "Cacodemon", 234, 234),
    described(235, '2', 2, "demonic crawler", 235, 235),
    described(236, '2', 14, "sun demon", 236, 236),
    described(237, '5', 8, "shadow imp", 237, 237),
    described(238, '3', 8, "shadow demon", 238, 238),
    described(239, '2', 1, "Lorocyproca", 239, 239),
    described(240, 'W', 1, "shadow wraith", 240, 240),
    described(241, 'J', 1, "giant amoeba", 241, 241),
    described(242, 'm', 2, "giant slug", 242, 242),
    described(243, 'm', 14, "giant snail", 243, 243),
    described(244, 'v', 13, "spatial vortex", 244, 244),
    described(245, '1', 6, "Pit Fiend", 245, 245),
    described(246, 'B', 6, "boring beetle", 246, 246),
    described(247, 'g', 8, "gargoyle", 247, 247),
    described(248, 'g', 11, "metal gargoyle", 248, 248),
    described(249, 'g', 12, "molten gargoyle", 249, 249),
    described(251, '&', 2, "Mnoleg", 251, 251),
    described(252, '&', 1, "Lom Lobon", 252, 252),
    described(253, '&', 4, "Cerebov", 253, 253),
    described(254, '&', 8, "Gloorx Vloq", 254, 254),
    described(260, 'N', 12, "naga mage", 260, 260),
    described(261, 'N', 1, "naga warrior", 261, 261),
    described(262, 'o', 4, "orc warlord", 14, 14),
    described(263, 'e', 1, "deep elf soldier", 263, 263),
    described(264, 'e', 9, "deep elf fighter", 264, 264),
    described(265, 'e', 3, "deep elf knight", 265, 265),
    described(330, 'e', 15, "deep elf blademaster", 330, 330),
    described(331, 'e', 11, "deep elf master archer", 331, 331),
    described(266, 'e', 5, "deep elf mage", 266, 266),
    described(267, 'e', 6, "deep elf summoner", 267, 267),
    described(268, 'e', 10, "deep elf conjurer", 268, 268),
    described(269, 'e', 7, "deep elf priest", 269, 269),
    described(270, 'e', 2, "deep elf high priest", 270, 270),
    described(271, 'e', 8, "deep elf demonologist", 271, 271),
    described(272, 'e', 13, "deep elf annihilator", 272, 272),
    described(273, 'e', 12, "deep elf sorcerer", 273, 273),
    described(274, 'e', 14, "deep elf death mage", 274, 274),
    described(275, 'J', 6, "brown ooze", 275, 275),
    described(276, 'J', 9, "azure jelly", 276, 276),
    described(277, 'J', 8, "death ooze", 277, 277),
    described(278, 'J', 10, "acid blob", 278, 278),
    described(279, 'J', 14, "royal jelly", 279, 279),
    described(280, '@', 11, "Terence", 114, 114),
    {.type = 281, .glyph = '@', .colour = 7, .name = "Jessica", .class_flags = 0x220203, .resist_flags = 0,
     .weight = 0, .exp_modifier = 20, .genus = 114, .species = 114, .holiness = 1, .magic_resistance = -3,
     .attacks = {{5, 1, 0}}, .hit_dice = {1, 0, 0, 10}, .armour_class = 0, .evasion = 10, .speed = 10,
     .spell_set = 0, .corpse_effect = 2, .zombie_size = 1, .shout = 1, .intelligence = 3,
     .item_use = 4, .size = 3},
    described(282, 'g', 9, "Ijyb", 282, 282),
    described(283, '@', 14, "Sigmund", 114, 114),
    described(284, 'o', 6, "Blork the orc", 14, 14),
    described(285, '@', 4, "Edmund", 114, 114),
    described(286, '@', 13, "Psyche", 114, 114),
    described(287, 'O', 9, "Erolcha", 287, 287),
    described(288, '@', 1, "Donald", 114, 114),
    described(289, 'o', 1, "Urug", 14, 14),
    described(290, '@', 5, "Michael", 114, 114),
    described(291, '@', 3, "Joseph", 114, 114),
    described(292, 'T', 2, "Snorg", 292, 292),
    described(293, '@', 13, "Erica", 114, 114),
    described(294, '@', 15, "Josephine", 114, 114),
    described(295, '@', 10, "Harold", 114, 114),
    described(296, '@', 2, "Norbert", 114, 114),
    described(297, '@', 6, "Jozef", 114, 114),
    described(298, '@', 12, "Agnes", 114, 114),
    described(299, '@', 9, "Maud", 114, 114),
    described(300, '@', 8, "Louise", 114, 114),
    described(301, '@', 4, "Francis", 114, 114),
    described(302, '@', 6, "Frances", 114, 114),
    described(303, '@', 12, "Rupert", 114, 114),
    described(304, '@', 14, "Wayne", 114, 114),
    described(305, '@', 10, "Duane", 114, 114),
    described(306, 'D', 4, "Xtahua", 306, 306),
    described(307, '@', 1, "Norris", 114, 114),
    described(308, '@', 13, "Frederick", 114, 114),
    described(309, '@', 3, "Margery", 114, 114),
    described(311, '@', 9, "Zadir", 114, 114),
    described(340, '&', 14, "Geryon", 340, 340),
    described(341, '&', 9, "Dispater", 341, 341),
    described(342, '&', 12, "Asmodeus", 342, 342),
    described(343, '&', 11, "Antaeus", 343, 343),
    described(344, '&', 8, "Ereshkigal", 344, 344),
    described(356, 'L', 13, "ancient lich", 356, 356),
    described(357, 'J', 7, "ooze", 357, 357),
    described(360, '@', 3, "vault guard", 114, 114),
    described(361, 'z', 8, "curse skull", 361, 361),
    described(362, 'V', 11, "vampire knight", 362, 362),
    described(363, 'V', 5, "vampire mage", 363, 363),
    described(364, 'G', 11, "shining eye", 364, 364),
    described(365, 'X', 5, "Orb Guardian", 365, 365),
    described(366, 'A', 14, "Daeva", 366, 366),
    described(367, 'W', 2, "spectral thing", 367, 367),
    described(368, 'N', 5, "greater naga", 368, 368),
    described(369, 'D', 15, "skeletal dragon", 369, 369),
    described(370, 'X', 2, "tentacled monstrosity", 370, 370),
    described(371, 'H', 7, "sphinx", 371, 371),
    described(372, 'n', 6, "rotting hulk", 372, 372),
    described(373, 'M', 14, "guardian mummy", 373, 373),
    described(374, 'M', 4, "greater mummy", 374, 374),
    described(375, 'M', 12, "mummy priest", 375, 375),
    described(376, 'c', 14, "centaur warrior", 376, 376),
    described(377, 'c', 12, "yaktaur captain", 377, 377),
    {.type = 312, .glyph = 'd', .colour = 6, .name = "draconian", .class_flags = 0x18000, .resist_flags = 0,
     .weight = 900, .exp_modifier = 10, .genus = 312, .species = 312, .holiness = 1, .magic_resistance = -1,
     .attacks = {{15, 1, 0}, {0, 1, 0}, {0, 1, 0}}, .hit_dice = {3, 6, 4, 0}, .armour_class = 7, .evasion = 8, .speed = 10,
     .spell_set = 250, .corpse_effect = 2, .zombie_size = 1, .shout = 4, .intelligence = 4,
     .item_use = 3, .size = 3},
    {.type = 313, .glyph = 'd', .colour = 8, .name = "black draconian", .class_flags = 0x18000, .resist_flags = 0x1,
     .weight = 900, .exp_modifier = 10, .genus = 312, .species = 313, .holiness = 1, .magic_resistance = -2,
     .attacks = {{20, 1, 0}, {0, 1, 0}, {0, 1, 0}}, .hit_dice = {14, 5, 4, 0}, .armour_class = 9, .evasion = 10, .speed = 10,
     .spell_set = 250, .corpse_effect = 2, .zombie_size = 1, .shout = 4, .intelligence = 4,
     .item_use = 3, .size = 3},
    described(315, 'd', 14, "yellow draconian", 312, 315),
    described(320, 'd', 7, "pale draconian", 312, 320),
    described(316, 'd', 2, "green draconian", 312, 316),
    described(317, 'd', 5, "purple draconian", 312, 317),
    described(318, 'd', 4, "red draconian", 312, 318),
    described(319, 'd', 15, "white draconian", 312, 319),
    described(314, 'd', 13, "mottled draconian", 312, 314),
    {.type = 321, .glyph = 'd', .colour = 6, .name = "draconian caller", .class_flags = 0x18003, .resist_flags = 0,
     .weight = 900, .exp_modifier = 10, .genus = 312, .species = 312, .holiness = 1, .magic_resistance = -3,
     .attacks = {{20, 1, 0}, {0, 1, 0}, {0, 1, 0}}, .hit_dice = {16, 4, 3, 0}, .armour_class = 9, .evasion = 10, .speed = 10,
     .spell_set = 132, .corpse_effect = 2, .zombie_size = 1, .shout = 4, .intelligence = 4,
     .item_use = 3, .size = 3},
    described(322, 'd', 6, "draconian monk", 312, 312),
    described(323, 'd', 6, "draconian zealot", 312, 312),
    described(324, 'd', 6, "draconian shifter", 312, 312),
    described(325, 'd', 6, "draconian annihilator", 312, 312),
    described(326, 'd', 6, "draconian knight", 312, 312),
    described(327, 'd', 6, "draconian scorcher", 312, 312),
    described(378, '@', 14, "Killer Klown", 378, 378),
    described(379, '8', 9, "electric golem", 379, 379),
    described(380, '*', 9, "ball lightning", 380, 380),
    described(381, '*', 4, "orb of fire", 381, 381),
    described(382, 'r', 15, "quokka", 382, 382),
    described(385, 'G', 14, "eye of devastation", 385, 385),
    described(386, 'y', 6, "moth of wrath", 386, 386),
    described(387, '%', 14, "death cob", 387, 387),
    described(388, 'z', 3, "curse toe", 388, 388),
    {.type = 389, .glyph = '$', .colour = 14, .name = "pile of gold coins", .class_flags = 0x20000000, .resist_flags = 0x17,
     .weight = 0, .exp_modifier = 13, .genus = 389, .species = 389, .holiness = 4, .magic_resistance = -3,
     .attacks = {{12, 1, 15}, {12, 1, 0}, {12, 1, 0}}, .hit_dice = {8, 3, 5, 0}, .armour_class = 5, .evasion = 1, .speed = 10,
     .spell_set = 250, .corpse_effect = 0, .zombie_size = 0, .shout = 0, .intelligence = 3,
     .item_use = 0, .size = 0},
    {.type = 390, .glyph = ')', .colour = 0, .name = "mimic", .class_flags = 0x20000000, .resist_flags = 0x17,
     .weight = 0, .exp_modifier = 13, .genus = 389, .species = 389, .holiness = 4, .magic_resistance = -3,
     .attacks = {{17, 1, 15}, {17, 1, 0}, {17, 1, 0}}, .hit_dice = {8, 3, 5, 0}, .armour_class = 5, .evasion = 1, .speed = 10,
     .spell_set = 250, .corpse_effect = 0, .zombie_size = 0, .shout = 0, .intelligence = 3,
     .item_use = 0, .size = 1},
    described(391, '[', 0, "mimic", 389, 389),
    described(392, '?', 0, "mimic", 389, 389),
    described(393, '!', 0, "mimic", 389, 389),
    described(394, 'h', 4, "hell-hog", 394, 394),
    described(395, 'D', 4, "Serpent of Hell", 395, 395),
    described(396, 'g', 5, "boggart", 396, 396),
    described(397, 'D', 11, "quicksilver dragon", 397, 397),
    described(398, 'D', 3, "iron dragon", 398, 398),
    described(399, 'z', 6, "skeletal warrior", 399, 399),
    {.type = 400, .glyph = 'p', .colour = 8, .name = "player ghost", .class_flags = 0x20021b, .resist_flags = 0x2,
     .weight = 0, .exp_modifier = 15, .genus = 15, .species = 400, .holiness = 2, .magic_resistance = -5,
     .attacks = {{5, 1, 0}}, .hit_dice = {4, 2, 3, 0}, .armour_class = 1, .evasion = 2, .speed = 10,
     .spell_set = 119, .corpse_effect = 2, .zombie_size = 0, .shout = 1, .intelligence = 4,
     .item_use = 2, .size = 3},
    {.type = 401, .glyph = '&', .colour = 0, .name = "pandemonium lord", .class_flags = 0x100209, .resist_flags = 0x2,
     .weight = 0, .exp_modifier = 14, .genus = 401, .species = 401, .holiness = 3, .magic_resistance = -5,
     .attacks = {{5, 1, 0}}, .hit_dice = {4, 2, 3, 0}, .armour_class = 1, .evasion = 2, .speed = 10,
     .spell_set = 119, .corpse_effect = 2, .zombie_size = 0, .shout = 20, .intelligence = 4,
     .item_use = 2, .size = 4},
    described(420, 'w', 4, "lava worm", 420, 420),
    described(421, ';', 4, "lava fish", 421, 421),
    described(422, 'S', 4, "lava snake", 422, 422),
    described(423, 'N', 4, "salamander", 423, 423),
    described(430, ';', 6, "big fish", 430, 430),
    described(431, ';', 14, "giant goldfish", 431, 431),
    described(432, ';', 9, "electrical eel", 432, 432),
    described(433, ';', 11, "jellyfish", 433, 433),
    {.type = 434, .glyph = '{', .colour = 9, .name = "water elemental", .class_flags = 0x10, .resist_flags = 0x203,
     .weight = 0, .exp_modifier = 10, .genus = 123, .species = 434, .holiness = 4, .magic_resistance = 5000,
     .attacks = {{25, 1, 0}}, .hit_dice = {6, 5, 3, 0}, .armour_class = 0, .evasion = 7, .speed = 10,
     .spell_set = 250, .corpse_effect = 0, .zombie_size = 0, .shout = 0, .intelligence = 0,
     .item_use = 2, .size = 5},
    described(435, 'w', 6, "swamp worm", 435, 435),
    described(185, 'h', 7, "wolf", 185, 185),
    described(186, 'h', 8, "warg", 186, 186),
    described(187, 'U', 6, "bear", 187, 187),
    described(188, 'U', 14, "grizzly bear", 188, 188),
    described(189, 'U', 15, "polar bear", 189, 189),
    described(190, 'U', 8, "black bear", 190, 190),
    described(191, 'z', 11, "small simulacrum", 191, 191),
    described(192, 'z', 11, "large simulacrum", 192, 192),
    described(402, 'l', 14, "giant newt", 402, 402),
    described(403, 'l', 6, "giant gecko", 403, 403),
    described(404, 'l', 8, "giant iguana", 404, 404),
    described(405, 'l', 4, "gila monster", 405, 405),
    described(406, 'l', 12, "komodo dragon", 406, 406),
    described(436, '8', 14, "orange crystal statue", 436, 436),
    described(437, '8', 15, "silver statue", 437, 437),
    {.type = 438, .glyph = '8', .colour = 9, .name = "ice statue", .class_flags = 0x201, .resist_flags = 0x213,
     .weight = 0, .exp_modifier = 10, .genus = 116, .species = 438, .holiness = 4, .magic_resistance = 5000,
     .attacks = {}, .hit_dice = {8, 0, 0, 70}, .armour_class = 12, .evasion = 1, .speed = 16,
     .spell_set = 136, .corpse_effect = 0, .zombie_size = 0, .shout = 0, .intelligence = 4,
     .item_use = 0, .size = 4},
    described(328, 'z', 4, "Murray", 328, 328),
    {.type = 329, .glyph = 'd', .colour = 5, .name = "Tiamat", .class_flags = 0x308090, .resist_flags = 0x2,
     .weight = 0, .exp_modifier = 10, .genus = 312, .species = 312, .holiness = 1, .magic_resistance = -5,
     .attacks = {{35, 1, 0}, {25, 8, 0}}, .hit_dice = {22, 0, 0, 200}, .armour_class = 8, .evasion = 10, .speed = 10,
     .spell_set = 250, .corpse_effect = 0, .zombie_size = 1, .shout = 4, .intelligence = 4,
     .item_use = 3, .size = 3},
    described(310, 'C', 1, "Polyphemus", 310, 310),
});

namespace {

// Every type takes the index of its record; the rest fall back to record 0 (type 250).
constexpr std::array<int, NUM_MONSTERS> build_type_index() {
    // Works in three passes: mark each entry as empty, enter the rows, then fill the gaps. Because
    // this runs at compile time, a row whose type is negative or not below NUM_MONSTERS would
    // index outside the array, which a constant expression does not allow, so the build stops
    // instead of the program misbehaving.
    std::array<int, NUM_MONSTERS> index{};
    // Row 0 is a real row, so the zeros from the initialiser cannot mark a gap. A row number is
    // never negative, which leaves -1 free for that.
    for (int& entry : index)
        entry = -1;
    // The position in the table is stored under the type number: type 250 gets 0, type 0 gets 1
    // and type 3 gets 4. Rows may therefore stand in any number order, as 330 does between 265 and
    // 266. If two rows shared a type, the later one would win here, although a name search meets
    // the earlier one first.
    for (int i = 0; i < NUM_MONSTER_RECORDS; ++i)
        index[monster_records[i].type] = i;
    // Taken after the rows are entered, since before that the entry is still -1. The table must
    // keep a row for MONS_PROGRAM_BUG: without it the gaps would stay at -1, and the look-ups use
    // these entries as array positions without testing them.
    const int fallback = index[MONS_PROGRAM_BUG];
    // Type 19 has no row, so its entry is still -1 here and becomes 0, the row of type 250. From
    // now on each entry is a usable row number.
    for (int& entry : index)
        if (entry == -1)
            entry = fallback;
    return index;
}

}  // namespace

// The records are constant, so the index is computed once, at compile time.
constexpr std::array<int, NUM_MONSTERS> monster_type_to_record = build_type_index();

// Indexed by type number, not by row number. Unlike the records this can change while the program
// runs: init_monster_glyphs rebuilds it, and monster_type_glyph and monster_type_colour read it.
std::array<monster_display, NUM_MONSTERS> monster_type_display;
// Also indexed by type number, so its 1000 entries must stay above the highest type in the table,
// now 438. Types without a row are not written and keep the zero of static storage. The values are
// the colours of the rows, without the changes made by the options.
std::array<unsigned short, 1000> monster_colour_table;

// Null comes back for -1 alone. Any other number without a row, such as 19, gives the row of type
// 250, so a pointer that is not null does not prove that the type exists; invalid_monster_type
// tells that. The pointer leads into the constant table, stays valid for the whole run and must
// not be freed.
const monster_type_record* monster_record(int type) {
    if (type == -1)
        return nullptr;
    return &monster_record_or_fallback(type);
}

// Gives a row for any int, so callers can read a field without a test. A caller that has to notice
// the fallback can compare the type in the record with the one it asked for, as
// init_monster_glyphs does.
const monster_type_record& monster_record_or_fallback(int type) {
    // The range has to be tested before the index is used, because the array's operator[] does not
    // check it. The value -1 is not special here: it gets the row of type 250 like any other
    // number out of range.
    if (type < 0 || type >= NUM_MONSTERS)
        return monster_records[monster_type_to_record[MONS_PROGRAM_BUG]];
    return monster_records[monster_type_to_record[type]];
}

// True for numbers out of range, for gaps in the numbering and for MONS_PROGRAM_BUG itself,
// although that last one does have a row.
bool invalid_monster_type(int type) {
    if (type < 0 || type >= NUM_MONSTERS)
        return true;
    // Comparing row numbers is enough because build_type_index gave the gaps the row number of
    // MONS_PROGRAM_BUG. Type 19 and type 250 both hold 0 and are invalid; type 0, the giant ant,
    // holds 1 and is valid.
    return monster_type_to_record[type] == monster_type_to_record[MONS_PROGRAM_BUG];
}

// Walks the table from the top and ignores case. An exact search takes the first row with the
// whole name. Otherwise the first name that begins with the query wins, and failing that the last
// name that contains it, so moving rows can change the answers.
int monster_type_by_name(const std::string& name, bool exact) {
    // Both sides are put in lower case, as the table itself mixes cases: "tiamat" and "TIAMAT"
    // both find "Tiamat", type 329.
    const std::string query = lowercase_copy(name);
    // The answer when nothing matches. It is also the answer to a search for "program bug", so a
    // caller cannot tell the two apart by the result.
    int found = MONS_PROGRAM_BUG;
    for (const monster_type_record& record : monster_records) {
        const std::string candidate = lowercase_copy(record.name);
        if (exact) {
            // Some names stand in several rows and the first one is taken: "rakshasa" gives 43 and
            // never 78, and "mimic" gives 390 and none of the mimics after it.
            if (candidate == query)
                return record.type;
            // Keeps an exact search away from the partial tests below. Without it an exact search
            // for "zomb" would end at a zombie instead of at MONS_PROGRAM_BUG.
            continue;
        }
        // An empty query is found at position 0 of any name, so a partial search for it stops at
        // the first row and gives type 250. An exact search for it matches no row and ends with
        // the same number.
        const std::string::size_type at = candidate.find(query);
        // A match at the start ends the search and beats looser matches from earlier rows. For
        // "ant", the giant ant (0) merely contains the word and is only remembered; the walk goes
        // on to "ant larva", which begins with it, and returns 177.
        if (at == 0)
            return record.type;
        // No return here, because a later row may still begin with the query. Each further match
        // replaces the one before: "zombie" is found in "small zombie" (25) and then in "large
        // zombie" (51), no name begins with it, and the result is 51.
        if (at != std::string::npos)
            found = record.type;
    }
    // An exact search that gets this far has matched nothing, since only the partial branch
    // changes the value.
    return found;
}

// Meant to run once the options have been read, because the glyph step applies the overrides found
// in current_options at that moment. Running it again gives the same tables as long as the options
// are the same.
void init_monster_records() {
    // Goes over the rows and not over the type numbers, so the fallback colour is not copied into
    // the gaps.
    for (const monster_type_record& record : monster_records)
        monster_colour_table[record.type] = record.colour;
    // The display table is built from the records and not from the colour table, so this step can
    // also be run alone when only the options have changed.
    init_monster_glyphs();
}

// Rebuilds the display table in two passes, first the values of the rows and then the player's
// overrides. Nothing from an earlier run survives, so it can be called again after the options
// change.
void init_monster_glyphs() {
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        monster_display& display = monster_type_display[type];
        // Clears what an earlier run left. Without this, a type without a row would keep an old
        // override after it had been removed from the options.
        display = monster_display();
        const monster_type_record& record = monster_record_or_fallback(type);
        // A type without a row receives the record of type 250, whose number differs from the one
        // asked for, and its entry stays at the defaults. Type 19 is left out this way, while 250
        // itself matches and is filled in. Without the test each gap would be shown as a program
        // bug.
        if (record.type != type)
            continue;
        display.type = type;
        // Plain char may be signed. Going through unsigned char keeps a glyph code above 127
        // positive when it is widened.
        display.glyph = static_cast<unsigned char>(record.glyph);
        display.colour = record.colour;
    }
    // Has to follow the first pass, which would otherwise write the row values over the overrides.
    // Entries are applied in order and field by field: if one gives a type a glyph and a later one
    // gives it a colour, both hold, and where two set the same field the later one wins.
    for (const mon_glyph_override& entry : current_options.mon_glyph_overrides) {
        // MONS_PROGRAM_BUG is what monster_type_by_name returns for a name it does not know, so an
        // entry carrying it does not name a usable kind. The range tests keep the index below
        // inside the table.
        if (entry.type == MONS_PROGRAM_BUG || entry.type < 0 || entry.type >= NUM_MONSTERS)
            continue;
        // A type in range but without a row can be overridden too. It then gets a glyph or colour,
        // while its type field keeps the default.
        monster_display& display = monster_type_display[entry.type];
        // Zero means that the option leaves this field alone. The same holds for the colour below,
        // so an override cannot turn a monster to colour 0; the colour of the row stays in place.
        if (entry.glyph)
            display.glyph = static_cast<int>(entry.glyph);
        if (entry.colour)
            display.colour = static_cast<int>(entry.colour);
    }
}

// Reads the display table, so the result includes the overrides and is right only after
// init_monster_glyphs has run. A number out of range gives 0 here, not the glyph of type 250 as
// the fallback of the record look-ups might suggest.
unsigned monster_type_glyph(int type) {
    if (type < 0 || type >= NUM_MONSTERS)
        return 0;
    return static_cast<unsigned>(monster_type_display[type].glyph);
}

// Includes the overrides, which monster_colour_table does not. A result of 0 does not by itself
// mean a bad number: the rows of the shadow (63) and the dancing weapon (144) have colour 0.
unsigned monster_type_colour(int type) {
    if (type < 0 || type >= NUM_MONSTERS)
        return 0;
    return static_cast<unsigned>(monster_type_display[type].colour);
}

// Reduces a kind to the species it belongs to: an orc warrior (52) and an orc wizard (54) both
// give 14, and a draconian caller (321) gives 312, while a black draconian (313) gives 313.
int monster_type_species(int type) {
    if (invalid_monster_type(type))
        return MONS_PROGRAM_BUG;
    // The pointer can be used without a test, since monster_record returns null only for -1 and
    // the check above has already turned that away.
    return monster_record(type)->species;
}

// Takes the first of the four hit dice numbers: a dragon with {12, 5, 5, 0} gives 12. An unknown
// type reads the row of type 250 and gives 0.
int monster_type_hit_dice(int type) { return monster_record_or_fallback(type).hit_dice[0]; }

// The value -1 has no record and needs the explicit zero. Other unknown numbers reach the row of
// type 250, which also holds 0.
int monster_type_hit_dice_or_zero(int type) {
    const monster_type_record* record = monster_record(type);
    return record ? record->hit_dice[0] : 0;
}

// An unknown type gives 0, the same as the fungus (5) or the small zombie (25), so the result
// cannot be used to find out whether a type exists.
int monster_type_intelligence(int type) { return monster_record_or_fallback(type).intelligence; }
// Zero is an ordinary answer, for the fungus (5) as well as for an unknown type, so a caller that
// divides by the speed has to test it first.
int monster_type_speed(int type) { return monster_record_or_fallback(type).speed; }
// Unknown types give 10, which is also the value of plain kinds such as the orc; a lich gives 16
// and a small zombie 6.
int monster_type_exp_modifier(int type) { return monster_record_or_fallback(type).exp_modifier; }

// Turns two class flags into one number: 1 for flying, 2 for levitating, 0 for neither.
int monster_type_flight_mode(int type) {
    const unsigned flags = monster_record_or_fallback(type).class_flags;
    // Tested first, so a kind with both flags counts as flying and gives 1.
    if (flags & mf_flies)
        return 1;
    return (flags & mf_levitates) ? 2 : 0;
}

// The index n counts attacks from 0 to 3, in the order in which the row lists them.
int monster_type_attack_damage(int type, int n) {
    // An index outside that range is read as the first attack, so n = 7 gives the same damage as n
    // = 0 and the array is not overrun. A caller looping over the attacks must stop at 3 itself,
    // or it will count the first one again.
    if (n < 0 || n > 3)
        n = 0;
    // A row may list fewer attacks than there are places. The orc lists one, and its other places
    // hold the defaults of an attack.
    return monster_record_or_fallback(type).attacks[n].damage;
}

// Returns the stored level and not a yes or no: 0 for the giant ant, 2 for the dragon, 3 for the
// draconian and 4 for the orc.
int monster_type_item_use(int type) { return monster_record_or_fallback(type).item_use; }
// Wider than the species: a black draconian (313) gives 312 here but 313 from
// monster_type_species. An unknown type gives 250, because the fallback row names itself as its
// genus.
int monster_type_genus(int type) { return monster_record_or_fallback(type).genus; }
// The fallback row holds 2, not 0, so an unknown type gives the same answer as an orc. Check with
// invalid_monster_type first where that matters.
int monster_type_corpse_effect(int type) { return monster_record_or_fallback(type).corpse_effect; }
int monster_type_zombie_size(int type) { return monster_record_or_fallback(type).zombie_size; }
// Here too the fallback is a value that real kinds use: an unknown type gives 1, like the orc and
// the giant ant.
int monster_type_holiness(int type) { return monster_record_or_fallback(type).holiness; }
// The flags are combined in one number, so test them with a mask and not by equality: the lich
// holds 0x13, several bits at once. An unknown type has none set.
unsigned monster_type_resist_flags(int type) { return monster_record_or_fallback(type).resist_flags; }

// Returns the kind stored in the row, or draws one when the row asks for a random shout. In that
// case two calls for the same type can differ, so a caller that needs the kind twice, say for the
// message and for shout_loudness, should keep the first result.
int monster_type_shout(int type) {
    constexpr int random_shout = 20;
    constexpr int shout_kinds = 19;
    const int kind = monster_record_or_fallback(type).shout;
    // The pandemonium lord (401) stores 20, so random2(19) picks its kind anew on each call. The
    // orc stores 1 and gets 1 back without using up a random number.
    return kind == random_shout ? random2(shout_kinds) : kind;
}

// True when at least one bit of the mask is set, so a mask of several flags asks for any of them
// and not for all. The type -1 has no record and gives false.
bool monster_type_flag(int type, unsigned mask) {
    const monster_type_record* record = monster_record(type);
    // Numbers other than -1 that have no row are answered from the row of type 250. Its flags are
    // 0x80000000, so such a number gives true for a mask that contains that bit and false for the
    // rest.
    return record && (record->class_flags & mask) != 0;
}

// Looks at the flag alone, not at the name or the number of the type, and gives false for -1.
bool monster_type_is_unique(int type) { return monster_type_flag(type, mf_unique); }

// Expects a kind already settled by monster_type_shout. The stored value 20 is a request for a
// draw and not a kind; passed in directly it would simply get the default loudness.
int shout_loudness(int kind) {
    switch (kind) {
    case 0:
        return 0;
    // The loudest group. The hydra and the draconians written out in full store kind 4, so their
    // shouts come out at 12.
    case 3:
    case 4:
    case 18:
        return 12;
    case 13:
    case 14:
        return 4;
    case 15:
        return 6;
    case 17:
        return 10;
    // Covers the ordinary kinds, such as the 1 of the orc and the lich, and also any number
    // without a case of its own, negative ones included. A new kind is therefore given 8 until it
    // gets its own case.
    default:
        return 8;
    }
}
