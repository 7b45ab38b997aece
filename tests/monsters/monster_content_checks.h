// The rules every monster record and spell set keeps, as checks over a table (the game's or a copy).
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "world/monster_species.h"
#include "monsters/monster_spell_sets.h"

namespace monster_content {

// Checks a table of monster records and a table of spell sets against fixed rules and returns the
// breaches as lines of text. faults() hands both spans to a checker, which indexes the records by
// type and then examines the table's structure, single records, totals, the hand-written type
// lists and the spell sets. The stages share that index and one fault list, and a fault does not
// stop the run. Types appear in the lists as bare numbers, so renumbering a type means editing
// them as well. The spans own nothing: the arrays behind them must outlive the check.
struct tables {
    std::span<const monster_type_record> records;
    std::span<const monster_spell_set> sets;
};

inline tables game_tables() { return {monster_records, monster_spell_sets}; }

// One record as a row of the table: the fields in their order, '|' between them.
inline std::string readable_row(const monster_type_record& r) {
    // snprintf cuts a row that would exceed 511 characters instead of writing past the buffer.
    char text[512];
    std::string attacks;
    // Attack slots of type 0 are unused and skipped. Two used slots read like "1:0:5 2:3:8", and a
    // monster with none shows "none".
    for (const monster_attack_record& a : r.attacks)
        if (a.type != 0)
            attacks += (attacks.empty() ? "" : " ") + std::to_string(a.type) + ":" + std::to_string(a.flavour) + ":" +
                       std::to_string(a.damage);
    // The widths here must stay in step with readable_header. They are minimum widths, so a long
    // attack list pushes the later columns to the right rather than being cut.
    std::snprintf(text, sizeof text,
                  "%3d | %-22s | %c | %2d | %#10x | %#6x | %4d | %2d | %3d | %3d | %d | %5d | %-24s | %d,%d,%d,%d | %2d | %2d "
                  "| %2d | %2d | %3d | %d | %d | %2d | %d | %d | %d",
                  r.type, r.name, r.glyph, r.colour, r.class_flags, r.resist_flags, r.weight, r.exp_modifier, r.genus,
                  r.species, r.holiness, r.magic_resistance, attacks.empty() ? "none" : attacks.c_str(), r.hit_dice[0],
                  r.hit_dice[1], r.hit_dice[2], r.hit_dice[3], r.armour_class, r.evasion, r.speed, r.speed_extra,
                  r.spell_set, r.corpse_effect, r.zombie_size, r.shout, r.intelligence, r.item_use, r.size);
    return text;
}

inline constexpr const char* readable_header =
    "typ | name                   | g | co | class      | resist | wt   | ex | gen | spc | h | MR    | attacks "
    "(type:flavour:damage)   | hit dice | AC | EV | sp | sx | set | c | z | sh | i | u | s";

namespace detail {

using type_list = std::vector<int>;

inline bool in(const type_list& list, int type) { return std::find(list.begin(), list.end(), type) != list.end(); }

// Types without a record of their own.
inline const type_list types_without_record() {
    // Both ends of each range are included, which makes 85 type numbers. structure() reports a
    // record that uses one of them; a type wrongly absent from the table is not named there and
    // shows only through the record count or another list.
    type_list list = {19, 56, 184, 358, 359, 383, 384};
    for (int t = 90; t <= 97; ++t) list.push_back(t);
    for (int t = 193; t <= 219; ++t) list.push_back(t);
    for (int t = 255; t <= 259; ++t) list.push_back(t);
    for (int t = 332; t <= 339; ++t) list.push_back(t);
    for (int t = 345; t <= 355; ++t) list.push_back(t);
    for (int t = 407; t <= 419; ++t) list.push_back(t);
    for (int t = 424; t <= 429; ++t) list.push_back(t);
    return list;
}

// Compared in both directions by counts(): a listed type without the unique flag and a flagged
// type missing from this list are both faults, so a new unique must be added here.
inline const type_list uniques = {280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296,
                                  297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 251, 252,
                                  253, 254, 340, 341, 342, 343, 344, 328, 329, 400};
inline const type_list female_uniques = {281, 286, 287, 293, 294, 298, 299, 300, 302, 309, 329};

// One step by which a monster of type from turns into type to. upgrade_step() checks the pair
// against both records.
struct upgrade {
    int from, to, hit_dice;  // hit_dice 0: any above the source's
};
// {14, 52, 4} demands that type 52 has exactly 4 hit dice, while {52, 55, 0} only demands that
// type 55 has more than type 52.
inline const std::vector<upgrade> upgrades = {
    {14, 52, 4},   {52, 55, 0},   {55, 262, 0},  {112, 113, 0}, {54, 103, 0},  {36, 58, 0},
    {20, 102, 0},  {177, 0, 0},   {11, 10, 0},   {2, 376, 0},   {133, 377, 0}, {161, 261, 0},
    {260, 368, 0}, {263, 264, 0}, {264, 265, 0}, {266, 267, 6}, {266, 268, 6}, {269, 270, 0}};

// The lists from here to hides are checked in one direction only: a listed type must fit the rule,
// but a fitting type that is not listed goes unnoticed.
inline const type_list insubstantial = {21, 32, 63, 64, 124, 125, 140, 141, 228, 240, 244, 380, 381, 400, 434};
inline const type_list made_of_ice = {34, 191, 192, 438};
inline const type_list two_weapon = {4, 30, 330};
inline const type_list small_zombie_kinds = {25, 107, 191};
inline const type_list large_zombie_kinds = {51, 108, 192};
inline const type_list hides = {29, 45, 50, 75, 101, 122, 132, 146, 155, 171};
inline const type_list naturally_invisible = {46, 141, 238, 239, 240};
// This list decides two things at once in counts(): these types, and no others, must carry the
// inanimate flag and have speed 0.
inline const type_list inanimate = {250, 5, 41, 61};

// Types that cast with an announcement of their own (breath, gaze, spit, glow, ...).
inline const type_list own_announcement = {101, 122, 132, 146, 165, 171, 172, 173, 394, 395, 397, 398, 70,
                                           79,  364, 385, 161, 261, 381, 141, 380, 68,  379, 438, 340};
// Types whose spell set the new-monster rules choose themselves.
inline const type_list chosen_sets = {37, 356, 54, 263, 264, 265, 109, 110, 111, 142, 266, 287, 268,
                                      321, 322, 323, 324, 325, 326, 327};
// These are spell set numbers, not monster types. They excuse a set that no record names from the
// report that it belongs to no caster.
inline const type_list sets_chosen_by_rule = {0, 1, 2, 20, 21, 22, 23, 58, 59, 60, 61, 62, 63, 64, 65, 66, 97, 98};

// Spells with an effect when a monster casts them: a bolt, a summoning or a direct effect.
inline const type_list monster_castable = {1,   5,   6,   14,  15,  16,  17,  18,  20,  21,  22,  23,  24,  25,
                                           26,  27,  29,  30,  35,  37,  38,  45,  49,  53,  54,  56,  59,  60,
                                           62,  66,  67,  72,  79,  80,  82,  84,  94,  113, 115, 118, 119, 121,
                                           128, 129, 132, 151, 158, 161, 165, 188, 206, 207, 208, 209, 210, 211,
                                           212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222};
// Spells that raise a kill's experience value.
inline const type_list kill_value_spells = {1, 17, 35, 37, 53, 54, 79, 113, 121, 128, 151, 23, 45, 118, 158, 206};

// Demons by the class of the random picker: lesser, common, greater.
inline const type_list lesser_demons = {8, 220, 221, 222, 223, 224, 237};
// Types may stand in two classes: 237 is also a lesser demon, so it has to satisfy both rules,
// which glyph '5' does.
inline const type_list common_demons = {225, 226, 227, 228, 229, 3, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 236, 237};
inline const type_list greater_demons = {234, 233, 232, 231, 230, 31, 126, 127, 245};

// Band leaders and the types their bands may bring.
inline const type_list band_leaders = {2,   376, 9,   10,  14,  52,  20,  28,  50,  53,  55,  262, 58,  72,  73,
                                       76,  109, 309, 110, 294, 363, 113, 115, 133, 377, 134, 138, 140, 142, 150,
                                       151, 152, 153, 155, 156, 157, 158, 168, 181, 227, 230, 233, 234, 260, 261,
                                       264, 265, 270, 310, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323,
                                       324, 325, 326, 327, 329, 394, 396, 399, 401};
inline const type_list band_members = {36,  14,  54,  112, 52,  186, 40,  45,  103, 10,  72,  76,  50,  102, 20,
                                       73,  9,   109, 110, 115, 138, 2,   133, 140, 30,  134, 25,  51,  107, 108,
                                       13,  225, 226, 221, 23,  49,  227, 228, 263, 264, 265, 268, 266, 269, 267,
                                       271, 272, 273, 274, 58,  53,  161, 150, 151, 152, 153, 155, 156, 168, 157,
                                       394, 158, 396, 181, 399, 321, 326, 322, 324, 325, 327, 323, 315, 316, 313,
                                       319, 320, 317, 314, 318, 37,  356, 370};
// Attack flavours and the types named as carrying them.
inline const std::vector<std::pair<int, type_list>> flavour_carriers = {
    {1, {35, 278, 143}}, {2, {181, 15}}, {3, {34, 77}}, {4, {67}}, {5, {158, 372}}, {6, {16}}, {7, {63}},
    {8, {48, 37}}, {9, {379}}, {10, {21, 124}}, {11, {64}}, {12, {131}}, {14, {24, 170}}, {15, {0, 10}},
    {16, {42, 174}}, {17, {18, 62}}, {18, {139}}, {19, {226, 433}}, {20, {13, 156}}, {21, {47}}, {22, {378}},
    {23, {244}}, {24, {386}}};
// The unique types that bands() accepts as leaders. Another unique added to band_leaders is
// reported until it is listed here too.
inline const type_list bands_led_by_uniques = {309, 294, 310, 329};

// Types that get weapons or armour when placed, and those among them that get a launcher.
inline const type_list equipped = {2,   3,   4,   6,   14,  112, 26,  28,  136, 310, 33,  36,  58,  40,  175, 287,
                                   52,  113, 284, 53,  54,  103, 60,  307, 68,  293, 83,  109, 299, 308, 309, 110,
                                   111, 286, 288, 294, 298, 115, 142, 261, 285, 305, 368, 133, 377, 161, 260, 290,
                                   291, 295, 300, 301, 302, 303, 304, 313, 314, 315, 316, 317, 318, 319, 320, 329,
                                   399, 162, 163, 233, 253, 262, 55,  289, 263, 264, 265, 269, 270, 266, 267, 268,
                                   271, 272, 273, 274, 321, 324, 325, 327, 280, 312, 323, 281, 282, 283, 296, 297,
                                   326, 360, 362, 330, 331, 340, 341, 342, 366, 423, 376, 280, 286, 291, 293, 294,
                                   295, 296, 297, 285, 289, 303, 304, 305, 300, 308, 311, 110, 298, 301, 302, 363};
// Types given throwing nets or javelins, which need a body above size 2 to throw.
inline const type_list net_and_javelin_throwers = {115, 175, 326, 295, 297, 289};
inline const type_list get_launchers = {2, 376, 6, 36, 133, 377, 55, 262, 263, 264, 265, 269, 270, 331, 423};

struct fault_list {
    std::vector<std::string> faults;
    // A null record is allowed and leaves out the "number name: " prefix. Faults of the whole
    // table use this, and so do lookups that found no record.
    void add(const monster_type_record* r, const std::string& what) {
        faults.push_back((r ? std::to_string(r->type) + " " + r->name + ": " : std::string()) + what);
    }
};

// Meant for a single run: out_ is never cleared, so calling run() twice on one checker would
// return the first faults again in front of the second ones.
class checker {
public:
    explicit checker(tables t) : t_(t) {
        // If a type is described twice, the later record replaces the earlier one in the index.
        // structure() reports the duplicate, and one_record() still visits both, since it walks
        // the table and not the index.
        for (const monster_type_record& r : t.records)
            by_type_[r.type] = &r;
    }

