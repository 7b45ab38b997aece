// The player's forms, held in player::attribute[ATTR_TRANSFORMATION].
#pragma once

enum transformation_type : int {
    TRAN_NONE = 0,
    TRAN_SPIDER = 1,
    TRAN_BLADE_HANDS = 2,
    TRAN_STATUE = 3,
    TRAN_ICE_BEAST = 4,
    TRAN_DRAGON = 5,
    TRAN_LICH = 6,
    TRAN_SERPENT_OF_HELL = 7,
    TRAN_AIR = 8,
    TRAN_BAT = 9,
};
