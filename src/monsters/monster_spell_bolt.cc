/*
 * Turns a spell number into the bolt a monster fires. A table describes each bolt, an index built
 * at compile time finds its row, and copying the row works out damage, accuracy and reach from a
 * power. select_monster_spell_bolt adds what belongs to the caster: power, source and target. The
 * draconian breath check fills a bolt the same way and traces it before naming a spell. The wand
 * lookup and the emergency slot test stand apart and build no bolt.
 */
#include "monsters/monster_spell_bolt.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "combat/bolt_flight.h"
#include "core/random.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_spell_sets.h"
#include "monsters/monster_state.h"
#include "world/killer_kind.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int spell_dig = 14;
constexpr int spell_bolt_of_magma = 18;
constexpr int spell_sting = 115;
constexpr int spell_berserker_rage = 84;
constexpr int spell_summon_mushrooms = 222;

constexpr int glyph_none = 0;
constexpr int glyph_star = 42;
constexpr int glyph_grave = 96;
constexpr int default_colour = 1000;
// Quicksilver Bolt changes colour each time its row is built.
constexpr int colour_random = -2;
// Dig's reach is drawn each time its row is built.
constexpr int range_drawn = -2;
// Marks a row that leaves the bolt's power as it was. The rows of Pain and Disintegrate set 50
// instead.
constexpr int keep_power = -1;

// p / div + add of the power handed to the table; a div of 0 leaves add alone.
struct power_term {
    int div = 0;
    int add = 0;

    // Whole-number division, so power counts in steps: per(11, 8) at power 120 gives 120 / 11 =
    // 10, plus 8, which is 18. The test of div also keeps fixed terms from dividing by zero.
    constexpr int of(int power) const { return div == 0 ? add : power / div + add; }
};

constexpr power_term fixed(int value) { return {0, value}; }
constexpr power_term per(int div, int add) { return {div, add}; }
constexpr power_term no_to_hit = fixed(-1);
constexpr power_term no_sides = fixed(0);

// The table fills these fields by position, so a field added in the middle shifts the values of
// each row. The power stands last with a default, which lets rows leave it out.
struct spell_bolt_row {
    int spell;
    // A view, so that copying the name into a bolt never measures it.
    std::string_view name;
    int range;
    int max_range;
    int glyph;
    int colour;
    int flavour;
    int dice;
    // The number of dice is fixed by the row; a caster's strength shows in the sides of each die.
    power_term sides;
    power_term to_hit;
    int thrower;
    // Not exclusive with is_explosion: the Hellfire row sets both.
    bool is_beam;
    bool is_explosion;
    int power = keep_power;
};

constexpr bool beam = true;
constexpr bool explosion = true;