    // The order only decides the order of the returned lines, because the index is complete once
    // the constructor ends and no stage reads another's result.
    std::vector<std::string> run() {
        structure();
        for (const monster_type_record& r : t_.records)
            one_record(r);
        counts();
        lists();
        spell_sets();
        return out_.faults;
    }

private:
    // Returns null for a type without a record. Callers must test for that before reading a field;
    // many list checks simply skip such a type.
    const monster_type_record* get(int type) const {
        const auto it = by_type_.find(type);
        return it == by_type_.end() ? nullptr : it->second;
    }
    // False both for a missing record and for a clear flag, so a check written as !has(...) also
    // reports a type that is absent, then without a name in front.
    bool has(int type, unsigned flag) const { return get(type) && (get(type)->class_flags & flag); }
    int damage(const monster_type_record& r) const {
        int sum = 0;
        // The damage of a slot with type 0 is ignored, so leftover numbers in unused slots do not
        // count as strength.
        for (const monster_attack_record& a : r.attacks)
            sum += a.type ? a.damage : 0;
        return sum;
    }

    void structure() {
        if (t_.records.size() != NUM_MONSTER_RECORDS)
            out_.add(nullptr, "the table holds " + std::to_string(t_.records.size()) + " records");
        // Testing for an empty table first keeps records[0] from being read when there is none.
        if (t_.records.empty() || t_.records[0].type != MONS_PROGRAM_BUG)
            out_.add(nullptr, "record 0 is not the fallback");
        std::set<int> seen;
        for (const monster_type_record& r : t_.records) {
            // insert().second is false when the type was already seen. An out-of-range type ends
            // the condition earlier and never enters the set.
            if (r.type < 0 || r.type >= NUM_MONSTERS || !seen.insert(r.type).second)
                out_.add(&r, "type outside 0-438 or described twice");
        }
        for (int type : types_without_record())
            if (get(type))
                out_.add(get(type), "this type has no record of its own");
    }

