#include "monsters/monster_shape.h"

#include <array>

#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"

namespace {

constexpr const char* shape_names[] = {
    "humanoid", "winged humanoid", "tailed humanoid", "winged tailed humanoid", "centaur", "naga",
    "quadruped", "tailless quadruped", "winged quadruped", "bat", "snake", "fish", "insect",
    "winged insect", "arachnid", "centipede", "snail", "plant", "fungus", "orb", "blob", "misc",
};

bool has_tail(int type) {
    for (const monster_attack_record& attack : monster_record_or_fallback(type).attacks)
        if (attack.type == 3 || attack.type == 8)
            return true;
    return false;
}

int humanoid_shape_by_rule(int type) {
    const bool flies = monster_type_flag(type, mf_flies);
    const bool tail = has_tail(type);
    if (flies && tail)
        return MON_SHAPE_HUMANOID_WINGED_TAILED;
    if (flies)
        return MON_SHAPE_HUMANOID_WINGED;
    return tail ? MON_SHAPE_HUMANOID_TAILED : MON_SHAPE_HUMANOID;
}

// A humanoid's wings and tail come from its type's record alone, whatever glyph it shows, and
// are asked of every humanoid in view each turn: they are read from the species table once, at
// start-up. The species table is constant data, so it is complete before any initialiser runs.
const std::array<signed char, NUM_MONSTERS> humanoid_shapes = [] {
    std::array<signed char, NUM_MONSTERS> table{};
    for (int type = 0; type < NUM_MONSTERS; ++type)
        table[type] = static_cast<signed char>(humanoid_shape_by_rule(type));
    return table;
}();

int humanoid_shape(int type) {
    return type >= 0 && type < NUM_MONSTERS ? humanoid_shapes[type] : humanoid_shape_by_rule(type);
}

int draconian_like_shape(int type) {
    const bool flies = monster_type_flag(type, mf_flies);
    if (monster_type_species(type) == MONS_DRACONIAN || monster_type_flag(type, mf_draconian))
        return flies ? MON_SHAPE_HUMANOID_WINGED_TAILED : MON_SHAPE_HUMANOID_TAILED;
    return flies ? MON_SHAPE_QUADRUPED_WINGED : MON_SHAPE_QUADRUPED;
}

// What letter_shape answers for the glyphs whose shape is not the letter's alone.
constexpr int shape_by_type = -1;
constexpr int shape_by_wings_and_tail = -2;

// The letters that name one shape whatever the type, and the glyphs of the humanoids whose
// wings and tail decide. A switch, as the shape is asked of every monster in view every turn.
int letter_shape(unsigned glyph) {
    switch (glyph) {
    case '&': case '1': case '2': case '3': case '4': case '5': case '8': case '@': return shape_by_wings_and_tail;
    case 'C': case 'E': case 'K': case 'L': case 'M': case 'O': case 'R': case 'T': case 'V':
    case 'e': case 'n': case 'o': case 'u': return MON_SHAPE_HUMANOID;
    case 'S': case 'w': return MON_SHAPE_SNAKE;
    case 'I': case 'h': case 'j': case 'l': case 'r': return MON_SHAPE_QUADRUPED;
    case 'B': case 'a': return MON_SHAPE_INSECT;
    case 'F': case 'U': return MON_SHAPE_QUADRUPED_TAILLESS;
    case 'k': case 'y': return MON_SHAPE_INSECT_WINGED;
    case 'A': return MON_SHAPE_HUMANOID_WINGED;
    case 'G': return MON_SHAPE_ORB;
    case 'H': return MON_SHAPE_QUADRUPED_WINGED;
    case 'J': return MON_SHAPE_BLOB;
    case 'N': return MON_SHAPE_NAGA;
    case 'P': return MON_SHAPE_PLANT;
    case 'c': return MON_SHAPE_CENTAUR;
    case 'f': return MON_SHAPE_FUNGUS;
    case 'q': return MON_SHAPE_HUMANOID_TAILED;
    default: return shape_by_type;
    }
}

// The letters whose shape depends on the type.
int type_shape(unsigned glyph, int type) {
    switch (glyph) {
    case ';': return type == MONS_ELECTRICAL_EEL ? MON_SHAPE_SNAKE : MON_SHAPE_FISH;
    case 'D': return monster_type_flag(type, mf_flies) ? MON_SHAPE_QUADRUPED_WINGED : MON_SHAPE_QUADRUPED;
    case 'Q': return type == MONS_QUEEN_BEE ? MON_SHAPE_INSECT_WINGED : MON_SHAPE_INSECT;
    case 'W': return type == MONS_SPECTRAL_THING ? MON_SHAPE_MISC : MON_SHAPE_HUMANOID;
    case 'Y': return type == MONS_SHEEP ? MON_SHAPE_QUADRUPED_TAILLESS : MON_SHAPE_QUADRUPED;
    case 'b': return type == MONS_BUTTERFLY ? MON_SHAPE_INSECT_WINGED : MON_SHAPE_BAT;
    case 'd': return draconian_like_shape(type);
    case 'g': return type == MONS_GARGOYLE ? MON_SHAPE_HUMANOID_WINGED_TAILED : MON_SHAPE_HUMANOID;
    case 'm':
        if (type == MONS_MINOTAUR)
            return MON_SHAPE_HUMANOID;
        return type == MONS_MANTICORE ? MON_SHAPE_QUADRUPED : MON_SHAPE_SNAIL;
    case 'p': return type == MONS_INSUBSTANTIAL_WISP ||
            type == MONS_PLAYER_GHOST ? MON_SHAPE_HUMANOID_TAILED : MON_SHAPE_HUMANOID;
    case 's': return type == MONS_GIANT_CENTIPEDE ? MON_SHAPE_CENTIPEDE : MON_SHAPE_ARACHNID;
    case 'z': return type == MONS_SKELETAL_WARRIOR ? MON_SHAPE_HUMANOID : MON_SHAPE_MISC;
    default: return MON_SHAPE_MISC;
    }
}

int ghost_shape(int species) {
    if (species == 11)
        return MON_SHAPE_NAGA;
    if (species >= 16 && species <= 27)
        return MON_SHAPE_HUMANOID_TAILED;
    if (species == 28)
        return MON_SHAPE_CENTAUR;
    return species == 34 ? MON_SHAPE_HUMANOID_WINGED : MON_SHAPE_HUMANOID;
}

}  // namespace

int monster_type_shape(int type) {
    const unsigned glyph = monster_type_glyph(type);
    const int shape = letter_shape(glyph);
    if (shape == shape_by_wings_and_tail)
        return humanoid_shape(type);
    return shape == shape_by_type ? type_shape(glyph, type) : shape;
}

const char* monster_shape_name(int shape) {
    if (shape < 0 || shape > MON_SHAPE_MISC)
        return "buggy shape";
    return shape_names[shape];
}

int monster_shape(const monsters& monster) {
    if (monster.type == MONS_PLAYER_GHOST)
        return ghost_shape(monster.ghost ? monster.ghost->values[GVAL_SPECIES] : 0);
    if (monster_is_zombie_kind(monster))
        return monster_type_shape(monster.number);
    return monster_type_shape(monster.type);
}