// Names beginning with '0' are enchantments, which fly unseen.
constexpr std::array<spell_bolt_row, 44> spell_bolt_rows{{
    // ---- enchantments and translocations
    {SPELL_TELEPORT_SELF, "0", 5, 9, glyph_none, default_colour, flav_teleport, 1, no_sides, no_to_hit, kill_mon, beam, false},
    {spell_dig, "0", 3, range_drawn, glyph_none, default_colour, flav_digging, 1, no_sides, no_to_hit, kill_mon, beam, false},
    {SPELL_POLYMORPH_OTHER, "0", 6, 9, glyph_none, default_colour, flav_polymorph, 1, no_sides, no_to_hit, kill_mon_missile, beam, false},
    {SPELL_SLOW, "0", 5, 9, glyph_none, default_colour, flav_slow, 1, no_sides, no_to_hit, kill_mon_missile, beam, false},
    {SPELL_HASTE, "0", 5, 9, glyph_none, default_colour, flav_haste, 1, no_sides, no_to_hit, kill_mon_missile, beam, false},
    {SPELL_PARALYSE, "0", 5, 9, glyph_none, default_colour, flav_paralysis, 1, no_sides, no_to_hit, kill_mon_missile, beam, false},
    {SPELL_CONFUSE, "0", 5, 9, glyph_none, default_colour, flav_confusion, 1, no_sides, no_to_hit, kill_mon_missile, beam, false},
    {SPELL_INVISIBILITY, "0", 5, 9, glyph_none, default_colour, flav_invisibility, 1, no_sides, no_to_hit, kill_mon, beam, false},
    {SPELL_TELEPORT_OTHER, "0", 5, 9, glyph_none, default_colour, flav_teleport, 1, no_sides, no_to_hit, kill_mon, beam, false},
    {SPELL_LESSER_HEALING, "0", 5, 9, glyph_none, default_colour, flav_heal, 1, no_sides, per(5, 25), kill_mon, beam, false},
    {SPELL_PAIN, "0", 7, 14, glyph_none, default_colour, flav_pain, 1, per(20, 7), no_to_hit, kill_mon, beam, false, 50},
    {SPELL_BANISHMENT, "0", 5, 9, glyph_none, default_colour, flav_banish, 1, no_sides, no_to_hit, kill_mon_missile, beam, false},
    {SPELL_DISINTEGRATE, "0", 7, 14, glyph_none, default_colour, flav_disintegrate, 1, per(10, 30), no_to_hit, kill_mon, beam, false, 50},
    {SPELL_CORONA, "0", 5, 9, glyph_none, default_colour, flav_backlight, 1, no_sides, no_to_hit, kill_mon_missile, beam, false},
    {SPELL_BLINK_OTHER, "0", 8, 8, glyph_none, default_colour, flav_blink, 1, no_sides, no_to_hit, kill_mon, beam, false},
    // ---- missiles of magic
    {SPELL_MAGIC_DART, "magic dart", 6, 10, glyph_star, 13, flav_magic, 3, per(100, 4), fixed(bolt_never_misses), kill_mon_missile, false, false},
    {SPELL_THROW_FLAME, "puff of flame", 6, 10, glyph_star, 4, flav_fire, 3, per(40, 5), per(40, 25), kill_mon_missile, false, false},
    {SPELL_THROW_FROST, "puff of frost", 6, 10, glyph_star, 15, flav_cold, 3, per(40, 5), per(40, 25), kill_mon_missile, false, false},
    {SPELL_LEHUDIBS_CRYSTAL_SPEAR, "crystal spear", 7, 16, glyph_grave, 15, flav_magic, 3, per(10, 16), per(20, 22), kill_mon, false, false},
    {SPELL_ISKENDERUNS_MYSTIC_BLAST, "orb of energy", 6, 10, glyph_star, 13, flav_magic, 3, per(14, 7), per(20, 20), kill_mon_missile, false, false},
    {SPELL_STICKY_FLAME, "sticky flame", 6, 10, glyph_star, 4, flav_fire, 3, per(50, 3), per(15, 18), kill_mon_missile, false, false},
    {SPELL_POISON_ARROW, "poison arrow", 8, 8, glyph_grave, 10, flav_poison_arrow, 3, per(12, 7), per(25, 20), kill_mon, false, false},
    {spell_sting, "sting", 8, 12, glyph_star, 2, flav_poison, 1, per(25, 6), fixed(60), kill_mon_missile, false, false},
    {SPELL_BOLT_OF_IRON, "iron bolt", 4, 8, glyph_grave, 11, flav_magic, 3, per(9, 8), per(25, 20), kill_mon_missile, false, false},
    {SPELL_STONE_ARROW, "stone arrow", 8, 12, glyph_grave, 7, flav_magic, 3, per(10, 5), per(35, 14), kill_mon_missile, false, false},
    {SPELL_STEAM_BALL, "ball of steam", 6, 10, glyph_star, 7, flav_steam, 3, per(15, 7), per(20, 20), kill_mon_missile, false, false},
    {SPELL_POISON_SPLASH, "splash of poison", 5, 10, glyph_star, 2, flav_poison, 1, per(10, 4), per(20, 16), kill_mon_missile, false, false},
    {SPELL_QUICKSILVER_BOLT, "bolt of energy", 9, 23, glyph_star, colour_random, flav_magic, 3, fixed(25), per(25, 16), kill_mon_missile, false, false},
    // ---- explosions
    {SPELL_FIREBALL, "fireball", 6, 10, glyph_star, 4, flav_fire, 3, per(10, 7), fixed(40), kill_mon, false, explosion},
    {SPELL_HELLFIRE, "hellfire", 4, 13, glyph_star, 4, flav_hellfire, 3, fixed(25), fixed(24), kill_mon, beam, explosion},
    // ---- beams
    {SPELL_BOLT_OF_FIRE, "bolt of fire", 5, 13, glyph_star, 4, flav_fire, 3, per(11, 8), per(25, 17), kill_mon, beam, false},
    {SPELL_BOLT_OF_COLD, "bolt of cold", 5, 13, glyph_star, 15, flav_cold, 3, per(11, 8), per(25, 17), kill_mon, beam, false},
    {SPELL_LIGHTNING_BOLT, "bolt of lightning", 7, 16, glyph_star, 11, flav_electricity, 3, per(17, 10), per(40, 16), kill_mon, beam, false},
    {spell_bolt_of_magma, "bolt of magma", 5, 13, glyph_star, 4, flav_lava, 3, per(11, 8), per(25, 17), kill_mon, beam, false},
    {SPELL_FREEZING_CLOUD, "freezing blast", 5, 12, glyph_star, 15, flav_cold, 2, per(11, 9), per(25, 17), kill_mon, beam, false},
    {SPELL_MEPHITIC_CLOUD, "foul vapour", 7, 16, glyph_star, 2, flav_poison, 3, per(25, 2), per(30, 14), kill_mon, beam, false},
    {SPELL_VENOM_BOLT, "bolt of poison", 7, 16, glyph_star, 10, flav_poison, 3, per(13, 6), per(20, 19), kill_mon, beam, false},
    {SPELL_BOLT_OF_DRAINING, "bolt of negative energy", 7, 16, glyph_star, 8, flav_negative, 3, per(13, 6), per(35, 16), kill_mon, beam, false},
    {SPELL_POISONOUS_CLOUD, "blast of poison", 7, 16, glyph_star, 10, flav_poison, 3, per(25, 3), per(25, 18), kill_mon, beam, false},
    {SPELL_SHOCK, "zap", 8, 16, glyph_star, 11, flav_electricity, 1, per(20, 8), per(20, 17), kill_mon, beam, false},
    {SPELL_ICE_BOLT, "bolt of ice", 5, 13, glyph_star, 15, flav_ice, 3, per(11, 8), per(25, 17), kill_mon, beam, false},
    {SPELL_ENERGY_BOLT, "bolt of energy", 9, 23, glyph_star, 14, flav_wall_breaker, 3, fixed(20), per(30, 15), kill_mon_missile, beam, false},
    {SPELL_METAL_SPLINTERS, "spray of metal splinters", 7, 16, glyph_star, 3, flav_fragmentation, 3, per(20, 20), per(30, 19), kill_mon, beam, false},
    {SPELL_MIASMA, "foul vapour", 8, 8, glyph_star, 8, flav_miasma, 3, per(24, 5), per(20, 17), kill_mon, beam, false},
}};