    void one_record(const monster_type_record& r) {
        ranges(r);
        body(r);
        strength(r);
        casting(r);
    }

    void ranges(const monster_type_record& r) {
        // The fallback record is excused from the hit dice and species rules only; the other
        // ranges hold for it as well.
        const bool fallback = r.type == MONS_PROGRAM_BUG;
        if (r.holiness < 0 || r.holiness > 5) out_.add(&r, "holiness outside 0-5");
        if (r.colour > 15 && !(r.type == 80 && r.colour == 32)) out_.add(&r, "colour outside 0-15");
        if ((r.shout < 0 || r.shout > 18) && r.shout != 20) out_.add(&r, "shout kind outside 0-18 and not 20");
        if (r.intelligence < 0 || r.intelligence > 4) out_.add(&r, "intelligence outside 0-4");
        if (r.item_use < 0 || r.item_use > 4) out_.add(&r, "item use outside 0-4");
        if (r.size < 0 || r.size > 7) out_.add(&r, "size outside 0-7");
        if (r.corpse_effect < 0 || r.corpse_effect > 5) out_.add(&r, "corpse effect outside 0-5");
        if (r.zombie_size < 0 || r.zombie_size > 2) out_.add(&r, "zombie size outside 0-2");
        if (!fallback && (r.hit_dice[0] < 1 || r.hit_dice[0] > 30)) out_.add(&r, "hit dice outside 1-30");
        if (r.speed < 0 || r.speed > 30 || r.evasion < 0 || r.evasion > 30 || r.armour_class < 0)
            out_.add(&r, "speed, evasion or armour class out of range");
        // Either exactly 5000 or a negative value from -1 to -20. Zero is a fault, so a field left
        // unset is noticed.
        if (r.magic_resistance != 5000 && (r.magic_resistance > -1 || r.magic_resistance < -20))
            out_.add(&r, "magic resistance neither 5000 nor -1 to -20");
        if (r.exp_modifier < 1 || r.exp_modifier > 20) out_.add(&r, "experience modifier outside 1-20");
        if (r.speed_extra != 7 && r.speed_extra != 0 && r.speed_extra != 6 && r.speed_extra != 8 && r.speed_extra != 10)
            out_.add(&r, "speed_extra not 0, 6, 7, 8 or 10");
        // A type that is its own genus needs no lookup. Any other genus must be the type of a
        // record in this table.
        if (r.genus != r.type && !get(r.genus)) out_.add(&r, "genus without a record");
        if (!fallback && r.species != r.type && !get(r.species)) out_.add(&r, "species without a record");
    }

