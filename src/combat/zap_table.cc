/*
 * Turns a zap number and a power into a filled bolt and fires it as the player's. zap_bolt first
 * gives the bolt plain values, then fill_zap_bolt caps the power, finds the zap's row and has
 * apply_row write the fields which that row sets. The rows hold small functions, so range, damage
 * and accuracy are worked out, and often rolled, anew for each shot. Row numbers are zap numbers
 * and the cap lists repeat them, so table and lists have to change together.
 */
#include "combat/zap_table.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "monsters/noise.h"
#include "monsters/monster_death.h"
#include "player/player_resistances.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr unsigned beam_flag = 1;
constexpr unsigned obvious_flag = 2;
constexpr unsigned explodes_flag = 4;
// Marks a colour or glyph that a row leaves alone. It cannot be 0, because 0 is a colour in use
// here: the force bolt has it.
constexpr int unset = -1;
constexpr int thunder_loudness = 25;
constexpr int inaccuracy_penalty = 5;

using number_rule = int (*)(int p);
using dice_rule = dice_spec (*)(int p);
using name_rule = std::string (*)();

// One zap type. Null rules and unset values leave the bolt's field as it was; an enchantment
// row sets only what it lists. The power factor multiplies the uncapped power.
struct zap_row {
    // May be null if random_name is set, as apply_row then calls that rule instead. A row with
    // neither would build a string from a null pointer, which C++ does not allow.
    const char* name;
    int colour;
    number_rule range;
    dice_rule damage;
    number_rule to_hit;
    int glyph;
    int flavour;
    unsigned flags;
    // Equal numbers mean that the row leaves beam.power alone; with 3 and 2 a power of 40 becomes
    // 60.
    int power_num = 1;
    int power_den = 1;
    name_rule random_name = nullptr;
    number_rule random_colour_rule = nullptr;
};

// Gives 0 to n - 1, so 8 + r(5) in the rows is a range of 8 to 12.
int r(int n) { return random2(n); }
// Takes the maximum first and the dice count second, the reverse of dice_for_max_damage. Bolt of
// fire at power 90 asks for 6 dice with a maximum of 2 * 90 / 3 + 18 = 78.
dice_spec max_over(int max, int count) { return dice_for_max_damage(count, max); }
// The breaths' range: 3 + r(p/2 + 1), at most 9.
int breath_range(int p) { return std::min(3 + r(p / 2 + 1), 9); }

std::string rock_name() { return coinflip() ? "blast of rock" : "rocky blast"; }

std::string dirt_name() {
    static const char* const words[] = {"dust", "dirt", "grit", "sand"};
    // The argument has to match the number of words, since r(4) gives the indexes 0 to 3.
    return std::string("blast of ") + words[r(4)];
}

// Blue, overridden by three rolls in turn.
int energy_colour(int p) {
    // The last roll that succeeds wins, so the order of the tests sets the odds. r(p) stays below
    // p: a power of 8 keeps colour 1, the first change needs at least 9, and colour 13 at least
    // 18. At power 50, colour 13 comes up 33 times in 50.
    int colour = 1;
    if (r(p) > 7)
        colour = 9;
    if (r(p) > 11)
        colour = 5;
    if (r(p) > 16)
        colour = 13;
    return colour;
}

int colour_1_to_15(int) { return 1 + r(15); }

int rock_range(int p) {
    // Steps of 20: a roll of 0 to 19 gives range 2, 20 to 39 gives 3, and 40 or more gives 4. At
    // power 50 the roll tops out at 49, so all three can occur.
    const int roll = r(p) / 20;
    return roll > 2 ? 4 : 2 + roll;
}

// Serves both as row 47 and as the answer of row_of for numbers outside the table. It has to stay
// above zap_rows, which copies it, because such objects in one file are initialised in the order
// they are written.
const zap_row buggy_row{"buggy beam", unset, [](int) { return 7 + r(10); }, [](int) { return dice_spec(1, 0); },
                        [](int) { return 60; }, 'X', flav_magic, obvious_flag, 1, 1, nullptr, colour_1_to_15};