// The defaults a spell without a row keeps.
constexpr spell_bolt_row default_row{SPELL_NO_SPELL, "****", 8, 8, -1, default_colour, -1, 1, no_sides, no_to_hit, kill_misc,
                                     false, false};

// Hellfire Burst, Smiting and Brain Feed strike without a flight; glyph carries which.
constexpr int direct_effect_kind(int spell) {
    // 0 is a kind of its own, so "none" has to be -1 and callers test for 0 or more.
    switch (spell) {
    case SPELL_HELLFIRE_BURST: return 0;
    case SPELL_SMITING: return 1;
    case SPELL_BRAIN_FEED: return 2;
    default: return -1;
    }
}

constexpr bool spell_has_no_bolt(int spell) {
    // For these numbers select_monster_spell_bolt stops after setting power and source, and no row
    // is copied.
    switch (spell) {
    case SPELL_SUMMON_SMALL_MAMMALS: case SPELL_SUMMON_HORRIBLE_THINGS: case SPELL_ANIMATE_DEAD:
    case SPELL_SUMMON_WRAITHS: case SPELL_SUMMON_ICE_BEAST: case SPELL_CALL_IMP: case spell_berserker_rage:
    case SPELL_SUMMON_DEMON: case SPELL_SUMMON_GREATER_DEMON: case SPELL_SYMBOL_OF_TORMENT:
    case SPELL_SHADOW_CREATURES: case SPELL_VAMPIRE_SUMMON: case SPELL_RAKSHASA_SUMMON:
    case SPELL_SUMMON_UFETUBUS: case SPELL_SUMMON_BEAST: case SPELL_SUMMON_UNDEAD: case SPELL_CANTRIP:
    case SPELL_SUMMON_DRAKES: case spell_summon_mushrooms:
        return true;
    default: return false;
    }
}