    void body(const monster_type_record& r) {
        if (r.type == MONS_PROGRAM_BUG)
            return;
        // The rules on corpses, cold blood and raising the dead hang on this value, so changing a
        // record's holiness can break several at once.
        const bool natural = r.holiness == MH_NATURAL;
        if (!natural && r.weight != 0) out_.add(&r, "only natural types leave a corpse");
        if (r.weight != 0 && (r.corpse_effect < 1 || r.corpse_effect > 5)) out_.add(&r, "a corpse without an effect");
        if (r.holiness == MH_UNDEAD && !(r.resist_flags & mr_res_poison)) out_.add(&r, "undead without poison resistance");
        if ((r.class_flags & mf_cold_blooded) && !natural) out_.add(&r, "cold-blooded but not natural");
        // Size 3 is the largest for small zombies and size 4 the smallest for large ones.
        // zombie_kind() draws the same line for the raised bodies.
        if (r.zombie_size == 1 && r.size > 3) out_.add(&r, "small zombie from a body above man size");
        if (r.zombie_size == 2 && r.size < 4) out_.add(&r, "large zombie from a body of man size or less");
        if (r.zombie_size != 0 && !natural) out_.add(&r, "only natural types can be raised");
        if ((r.class_flags & mf_acidic) && !(r.resist_flags & mr_res_acid)) out_.add(&r, "acidic body harmed by acid");
        // This holds in both directions: item use 1 without the eating flag is a fault, and so is
        // the flag with another item use.
        if ((r.item_use == 1) != ((r.class_flags & mf_eats_items) != 0)) out_.add(&r, "item use 1 and eating items differ");
        if (r.item_use == 1 && r.glyph != 'J') out_.add(&r, "only jellies and oozes eat items");
        const bool digit_demon = (r.glyph >= '1' && r.glyph <= '5') || r.glyph == '&';
        // One direction only: a demonic type may have another glyph, but a type shown as '1' to
        // '5' or '&' must be demonic.
        if (digit_demon && r.holiness != MH_DEMONIC) out_.add(&r, "a demon glyph on a type that is not demonic");
        if (r.glyph == 'd' && (!(r.class_flags & mf_draconian) || r.genus != MONS_DRACONIAN))
            out_.add(&r, "a 'd' that is not a draconian");
        if (std::string("@CKNOTceo").find(r.glyph) != std::string::npos && r.intelligence < 2)
            out_.add(&r, "a humanoid of animal intelligence");
        // winged() goes by glyph, plus two glyphs where one type alone counts. Giving a record one
        // of these glyphs therefore also requires the flying flag.
        if (winged(r) && !(r.class_flags & mf_flies)) out_.add(&r, "a winged shape that does not fly");
        if ((r.class_flags & mf_unique) && r.weight != 0) out_.add(&r, "a unique leaves a corpse");
    }

