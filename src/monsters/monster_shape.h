// Body shapes of monster types, read from the displayed glyph, and their names.
#pragma once

class monsters;

enum monster_shape_type : int {
    MON_SHAPE_HUMANOID = 0,
    MON_SHAPE_HUMANOID_WINGED = 1,
    MON_SHAPE_HUMANOID_TAILED = 2,
    MON_SHAPE_HUMANOID_WINGED_TAILED = 3,
    MON_SHAPE_CENTAUR = 4,
    MON_SHAPE_NAGA = 5,
    MON_SHAPE_QUADRUPED = 6,
    MON_SHAPE_QUADRUPED_TAILLESS = 7,
    MON_SHAPE_QUADRUPED_WINGED = 8,
    MON_SHAPE_BAT = 9,
    MON_SHAPE_SNAKE = 10,
    MON_SHAPE_FISH = 11,
    MON_SHAPE_INSECT = 12,
    MON_SHAPE_INSECT_WINGED = 13,
    MON_SHAPE_ARACHNID = 14,
    MON_SHAPE_CENTIPEDE = 15,
    MON_SHAPE_SNAIL = 16,
    MON_SHAPE_PLANT = 17,
    MON_SHAPE_FUNGUS = 18,
    MON_SHAPE_ORB = 19,
    MON_SHAPE_BLOB = 20,
    MON_SHAPE_MISC = 21,
};

// By the type's display glyph, so that a glyph override changes it.
int monster_type_shape(int type);
// "buggy shape" outside 0-21.
const char* monster_shape_name(int shape);
// Ghosts by their dead character's species, zombie kinds by their base type.
int monster_shape(const monsters& monster);