constexpr bool spell_aims_at_caster(int spell) {
    // The bolt of these spells is aimed at the caster's own square, whatever target the caller had
    // set.
    return spell == SPELL_HASTE || spell == SPELL_INVISIBILITY || spell == SPELL_LESSER_HEALING ||
           spell == SPELL_TELEPORT_SELF;
}

// What a spell number's bolt takes: its row (-1 for none) and the three rules above.
struct spell_bolt_kind {
    // The narrow type keeps the table small but limits the row index to 127; the 44 rows use 0 to
    // 43.
    signed char row = -1;
    signed char direct_effect = -1;
    bool no_bolt = false;
    bool aims_at_caster = false;
};

// Serves both the compile-time table and the numbers outside it, so the two cannot give different
// answers to the three rules.
constexpr spell_bolt_kind kind_by_rule(int spell, int row) {
    return {static_cast<signed char>(row), static_cast<signed char>(direct_effect_kind(spell)),
            spell_has_no_bolt(spell), spell_aims_at_caster(spell)};
}

// The kind of every spell number, worked out when compiling: one lookup in place of a scan of
// the table and three tests of the number at every cast and trace.
constexpr int spell_numbers = SPELL_NO_SPELL + 1;
// Indexed by the spell number itself. A row whose spell lies above SPELL_NO_SPELL would write past
// the array while compiling and so stop the build.
constexpr std::array<spell_bolt_kind, spell_numbers> spell_bolt_kinds = [] {
    std::array<signed char, spell_numbers> rows{};
    // Row 0 is a real row, so spells without one need -1 here rather than the zero of the
    // initialisation.
    rows.fill(-1);
    // Runs from the last row to the first, so if a spell stood in two rows the earlier one would
    // win. Comparing before decrementing lets the unsigned index reach 0 and stop there.
    for (std::size_t i = spell_bolt_rows.size(); i-- > 0;)
        rows[static_cast<std::size_t>(spell_bolt_rows[i].spell)] = static_cast<signed char>(i);
    std::array<spell_bolt_kind, spell_numbers> kinds{};
    for (int spell = 0; spell < spell_numbers; ++spell)
        kinds[static_cast<std::size_t>(spell)] = kind_by_rule(spell, rows[static_cast<std::size_t>(spell)]);
    return kinds;
}();