    // The glyphs whose body shape has wings whatever the flags.
    static bool winged(const monster_type_record& r) {
        return std::string("AHbky").find(r.glyph) != std::string::npos || (r.glyph == 'Q' && r.type == 42) ||
               (r.glyph == 'g' && r.type == 247);
    }

    void strength(const monster_type_record& r) {
        if (r.type == MONS_PROGRAM_BUG)
            return;
        // The limits grow with hit dice. At 4 hit dice the attacks may add up to 5 x 4 + 15 = 35
        // damage and armour may reach 3 x 4 + 10 = 22.
        const int hd = r.hit_dice[0];
        if (damage(r) > 5 * hd + 15) out_.add(&r, "attacks too strong for its hit dice");
        if (r.armour_class > 3 * hd + 10) out_.add(&r, "armour too strong for its hit dice");
        // Casters and types without a first attack are exempt. For the rest, damage must be at
        // least a third of the hit dice: with 12 hit dice, 4 passes (12 is not below 12) and 3 is
        // reported.
        if (!(r.class_flags & mf_spellcaster) && r.attacks[0].type != 0 && damage(r) * 3 < hd)
            out_.add(&r, "attacks too weak for its hit dice");
        // Statues, eyes and the spore act by abilities of their own.
        if (r.attacks[0].type == 0 && !(r.class_flags & mf_spellcaster) && r.speed != 0 && r.holiness != MH_PLANT &&
            (r.type < 436 || r.type > 438) && r.type != 59 && r.type != 65 && r.type != 32)
            out_.add(&r, "neither attacks nor spells");
    }

