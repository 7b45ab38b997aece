/*
 * Fills a bolt with the breath a monster blows. The kind is settled first, because a draconian
 * breathes by its species and other monsters by their type, and that kind is then looked up in a
 * fixed table. A matching row supplies the name, flavour, colour, cause of death and share of
 * damage; range, dice, glyph and source are set the same way with or without a row.
 */
#include "monsters/monster_breath.h"

#include "combat/bolt.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_state.h"
#include "world/killer_kind.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int red = 4;
constexpr int white = 15;

struct breath_row {
    int kind;
    const char* name;
    int flavour;
    int colour;
    const char* cause;
    // Share of the full die size, so 100 leaves the damage whole.
    int percent;
};

constexpr breath_row breaths[] = {
    // Flame.
    {MONS_DRAGON, "blast of flame", flav_fire, red, "blast of fiery breath", 100},
    {MONS_HELL_HOUND, "blast of flame", flav_fire, red, "blast of fiery breath", 100},
    {MONS_LINDWURM, "blast of flame", flav_fire, red, "blast of fiery breath", 100},
    {MONS_FIREDRAKE, "blast of flame", flav_fire, red, "blast of fiery breath", 100},
    {MONS_XTAHUA, "blast of flame", flav_fire, red, "blast of fiery breath", 100},
    // Cold.
    {MONS_ICE_DRAGON, "blast of cold", flav_cold, white, "blast of icy breath", 100},
    // The draconians' weaker breath.
    {MONS_RED_DRACONIAN, "searing blast", flav_fire, red, "blast of searing breath", 65},
    {MONS_WHITE_DRACONIAN, "chilling blast", flav_cold, white, "blast of chilling breath", 65},
};

// Null means that the kind has no breath, and the caller must test for it.
const breath_row* breath_of(int kind) {
    for (const breath_row& row : breaths)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

}  // namespace

int monster_ability_kind(const monsters& monster) {
    // Only the draconians, whose ids run together, and Tiamat are of the draconian genus: every
    // other monster's kind is its type, found without the genus lookup.
    const bool draconian_id = monster.type >= MONS_DRACONIAN && monster.type <= MONS_DRACONIAN_SCORCHER;
    if (!draconian_id && monster.type != MONS_TIAMAT)
        return monster.type;
    return monster_type_genus(monster.type) == MONS_DRACONIAN ? monster_species(monster) : monster.type;
}

bolt& monster_breath_name(monsters& monster, bolt& beam) {
    beam.name.clear();
    int percent = 100;
    if (const breath_row* row = breath_of(monster_ability_kind(monster))) {
        beam.name = row->name;
        beam.flavour = row->flavour;
        beam.colour = row->colour;
        beam.aux_source = row->cause;
        percent = row->percent;
    }
    beam.range = 4;
    beam.max_range = 13;
    // Three dice, their size worked out in integers: at 9 hit dice a full breath gives 2 * 9 * 100
    // / 100 = 18, and a draconian's 65 percent gives 1170 / 100 = 11, the fraction dropped.
    beam.damage = dice_spec(3, 2 * monster.hit_dice * percent / 100);
    beam.glyph = '*';
    beam.to_hit = 30;
    beam.source_monster = monster_slot_of(monster);
    beam.thrower = kill_mon;
    beam.is_beam = true;
    return beam;
}