// Numbers outside the table follow the rules, with no row.
spell_bolt_kind kind_of(int spell) {
    // Tested before indexing, since a number on either side of the range would read outside the
    // array.
    if (spell < 0 || spell >= spell_numbers)
        return kind_by_rule(spell, -1);
    return spell_bolt_kinds[static_cast<std::size_t>(spell)];
}

const spell_bolt_row& row_at(int index) {
    // Both results are constants that last as long as the program, so the reference may be kept.
    // Index -1 stands for a spell without a row and gives the defaults.
    return index < 0 ? default_row : spell_bolt_rows[static_cast<std::size_t>(index)];
}

// copy_spell_row once the row is found; inlined, as a caster's bolt is filled at every cast and
// trace.
[[gnu::always_inline]] inline void copy_row(bolt& beam, const spell_bolt_row& row, int power) {
    beam.name = row.name;
    beam.range = row.range;
    // Dig alone draws its reach here: at power 120 a draw of 95 gives 95 / 10 = 9, plus 7, so 16.
    // Building such a bolt uses up a random number, even if it is only traced.
    beam.max_range = row.max_range == range_drawn ? random2(power) / 10 + 7 : row.max_range;
    beam.glyph = row.glyph;
    beam.colour = row.colour == colour_random ? random_colour() : row.colour;
    beam.flavour = row.flavour;
    // The power used here is the one handed in, not beam.power. For Bolt of Fire at 120 the damage
    // is 3 dice of 120 / 11 + 8 = 18 sides, and the to-hit is 120 / 25 + 17 = 21.
    beam.damage = dice_spec(row.dice, row.sides.of(power));
    beam.to_hit = row.to_hit.of(power);
    beam.thrower = row.thrower;
    beam.is_beam = row.is_beam;
    beam.is_explosion = row.is_explosion;
    // Comes after whatever power the caller set, so a row with its own power overrides it.
    if (row.power != keep_power)
        beam.power = row.power;
}

// Expects the species that gives the colour, not the monster's type. A species without a case gets
// SPELL_NO_SPELL, which the caller takes as nothing to trace.
int breath_of_colour(int colour_species) {
    switch (colour_species) {
    case MONS_BLACK_DRACONIAN: return SPELL_LIGHTNING_BOLT;
    case MONS_MOTTLED_DRACONIAN: return SPELL_STICKY_FLAME;
    case MONS_GREEN_DRACONIAN: return SPELL_POISONOUS_CLOUD;
    case MONS_PURPLE_DRACONIAN: return SPELL_ISKENDERUNS_MYSTIC_BLAST;
    case MONS_PALE_DRACONIAN: return SPELL_STEAM_BALL;
    default: return SPELL_NO_SPELL;  // yellow, red and white breathe by their breath weapon
    }
}

}  // namespace

bolt monster_spell_bolt(int spell, int power) {
    bolt beam;
    // Set before the row is copied, so the result holds -1 unless the row brings its own power.
    // The power argument only feeds the row's formulas; source and target are not set here.
    beam.power = keep_power;
    copy_spell_row(beam, spell, power);
    return beam;
}

// Overwrites just the fields a row describes, so source, target and the tracer flag of the
// caller's bolt stay as they were.
void copy_spell_row(bolt& beam, int spell, int power) { copy_row(beam, row_at(kind_of(spell).row), power); }