    void casting(const monster_type_record& r) {
        const bool caster = r.class_flags & mf_spellcaster;
        if ((r.class_flags & (mf_actual_spells | mf_priest)) && !caster) out_.add(&r, "spells flagged but no caster");
        if (!caster && r.spell_set != MST_NO_SPELLS) out_.add(&r, "a spell set without casting");
        // Types whose set is picked by rule, and users of the ghost set, stop here, because their
        // record cannot be matched with a filled row of the table.
        if (!caster || in(chosen_sets, r.type) || r.spell_set == MST_GHOST)
            return;
        const monster_spell_set* row = set_row(r.spell_set);
        // A missing row and a row of nothing but empty slots give the same fault. The null test
        // has to come first, since the second part reads the row.
        if (!row || std::all_of(std::begin(row->spells), std::end(row->spells), [](int s) { return s == SPELL_NO_SPELL; }))
            out_.add(&r, "a caster without spells");
    }

    // Returns the first row with the number, or null. Repeated numbers are left to spell_sets() to
    // report.
    const monster_spell_set* set_row(int number) const {
        for (const monster_spell_set& row : t_.sets)
            if (row.number == number)
                return &row;
        return nullptr;
    }

    void counts() {
        int x20000 = 0, x4000000 = 0, odd_speed_extra = 0;
        for (const monster_type_record& r : t_.records) {
            // Each comparison adds 0 or 1, so these are numbers of records carrying the flag, not
            // sums of flag values.
            x20000 += (r.class_flags & mf_0x20000) != 0;
            x4000000 += (r.class_flags & mf_0x4000000) != 0;
            odd_speed_extra += r.speed_extra != 7;
            if ((r.class_flags & mf_0x4000) && r.type != 394) out_.add(&r, "flag 0x4000 belongs to the hell-hog alone");
            // Comparing two truth values with != finds both kinds of mismatch: flagged but not
            // listed, and listed but not flagged.
            if (((r.class_flags & mf_inanimate) != 0) != in(inanimate, r.type)) out_.add(&r, "inanimate differs");
            if ((r.speed == 0) != in(inanimate, r.type)) out_.add(&r, "speed 0 is for the inanimate alone");
            if (((r.class_flags & mf_invisible) != 0) != in(naturally_invisible, r.type))
                out_.add(&r, "natural invisibility differs");
            if (((r.class_flags & mf_unique) != 0) != in(uniques, r.type)) out_.add(&r, "unique flag differs");
        }
        // Fixed totals notice a flag lost or gained on a type that no list names. Adding a record
        // with one of these flags, or with a speed_extra other than 7, means changing the number
        // here and in the message.
        if (x20000 != 115) out_.add(nullptr, "flag 0x20000 on " + std::to_string(x20000) + " types, not 115");
        if (x4000000 != 24) out_.add(nullptr, "flag 0x4000000 on " + std::to_string(x4000000) + " types, not 24");
        if (odd_speed_extra != 28) out_.add(nullptr, std::to_string(odd_speed_extra) + " types with speed_extra not 7");
        // The loop above only forbids the flag on other types. This line demands it on 394 itself.
        if (!has(394, mf_0x4000)) out_.add(get(394), "the hell-hog lacks flag 0x4000");
    }

    void lists() {
        for (int type : female_uniques)
            if (!has(type, mf_unique)) out_.add(get(type), "a female unique without the unique flag");
        for (const upgrade& u : upgrades) upgrade_step(u);
        if (get(88) && get(88)->shout != 20) out_.add(get(88), "the beast's shout is not random");
        predicate_lists();
        kinds_by_number();
        demons();
        flavours();
        bands();
        equipment();
    }

    // The type lists of the predicates over types.
    void predicate_lists() {
        for (int type : insubstantial) {
            const monster_type_record* r = get(type);
            // Both conditions are needed: a weight would leave a corpse, and a natural type counts
            // as flesh even when its weight is 0.
            if (r && (r->weight != 0 || r->holiness == MH_NATURAL)) out_.add(r, "insubstantial but of flesh");
        }
        for (int type : made_of_ice) {
            const monster_type_record* r = get(type);
            if (r && (!(r->resist_flags & mr_res_cold) || !(r->resist_flags & mr_vul_fire)))
                out_.add(r, "ice that resists no cold or fears no fire");
        }
        for (int type : two_weapon)
            if (get(type) && get(type)->item_use < 3) out_.add(get(type), "two weapons but no item use");
        for (int type : small_zombie_kinds) zombie_kind(type, false);
        for (int type : large_zombie_kinds) zombie_kind(type, true);
        // Type 367 is checked as a large raised body without being in large_zombie_kinds.
        zombie_kind(367, true);
    }

