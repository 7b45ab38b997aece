/*
 * Runs the monster tables through the rules in monster_content, then proves that those rules
 * notice damage. The first test expects faults() to return nothing for the game's own tables. The
 * second breaks a fresh table_copy for each case, hands it to the same faults() through view(),
 * and searches the returned lines for the expected words. The last two tests walk monster_records
 * directly, one for where fliers can stand and one for the shape of the printed row.
 */
#include "monster_content_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>

#include "monsters/monster_habitat.h"

namespace {

// A copy of the game's tables that a test may break.
struct table_copy {
    std::vector<monster_type_record> records{monster_records.begin(), monster_records.end()};
    std::vector<monster_spell_set> sets{std::begin(monster_spell_sets), std::end(monster_spell_sets)};

    // Searches by the type field, since a type number is not taken to be a position in the vector.
    // The result refers into this copy, so writing through it changes what view() passes on.
    monster_type_record& type(int t) {
        for (monster_type_record& r : records)
            if (r.type == t)
                return r;
        // A case that names a missing type stops the test here instead of damaging some other
        // record.
        throw std::runtime_error("no record");
    }
    monster_content::tables view() const { return {records, sets}; }
};

// Every line ends in a newline, the last one too; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace

TEST(monster_content, the_game_tables_keep_every_rule) {
    const std::vector<std::string> faults = monster_content::faults(monster_content::game_tables());
    if (faults.empty())
        return;
    std::string rows;
    // Adds the full row of each record that has a fault. A fault belongs to a record when it
    // starts with the type number and a space; the space keeps type 5 from claiming "52 orc
    // warrior". Faults that start otherwise, such as "set 87 belongs to no caster", get no row but
    // still appear in the joined list.
    for (const monster_type_record& r : monster_records)
        for (const std::string& fault : faults)
            if (fault.rfind(std::to_string(r.type) + " ", 0) == 0) {
                rows += monster_content::readable_row(r) + "\n";
                // One row is enough for a record with several faults.
                break;
            }
    ADD_FAILURE() << joined(faults) << "\n" << monster_content::readable_header << "\n" << rows;
}

TEST(monster_content, a_broken_record_or_set_is_caught) {
    struct breakage {
        const char* what;
        std::function<void(table_copy&)> apply;
        // Part of a fault line, not the whole of it; a leading type number and name tie it to one
        // record.
        const char* fault;
    };
    // type() takes a type number, while sets[20] is a position in the set list. Flag edits mostly
    // flip one bit and keep the rest, but the lava fish has all its resist flags replaced. Where
    // the type number itself is changed, the fault carries the new number with the old name:
    // record 382 becomes 19 and is reported as "19 quokka".
    const breakage cases[] = {
        {"orc warrior made weaker than the orc it grows from", [](table_copy& c) { c.type(52).hit_dice[0] = 1; },
         "52 orc warrior: an upgrade target"},
        {"deep elf summoner off the mage's upgrade level", [](table_copy& c) { c.type(267).hit_dice[0] = 7; },
         "267 deep elf summoner: an upgrade target"},
        {"an undead that leaves a corpse", [](table_copy& c) { c.type(48).weight = 500; },
         "48 wraith: only natural types leave a corpse"},
        {"a caster without a spell set", [](table_copy& c) { c.type(47).spell_set = MST_NO_SPELLS; },
         "47 vampire: a caster without spells"},
        {"a spell set for a type that cannot cast", [](table_copy& c) { c.type(9).spell_set = 62; },
         "9 jackal: a spell set without casting"},
        {"a spell a monster cannot use", [](table_copy& c) { c.sets[20].spells[0] = 42; }, "which does nothing"},
        {"an unused spell set", [](table_copy& c) { c.type(84).spell_set = 86; }, "set 87 belongs to no caster"},
        {"a big body raised as a small zombie", [](table_copy& c) { c.type(50).zombie_size = 1; },
         "50 yak: small zombie from a body above man size"},
        {"a unique flag lost", [](table_copy& c) { c.type(299).class_flags &= ~mf_unique; }, "299 Maud: unique flag differs"},
        {"a flag count off", [](table_copy& c) { c.type(14).class_flags &= ~mf_0x20000; }, "not 115"},
        {"an insubstantial type given flesh", [](table_copy& c) { c.type(140).holiness = MH_NATURAL; },
         "140 insubstantial wisp: insubstantial but of flesh"},
        {"ice that fears no fire", [](table_copy& c) { c.type(34).resist_flags &= ~mr_vul_fire; }, "34 ice beast: ice"},
        {"a two-weapon type that uses no items", [](table_copy& c) { c.type(4).item_use = 2; },
         "4 ettin: two weapons but no item use"},
        {"a hide from a corpseless type", [](table_copy& c) { c.type(155).weight = 0; }, "155 sheep: a hide"},
        {"an equipped type that uses no items", [](table_copy& c) { c.type(133).item_use = 0; },
         "133 yaktaur: equipped when placed"},
        {"an archer without a launcher", [](table_copy& c) { c.type(45).class_flags |= mf_archer; },
         "45 troll: an archer without a launcher"},
        {"a band follower made unique", [](table_copy& c) { c.type(9).class_flags |= mf_unique; },
         "9 jackal: a band follower"},
        {"a winged shape that walks", [](table_copy& c) { c.type(104).class_flags &= ~mf_flies; },
         "104 hippogriff: a winged shape"},
        {"a greater demon ranked low", [](table_copy& c) { c.type(233).glyph = '3'; }, "233 Balrug: a greater demon"},
        {"a shout kind out of range", [](table_copy& c) { c.type(7).shout = 19; }, "7 hound: shout kind"},
        {"attacks far beyond the hit dice", [](table_copy& c) { c.type(17).attacks[0].damage = 60; },
         "17 rat: attacks too strong"},
        {"a breather that casts nothing", [](table_copy& c) { c.type(101).class_flags &= ~mf_spellcaster; },
         "101 steam dragon: announces its casting"},
        {"a type without a record described", [](table_copy& c) { c.type(382).type = 19; }, "19 quokka: this type has no record"},
        {"a mimic species outside the mimics", [](table_copy& c) { c.type(382).species = 389; },
         "382 quokka: a mimic species"},
        {"a raised body that thinks", [](table_copy& c) { c.type(51).intelligence = 2; }, "51 large zombie: a raised body"},
        {"a wasp without its paralysing sting", [](table_copy& c) { c.type(24).attacks[0].flavour = 0; },
         "24 yellow wasp: lacks its attack flavour 14"},
        {"a stationary animal", [](table_copy& c) { c.type(50).speed = 0; }, "50 yak: speed 0"},
        {"a lava dweller that burns", [](table_copy& c) { c.type(421).resist_flags = mr_res_fire; },
         "421 lava fish: a lava dweller"},
        {"a net thrower too small to throw", [](table_copy& c) { c.type(115).size = 2; },
         "115 gnoll: given nets or javelins"},
        {"a jelly that eats nothing", [](table_copy& c) { c.type(35).class_flags &= ~mf_eats_items; },
         "35 jelly: item use 1"},
    };
    // An undamaged copy must be free of faults, or a case below could match a fault that was there
    // before its breakage. The temporary copy lives until the whole expression ends, so its tables
    // outlast the call.
    EXPECT_TRUE(monster_content::faults(table_copy().view()).empty());
    for (const breakage& b : cases) {
        SCOPED_TRACE(b.what);
        // A new copy for each case keeps one breakage from adding to the next.
        table_copy copy;
        b.apply(copy);
        const std::vector<std::string> faults = monster_content::faults(copy.view());
        // One matching line is enough, as a single change may upset several rules and bring other
        // faults with it.
        const bool found = std::any_of(faults.begin(), faults.end(),
                                       [&](const std::string& f) { return f.find(b.fault) != std::string::npos; });
        EXPECT_TRUE(found) << joined(faults);
    }
}

TEST(monster_content, fliers_cross_deep_water_and_lava) {
    constexpr int deep_water = 62;
    constexpr int lava = 61;
    for (const monster_type_record& r : monster_records) {
        // Only fliers are tested; nothing is claimed here about types that lack the flag.
        if (r.type == MONS_PROGRAM_BUG || !(r.class_flags & mf_flies))
            continue;
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(monster_type_can_stand_on(r.type, deep_water, -1, false));
        EXPECT_TRUE(monster_type_can_stand_on(r.type, lava, -1, false));
    }
}

// QUARN_MONSTER_TABLE=1 prints the whole table for review.
TEST(monster_content, every_record_reads_as_one_row) {
    // Only the presence of the variable counts, so a value of 0 prints the table too.
    const bool print = std::getenv("QUARN_MONSTER_TABLE") != nullptr;
    if (print)
        std::cout << monster_content::readable_header << "\n";
    for (const monster_type_record& r : monster_records) {
        const std::string row = monster_content::readable_row(r);
        // A bar inside a name, or a column added or dropped, changes this count. The header is not
        // counted, so it has to be kept in step by hand.
        EXPECT_EQ(std::count(row.begin(), row.end(), '|'), 24) << row;
        // The name must appear whole, so a row that cuts a long name short fails.
        EXPECT_NE(row.find(r.name), std::string::npos) << row;
        if (print)
            std::cout << row << "\n";
    }
}