// --- rows 0 to 59, in zap order; row 47 is the buggy beam ---
const zap_row zap_rows[] = {
    {"puff of flame", 4, [](int) { return 8 + r(5); }, [](int p) { return dice_spec(2, p / 10 + 4); },
     [](int p) { return p / 10 + 8; }, '*', flav_fire, obvious_flag},
    {"puff of frost", 15, [](int) { return 8 + r(5); }, [](int p) { return dice_spec(2, p / 10 + 4); },
     [](int p) { return p / 10 + 8; }, '*', flav_cold, obvious_flag},
    {"0", unset, nullptr, nullptr, nullptr, unset, flav_slow, 0, 3, 2},
    {"0", unset, nullptr, nullptr, nullptr, unset, flav_haste, 0, 3, 2},
    {"magic dart", 13, [](int) { return 8 + r(5); }, [](int p) { return dice_spec(1, p / 5 + 3); },
     [](int) { return bolt_never_misses; }, '*', flav_magic, obvious_flag},
    {"0", unset, nullptr, [](int p) { return dice_spec(1, p / 3 + 7); }, nullptr, unset, flav_heal, 0},
    {"0", unset, nullptr, nullptr, nullptr, unset, flav_paralysis, 0, 3, 2},
    {"bolt of fire", 4, [](int) { return 7 + r(10); }, [](int p) { return max_over(2 * p / 3 + 18, 6); },
     [](int p) { return p / 25 + 10; }, '*', flav_fire, beam_flag | obvious_flag},
    {"bolt of cold", 15, [](int) { return 7 + r(10); }, [](int p) { return max_over(2 * p / 3 + 18, 6); },
     [](int p) { return p / 25 + 10; }, '*', flav_cold, beam_flag | obvious_flag},
    {"0", unset, nullptr, nullptr, nullptr, unset, flav_confusion, 0, 3, 2},
    {"0", unset, nullptr, nullptr, nullptr, unset, flav_invisibility, 0, 3, 2},
    {"0", unset, [](int p) { return r(p / 5) + r(5) + 3; }, nullptr, nullptr, unset, flav_digging, beam_flag, 3, 2},
    {"fireball", 4, [](int) { return 8 + r(5); }, [](int p) { return max_over(p / 2 + 10, 3); },
     [](int) { return 40; }, '*', flav_fire, explodes_flag},
    {"0", unset, [](int) { return 9 + r(5); }, nullptr, nullptr, unset, flav_teleport, 0, 3, 2},
    {"bolt of lightning", 11, [](int) { return 8 + r(10); }, [](int p) { return max_over(3 * p / 5 + 10, 1); },
     [](int p) { return r(p) / 20 + 7; }, '*', flav_electricity, beam_flag | obvious_flag},
    {"0", unset, [](int) { return 9 + r(5); }, nullptr, nullptr, unset, flav_polymorph, 0, 3, 2},
    {"bolt of poison", 10, [](int) { return 8 + r(10); }, [](int p) { return max_over(p / 2 + 15, 4); },
     [](int p) { return p / 20 + 8; }, '*', flav_poison, beam_flag | obvious_flag},
    {"bolt of negative energy", 8, [](int) { return 7 + r(10); }, [](int p) { return max_over(3 * p / 5 + 15, 4); },
     [](int p) { return p / 20 + 8; }, '*', flav_negative, beam_flag},
    {"crystal spear", 15, [](int) { return 6 + r(4); }, [](int p) { return max_over(p + 23, 10); },
     [](int p) { return p / 15 + 10; }, '`', flav_magic, obvious_flag},
    {"narrow beam of energy", 14, [](int) { return 7 + r(10); }, [](int p) { return max_over(3 * p / 2 + 40, 12); },
     [](int) { return 1; }, '*', flav_energy, beam_flag | obvious_flag},
    {"orb of energy", 13, [](int) { return 8 + r(5); }, [](int p) { return max_over(2 * p / 5 + 15, 2); },
     [](int p) { return p / 7 + 10; }, '*', flav_magic, obvious_flag},
    {"0", unset, [](int) { return 7 + r(5); }, nullptr, nullptr, unset, flav_charm, 0, 3, 2},
    {"0", unset, [](int) { return 7 + r(8); }, [](int p) { return dice_spec(1, p / 5 + 4); }, nullptr, unset,
     flav_pain, 0, 7, 2},
    {"sticky flame", 4, [](int) { return 8 + r(5); }, [](int p) { return dice_spec(2, p / 12 + 3); },
     [](int p) { return p / 10 + 11; }, '*', flav_fire, obvious_flag},
    {"0", unset, [](int) { return 7 + r(8); }, [](int p) { return max_over(3 * p / 4 + 20, 3); }, nullptr, unset,
     flav_dispel_undead, 0, 3, 2},
    {"golden flame", 14, [](int) { return 7; }, [](int p) { return max_over(2 * p / 3 + 20, 3); },
     [](int) { return 150; }, '*', flav_holy, obvious_flag | explodes_flag},
    {"spray of bone shards", 7, [](int) { return 7 + r(10); }, [](int p) { return dice_spec(3, p / 250 + 2); },
     [](int p) { return p / 100 + 8; }, '*', flav_plain, beam_flag | obvious_flag},
    {"0", unset, [](int) { return 7 + r(5); }, nullptr, nullptr, unset, flav_banish, 0, 3, 2},
    {"0", unset, [](int) { return 7 + r(5); }, nullptr, nullptr, unset, flav_degenerate, 0, 3, 2},
    {"sting", 2, [](int) { return 8 + r(5); }, [](int p) { return dice_spec(1, p / 5 + 3); },
     [](int p) { return p / 5 + 8; }, '*', flav_poison, obvious_flag},
    {"hellfire", 4, [](int) { return 7 + r(10); }, [](int p) { return max_over(3 * p / 4 + 10, 3); },
     [](int p) { return p / 10 + 20; }, '*', flav_hellfire, obvious_flag | explodes_flag},
    {"iron bolt", 11, [](int) { return 5 + r(5); }, [](int p) { return max_over(3 * p / 4 + 15, 9); },
     [](int p) { return p / 15 + 7; }, '`', flav_magic, obvious_flag},
    {"force bolt", 0, [](int) { return 8 + r(5); }, [](int) { return dice_spec(1, 5); },
     [](int p) { return p / 10 + 8; }, ' ', flav_magic, obvious_flag},
    {"stone arrow", 7, [](int) { return 8 + r(5); }, [](int p) { return dice_spec(2, p / 7 + 5); },
     [](int p) { return p / 10 + 8; }, '`', flav_magic, obvious_flag},
    {"zap", 11, [](int) { return 6 + r(8); }, [](int p) { return dice_spec(1, r(p) / 2 + 3); },
     [](int p) { return p / 7 + 8; }, '*', flav_electricity, beam_flag | obvious_flag},
    // No damage in flight: the count is set when it explodes.
    {"orb of electricity", 9, [](int) { return 9 + r(12); },
     [](int p) { return dice_spec(0, max_over(4 * p / 5 + 15, 1).sides); }, [](int) { return 40; }, '*',
     flav_electricity, explodes_flag},
    {"splash of poison", 2, breath_range, [](int p) { return dice_spec(1, p / 2 + 4); },
     [](int p) { return 5 + r(p / 3 + 1); }, '*', flav_poison, obvious_flag},
    {"debugging ray", unset, [](int) { return 7 + r(10); }, [](int) { return dice_spec(1500, 1); },
     [](int) { return bolt_never_misses; }, 'X', flav_magic, obvious_flag, 1, 1, nullptr, colour_1_to_15},
    {"fiery breath", 4, breath_range, [](int p) { return dice_spec(3, p / 3 + 4); },
     [](int p) { return 8 + r(p / 3 + 1); }, '*', flav_fire, beam_flag | obvious_flag},
    {"freezing breath", 15, breath_range, [](int p) { return dice_spec(3, p / 3 + 4); },
     [](int p) { return 8 + r(p / 3 + 1); }, '*', flav_cold, beam_flag | obvious_flag},
    {"acid", 14, breath_range, [](int p) { return dice_spec(3, p / 3 + 3); }, [](int p) { return 5 + r(p / 3 + 1); },
     '*', flav_acid, beam_flag | obvious_flag},
    {"poison gas", 2, breath_range, [](int p) { return dice_spec(3, p / 6 + 2); },
     [](int p) { return 6 + r(p / 3 + 1); }, '*', flav_poison, beam_flag | obvious_flag},
    {"bolt of energy", unset, [](int p) { return std::min(6 + r(p / 2 + 1), 9); },
     [](int p) { return dice_spec(3, p / 3 + 3); }, [](int p) { return 5 + r(p / 3 + 1); }, '*', flav_magic,
     beam_flag | obvious_flag, 1, 1, nullptr, energy_colour},
    {"0", unset, [](int) { return 7 + r(5); }, nullptr, nullptr, unset, flav_enslave_undead, 0},
    {"0agony", unset, [](int) { return 7 + r(8); }, nullptr, nullptr, unset, flav_pain, 0, 5, 1},
    {"0", unset, [](int) { return 7 + r(8); }, [](int p) { return dice_spec(1, p / 5 + 4); }, nullptr, unset,
     flav_disintegrate, 0, 3, 1},
    {"0", unset, [](int) { return 7 + r(8); }, [](int p) { return max_over(3 * p / 4 + 15, 3); }, nullptr, unset,
     flav_disintegrate, beam_flag, 5, 2},
    buggy_row,
    {"ball of steam", 7, [](int) { return std::min(6 + r(5), 9); }, [](int p) { return dice_spec(3, p / 5 + 4); },
     [](int p) { return 10 + r(p / 5 + 1); }, '*', flav_steam, beam_flag | obvious_flag},
    {"0", unset, [](int) { return 7 + r(5); }, nullptr, nullptr, unset, flav_enslave_demon, 0, 3, 2},
    {"metal orb", 3, [](int) { return 9 + r(7); }, [](int p) { return max_over(3 * p / 4 + 30, 3); },
     [](int) { return 20; }, '*', flav_fragmentation, explodes_flag},
    {"bolt of ice", 15, [](int) { return 8 + r(5); }, [](int p) { return max_over(p / 2 + 10, 3); },
     [](int p) { return p / 12 + 9; }, '*', flav_ice, 0},
    // No damage in flight; its power becomes the capped power below.
    {"great blast of cold", 1, [](int) { return 9 + r(5); },
     [](int p) { return dice_spec(0, max_over(p + 18, 10).sides); }, [](int p) { return p / 10 + 20; }, '*',
     flav_ice, explodes_flag},
    {"0", 1, [](int) { return 7 + r(5); }, nullptr, nullptr, unset, flav_backlight, 0, 3, 2},
    {"0", unset, [](int) { return 7 + r(5); }, nullptr, nullptr, unset, flav_sleep, 0, 3, 2},
    {"flame", 4, [](int p) { return std::min(r(2) + r(p) / 10 + 1, 4); }, [](int p) { return dice_spec(1, p / 4 + 8); },
     [](int p) { return p / 6 + 7; }, '#', flav_fire, obvious_flag},
    {nullptr, 6, rock_range, [](int p) { return dice_spec(2, p / 3 + 4); }, [](int p) { return p / 10 + 13; }, '#',
     flav_fragmentation, obvious_flag, 1, 1, rock_name},
    {nullptr, 6, [](int p) { return r(30) < r(p) ? 2 : 1; }, [](int p) { return dice_spec(1, p / 4 + 8); },
     [](int p) { return p / 5 + 8; }, '#', flav_fragmentation, obvious_flag, 1, 1, dirt_name},
    {"bolt of magma", 4, [](int) { return 5 + r(4); }, [](int p) { return max_over(3 * p / 5 + 10, 4); },
     [](int p) { return p / 25 + 8; }, '*', flav_lava, beam_flag | obvious_flag},
    {"poison arrow", 10, [](int) { return 8 + r(5); }, [](int p) { return max_over(p + 15, 4); },
     [](int p) { return p / 10 + 5; }, '`', flav_poison_arrow, obvious_flag},
};
// Checks the count and nothing else. A row added in one place and dropped in another still
// compiles, but shifts the zaps between them onto other rows.
static_assert(std::size(zap_rows) == 60, "one row per zap type 0 to 59");