    // Hides, mimics, statues and lava dwellers, named by type number.
    void kinds_by_number() {
        for (int type : hides)
            if (get(type) && (get(type)->weight == 0 || get(type)->holiness != MH_NATURAL))
                out_.add(get(type), "a hide from a type without a corpse");
        for (int type = 389; type <= 393; ++type) mimic(type);
        // The reverse of mimic(): that one requires species 389 of types 389 to 393, and this one
        // forbids it to all others.
        for (const monster_type_record& r : t_.records)
            if (r.species == 389 && (r.type < 389 || r.type > 393)) out_.add(&r, "a mimic species outside the mimics");
        for (int type = 436; type <= 438; ++type) {
            const monster_type_record* r = get(type);
            // A statue must be nonliving, have a magic resistance of exactly 5000 and have an
            // empty first attack slot.
            if (r && (r->holiness != MH_NONLIVING || r->magic_resistance != 5000 || r->attacks[0].type != 0))
                out_.add(r, "a statue that lives, resists magic partly or strikes");
        }
        for (int type = 420; type <= 423; ++type)
            if (get(type) && !(get(type)->resist_flags & mr_res_fire_strong))
                out_.add(get(type), "a lava dweller that burns");
    }

    void upgrade_step(const upgrade& u) {
        const monster_type_record* from = get(u.from);
        const monster_type_record* to = get(u.to);
        if (!from || !to) {
            // Names whichever record exists. With neither, the fault has no type in front.
            out_.add(from ? from : to, "an upgrade without both records");
            return;
        }
        const bool exact = u.hit_dice == 0 || to->hit_dice[0] == u.hit_dice;
        // For {14, 52, 4} type 52 needs exactly 4 hit dice and type 14 fewer than 4. A target
        // above 27 is reported even when it exceeds its source.
        if (!exact || to->hit_dice[0] <= from->hit_dice[0] || to->hit_dice[0] > 27)
            out_.add(to, "an upgrade target a levelling " + std::string(from->name) + " never reaches");
        // Equal damage passes; only a drop in the summed attacks is a fault.
        if (damage(*to) < damage(*from)) out_.add(to, "an upgrade that hits softer");
    }

    void zombie_kind(int type, bool large) {
        const monster_type_record* r = get(type);
        if (!r) return;
        // A raised body must not be raisable again, hence zombie_size 0, and must not leave a
        // corpse of its own.
        if (r->holiness != MH_UNDEAD || r->weight != 0 || r->zombie_size != 0 || r->intelligence != 0 || r->item_use != 0)
            out_.add(r, "a raised body that is not a mindless corpseless undead");
        if ((r->size >= 4) != large) out_.add(r, "a raised body of the wrong size");
    }

    void mimic(int type) {
        const monster_type_record* r = get(type);
        if (r && (r->species != 389 || r->holiness != MH_NONLIVING || r->weight != 0 || !(r->class_flags & mf_boneless)))
            out_.add(r, "a mimic that is not a boneless nonliving of the mimic species");
    }

    // Glyphs are compared as characters, where '1' is the highest rank. Lesser demons need '5' and
    // at most 6 hit dice, common ones '2' to '5' with no limit on hit dice, greater ones '1' and
    // at least 10.
    void demons() {
        for (int type : lesser_demons)
            if (get(type) && (get(type)->glyph != '5' || get(type)->hit_dice[0] > 6))
                out_.add(get(type), "a lesser demon not of rank 5 or above 6 hit dice");
        for (int type : common_demons)
            if (get(type) && (get(type)->glyph < '2' || get(type)->glyph > '5'))
                out_.add(get(type), "a common demon outside ranks 2-5");
        for (int type : greater_demons)
            if (get(type) && (get(type)->glyph != '1' || get(type)->hit_dice[0] < 10))
                out_.add(get(type), "a greater demon not of rank 1 or below 10 hit dice");
    }