void select_monster_spell_bolt(monsters& monster, bolt& beam, int spell) {
    // Two powers are in play: this one, 4 per hit die, stays on the bolt, while the row's formulas
    // below get 12 per hit die. A caster with 10 hit dice has 40 here and 120 there. Power and
    // source are set before the early returns, so spells without a flight have them too.
    beam.power = spell == SPELL_TELEPORT_SELF ? 2000 : 4 * monster.hit_dice;
    beam.source_monster = monster_slot_of(monster);
    const spell_bolt_kind kind = kind_of(spell);
    if (kind.direct_effect >= 0) {
        // The glyph field carries the kind of effect here, not something to draw. No row is
        // copied, so the other fields keep what the caller passed in.
        beam.glyph = kind.direct_effect;
        return;
    }
    if (kind.no_bolt)
        return;
    // Has to follow the setting of beam.power above; done earlier, the 50 that Pain and
    // Disintegrate bring would be overwritten.
    copy_row(beam, row_at(kind.row), 12 * monster.hit_dice);
    beam.source_x = monster.x;
    beam.source_y = monster.y;
    beam.is_tracer = false;
    // A name starting with '0' marks an enchantment and is not fit to show as a cause, so the text
    // is cleared. Emptiness is tested first because the next test reads the first character.
    if (beam.name.empty() || beam.name[0] == '0')
        beam.aux_source.clear();
    else
        beam.aux_source = beam.name;
    if (kind.aims_at_caster) {
        beam.target_x = monster.x;
        beam.target_y = monster.y;
    }
    // Column 0, row 0 stands for "no target given". A target the caller set is kept, as is the
    // caster's own square from the step above; otherwise the monster's current target is taken.
    if (beam.target_x == 0 && beam.target_y == 0) {
        beam.target_x = monster.target_x;
        beam.target_y = monster.target_y;
    }
}

int wand_kind_spell(int wand_kind) {
    // Indexed by the wand kind. The zeros hold the places of kinds without a spell here, so that
    // kind 13 still finds Teleport Other and kind 17 Bolt of Draining.
    static constexpr int spells[] = {
        SPELL_THROW_FLAME, SPELL_THROW_FROST, SPELL_SLOW, SPELL_HASTE, SPELL_MAGIC_DART, SPELL_LESSER_HEALING,
        SPELL_PARALYSE, SPELL_BOLT_OF_FIRE, SPELL_BOLT_OF_COLD, SPELL_CONFUSE, SPELL_INVISIBILITY,
        0,  // digging
        0,  // fireball
        SPELL_TELEPORT_OTHER, SPELL_LIGHTNING_BOLT,
        0,  // polymorph other
        0,  // enslavement
        SPELL_BOLT_OF_DRAINING,
    };
    // An unknown kind gives the same 0 as a kind without a spell. The value is 0 and not
    // SPELL_NO_SPELL, so callers must test for 0.
    if (wand_kind < 0 || wand_kind >= static_cast<int>(std::size(spells)))
        return 0;
    return spells[wand_kind];
}

namespace {

// Out of line, with its bolt, so that the test of the genus, which stops every other caster,
// needs no frame.
[[gnu::noinline]] int traced_breath_spell(monsters& monster) {
    const int spell = breath_of_colour(monster_species(monster));
    // Leaves before a bolt is built: SPELL_NO_SPELL has no row, and the default bolt would be
    // traced in its place.
    if (spell == SPELL_NO_SPELL)
        return SPELL_NO_SPELL;
    bolt breath;
    // Filled in just as for a real cast, so the trace runs with the damage and reach formulas of
    // the breath itself. The order is fixed: fill the bolt, trace it, then ask whether it should
    // be fired.
    select_monster_spell_bolt(monster, breath, spell);
    fire_tracer(monster, breath);
    return monster_should_fire(breath) ? spell : SPELL_NO_SPELL;
}

}  // namespace

int draconian_breath_spell(monsters& monster) {
    // The genus is tested first because the breath table knows only draconian colours; other
    // monsters leave without a trace.
    if (monster_type_genus(monster.type) != MONS_DRACONIAN)
        return SPELL_NO_SPELL;
    return traced_breath_spell(monster);
}

bool spell_is_emergency_only(const int (&slots)[6], int spell) {
    // A spell in one of the first five slots is also cast in ordinary turns, so finding it there
    // settles the answer even if the sixth slot holds it too. A spell in no slot gives false.
    for (int i = 0; i < 5; ++i)
        if (slots[i] == spell)
            return false;
    return slots[5] == spell;
}