// Turns any number into a row, so callers need no range check: -1 and 60 both give the buggy beam.
const zap_row& row_of(int zap) {
    if (zap < 0 || zap >= static_cast<int>(std::size(zap_rows)))
        return buggy_row;
    return zap_rows[zap];
}

bool in_list(int zap, std::initializer_list<int> zaps) { return std::find(zaps.begin(), zaps.end(), zap) != zaps.end(); }

// Copies a row into the bolt. p is the capped power, which drives range, damage, accuracy and
// random colour; power is uncapped and reaches beam.power through the row's ratio. Zap 22 at power
// 60: p is 25, so the damage is 1 die of 25 / 5 + 4 = 9 sides, while beam.power is 60 * 7 / 2 =
// 210.
void apply_row(const zap_row& row, int p, int power, bolt& beam) {
    beam.name = row.random_name ? row.random_name() : row.name;
    if (row.random_colour_rule)
        beam.colour = row.random_colour_rule(p);
    else if (row.colour != unset)
        beam.colour = row.colour;
    // A null rule keeps what the bolt already holds. Zap 2 has no rule for range, damage or
    // to_hit, so from zap_bolt it goes out with range 8 to 12, damage dice_spec(1, 0) and to_hit
    // 0.
    if (row.range)
        beam.range = row.range(p);
    if (row.damage)
        beam.damage = row.damage(p);
    if (row.to_hit)
        beam.to_hit = row.to_hit(p);
    if (row.glyph != unset)
        beam.glyph = row.glyph;
    beam.flavour = row.flavour;
    // Flags switch fields on and do not switch them off, so is_beam and obvious_effect have to be
    // false beforehand, as zap_bolt makes them.
    if (row.flags & beam_flag)
        beam.is_beam = true;
    if (row.flags & obvious_flag)
        beam.obvious_effect = true;
    if (row.flags & explodes_flag)
        beam.is_explosion = true;
    // Multiplied before dividing, so that 3 / 2 is not cut to 1: power 25 gives 75 / 2 = 37.
    if (row.power_num != row.power_den)
        beam.power = power * row.power_num / row.power_den;
}

}  // namespace