    void flavours() {
        for (const auto& carriers : flavour_carriers)
            for (int type : carriers.second) {
                const int flavour = carriers.first;
                const monster_type_record* r = get(type);
                // One used slot with the flavour is enough. A flavour left in a slot of type 0
                // does not count.
                if (r && std::none_of(std::begin(r->attacks), std::end(r->attacks), [&](const monster_attack_record& a) {
                        return a.type != 0 && a.flavour == flavour;
                    }))
                    out_.add(r, "lacks its attack flavour " + std::to_string(flavour));
            }
    }

    void bands() {
        // Unlike most lists, a missing record is a fault here, for leaders and followers alike.
        // Followers have no exception for uniques.
        for (int type : band_leaders)
            if (!get(type) || ((get(type)->class_flags & mf_unique) && !in(bands_led_by_uniques, type)))
                out_.add(get(type), "a band leader without a record, or an unexpected unique");
        for (int type : band_members)
            if (!get(type) || (get(type)->class_flags & mf_unique))
                out_.add(get(type), "a band follower without a record, or unique");
    }

    void equipment() {
        for (int type : equipped)
            if (get(type) && get(type)->item_use < 3) out_.add(get(type), "equipped when placed but uses no items");
        // Walks the records rather than a list, so a type newly flagged as archer is reported
        // until get_launchers names it.
        for (const monster_type_record& r : t_.records)
            if ((r.class_flags & mf_archer) && !in(get_launchers, r.type)) out_.add(&r, "an archer without a launcher");
        // The loop above passes if no record is flagged at all; this demands the flag on type 331.
        if (!has(331, mf_archer)) out_.add(get(331), "the master archer is no archer");
        for (int type : net_and_javelin_throwers)
            if (get(type) && get(type)->size <= 2) out_.add(get(type), "given nets or javelins too small to throw them");
    }

    void spell_sets() {
        std::set<int> numbers;
        std::set<int> cast;
        for (const monster_spell_set& row : t_.sets) {
            // The ghost set must not be a row, because casting() lets its users through without
            // looking one up.
            if (!numbers.insert(row.number).second || row.number == MST_GHOST)
                out_.add(nullptr, "set " + std::to_string(row.number) + " twice, or the ghost set as a row");
            for (int spell : row.spells) {
                if (spell != SPELL_NO_SPELL && !in(monster_castable, spell))
                    out_.add(nullptr, "set " + std::to_string(row.number) + " holds spell " + std::to_string(spell) +
                                          ", which does nothing when a monster casts it");
                // Gathered over all sets, used or not, for the kill value check after the loop. A
                // spell already reported as useless to monsters is gathered too.
                cast.insert(spell);
            }
            // A set counts as used only if a record with the spellcaster flag names it; the same
            // number on a non-caster does not help.
            const bool used = in(sets_chosen_by_rule, row.number) ||
                              std::any_of(t_.records.begin(), t_.records.end(), [&](const monster_type_record& r) {
                                  return (r.class_flags & mf_spellcaster) && r.spell_set == row.number;
                              });
            if (!used) out_.add(nullptr, "set " + std::to_string(row.number) + " belongs to no caster");
        }
        if (t_.sets.size() != NUM_MONSTER_SPELL_SETS) out_.add(nullptr, "not 95 spell sets");
        // A spell dropped from its last set shows up here, as its entry among the kill values
        // could then never apply.
        for (int spell : kill_value_spells)
            if (!cast.count(spell))
                out_.add(nullptr, "spell " + std::to_string(spell) + " raises kill values but no monster casts it");
        for (int type : own_announcement)
            if (!has(type, mf_spellcaster)) out_.add(get(type), "announces its casting but casts nothing");
    }

    tables t_;
    // Points into the storage behind t_.records, so those records must not be moved or freed while
    // the checker lives.
    std::map<int, const monster_type_record*> by_type_;
    fault_list out_;
};

}  // namespace detail

// Every broken rule, one line each naming the type; empty when the tables keep them all.
inline std::vector<std::string> faults(tables t) { return detail::checker(t).run(); }

}  // namespace monster_content