// Limits the power that the row's rules see. Zaps in no list are not capped: bolt of fire, number
// 7, keeps a power of 150, while magic dart, number 4, drops from 60 to 25 and rolls 1 die of 25 /
// 5 + 3 = 8 sides. Numbers above 59, which get the buggy row, are capped at 100 like row 47.
int zap_power_cap(int zap, int power) {
    int cap = 0;
    if (in_list(zap, {0, 1, 33, 36, 38, 39, 40, 41, 42, 48, 56}))
        cap = 50;
    else if (in_list(zap, {4, 22, 29, 32, 34, 45, 55, 57}))
        cap = 25;
    else if (in_list(zap, {5, 20, 23, 24, 37, 43, 47, 49, 51}) || zap > 59)
        cap = 100;
    return cap ? std::min(power, cap) : power;
}

// Fills the bolt without firing it. Pass the uncapped power, as the cap is applied here. Fields
// that the row leaves alone keep the caller's values, so the bolt must arrive with usable ones.
void fill_zap_bolt(int zap, int power, bolt& beam) {
    const int p = zap_power_cap(zap, power);
    apply_row(row_of(zap), p, power, beam);
    // Comes after apply_row and has the last word on this zap's power. The row's ratio is 1 to 1,
    // so apply_row leaves beam.power as the caller set it.
    if (zap == zap_great_blast_of_cold)
        beam.power = p;
    // Done last, because the row's to_hit rule would overwrite it. The floor keeps the value from
    // going negative: 8 becomes 3, and 3 becomes 0.
    if (amulet_effect_active(AMU_INACCURACY, true))
        beam.to_hit = std::max(0, beam.to_hit - inaccuracy_penalty);
}

// Readies the bolt, fills it from the table and fires it. The plain values have to be set before
// fill_zap_bolt, which overwrites some of them. colour is not among them: a row with neither a
// colour nor a colour rule leaves the caller's.
void zap_bolt(int zap, int power, bolt& beam) {
    beam.range = 8 + random2(5);
    beam.max_range = 0;
    beam.to_hit = 0;
    beam.damage = dice_spec(1, 0);
    beam.glyph = 0;
    beam.flavour = flav_plain;
    beam.power = power;
    beam.obvious_effect = false;
    beam.is_beam = false;
    beam.is_tracer = false;
    beam.thrower = kill_you_missile;
    beam.aux_source.clear();
    fill_zap_bolt(zap, power, beam);
    // Silence is tested at the player's own position and stops both the message and the noise.
    // Otherwise both come before the bolt is fired.
    if (zap == zap_bolt_of_lightning && !in_silence_radius(you.grid_pos)) {
        mpr("You hear a mighty clap of thunder!");
        make_noise(thunder_loudness, you.grid_pos.x, you.grid_pos.y);
    }
    fire_bolt(beam, nullptr);
}
