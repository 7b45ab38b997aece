/*
 * Writes items, monsters, ghosts and follower lists to bytes, often patches single bytes by
 * offset, and checks what the readers make of them. The offsets tie these tests to the stored
 * layout: a field added or widened before an offset moves it. Monster records are also read by the
 * global loading_minor_version, which has to be set to the version of the bytes before the reader
 * runs. Fields with values the game cannot use are refused with save_format_error, while a few
 * others are corrected quietly.
 */
#include "save/game/item_monster_records.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "core/saved_value_guard.h"
#include "magic/spell_table.h"
#include "monsters/monster_spell_sets.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "save/game/tagged_file.h"
#include "../../support/global_reset.h"
#include "../../support/item_builder.h"
#include "../../support/save_bytes.h"

namespace {

using item_monster_records = clean_globals;

// Besides returning the item, this checks that the reader consumed the record exactly. In a level
// file a byte too many or too few would shift every record after it.
item_record read_item(const save_bytes& bytes) {
    tag_cursor th = reading_cursor(bytes);
    item_record item;
    unmarshall_item(th, item);
    EXPECT_EQ(th.position, th.end);
    return item;
}

TEST_F(item_monster_records, an_item_keeps_its_fields_but_not_its_chain) {
    item_record item = make_item(ICLASS_WAND, 4, {IFLAG_CURSED, -3, 9, 200});
    // Too large for 16 bits, so it comes back whole only if the field is stored wider than that.
    item.special = -70000;
    item.quantity = 2;
    item.x = 40;
    item.y = 41;
    item.link = 12;
    item.pack_letter = 'q';
    item.origin_source = -5;
    // Longer than the record holds: 90 characters go in and 79 come back.
    item.inscription = std::string(90, 'z');
    current_level.item_grid.init(NO_ITEM);
    current_level.item_grid[40][41] = 33;
    const save_bytes bytes = written_bytes([&](tag_cursor& th) { marshall_item(th, item); });
    // The link, then the head of the item's cell.
    EXPECT_EQ(bytes[21], 0);
    // Both numbers are two bytes, high byte first, so 12 is stored as 0, 12 and the cell's head 33
    // as 0, 33.
    EXPECT_EQ(bytes[22], 12);
    EXPECT_EQ(bytes[23], 0);
    EXPECT_EQ(bytes[24], 33);

    const item_record back = read_item(bytes);
    EXPECT_EQ(back.item_class, ICLASS_WAND);
    EXPECT_EQ(back.plus, -3);
    EXPECT_EQ(back.special, -70000);
    EXPECT_EQ(back.colour, 200);
    EXPECT_EQ(back.flags, IFLAG_CURSED);
    // The stored 12 is read past but not used. Whoever loads items has to rebuild the chains from
    // their positions.
    EXPECT_EQ(back.link, NO_ITEM);
    EXPECT_EQ(back.pack_letter, 'q');
    EXPECT_EQ(back.origin_source, -5);
    EXPECT_EQ(back.inscription, std::string(79, 'z'));
}

TEST_F(item_monster_records, a_cap_comes_back_as_a_helmet) {
    // Only kind 34 is changed, to 10; kinds 10 and 11 show that its neighbours in meaning stay as
    // they are.
    for (int kind : {34, 10, 11}) {
        SCOPED_TRACE(kind);
        const item_record cap = make_item(ICLASS_ARMOUR, kind);
        const item_record back = read_item(written_bytes([&](tag_cursor& th) { marshall_item(th, cap); }));
        EXPECT_EQ(back.kind, kind == 34 ? 10 : kind);
    }
}

TEST_F(item_monster_records, experience_is_stored_from_minor_version_two) {
    monsters mon;
    mon.type = 20;
    mon.speed = 10;
    mon.experience = 999;
    const save_bytes bytes = written_bytes([&](tag_cursor& th) { marshall_monster(th, mon); });
    for (int minor : {1, 2}) {
        SCOPED_TRACE(minor);
        save_bytes stored = bytes;
        if (minor == 1)  // a file of minor version 1 has no experience long after the flags
            stored.erase(stored.begin() + 14, stored.begin() + 18);
        // The guard holds the version for this pass of the loop only, so the next row does not
        // inherit it.
        const saved_int_guard version(loading_minor_version, minor);
        tag_cursor th = reading_cursor(stored);
        monsters back;
        unmarshall_monster(th, back);
        // Reading to the exact end shows that the four bytes of experience are skipped in version
        // 1 and taken in version 2. A mistake here would shift the hit points, items and spells
        // that follow.
        EXPECT_EQ(th.position, th.end);
        EXPECT_EQ(back.type, 20);
        EXPECT_EQ(back.experience, minor == 1 ? 0u : 999u);
    }
}

TEST_F(item_monster_records, the_speed_check_tames_a_stored_energy_of_250) {
    monsters mon;
    mon.type = 20;
    mon.speed = 10;
    mon.energy = 250;
    const save_bytes bytes = written_bytes([&](tag_cursor& th) { marshall_monster(th, mon); });
    // The writer stores 250 unchanged, so the correction to 140 is the reader's work.
    EXPECT_EQ(bytes[4], 250);
    const saved_int_guard version(loading_minor_version, 2);
    tag_cursor th = reading_cursor(bytes);
    monsters back;
    unmarshall_monster(th, back);
    EXPECT_EQ(back.energy, 140);
}

TEST_F(item_monster_records, a_ghost_record_reads_as_many_values_as_it_states) {
    ghost_record ghost;
    ghost.name = std::string(20, 'g');
    for (int i = 0; i < NUM_GHOST_VALUES; ++i)
        ghost.values[i] = static_cast<short>(100 + i);
    save_bytes bytes = written_bytes([&](tag_cursor& th) { marshall_ghost(th, ghost); });
    EXPECT_EQ(bytes[22], 21);
    bytes[22] = 18;  // a stored count of 18: values 18 to 20 keep the new record's
    tag_cursor th = reading_cursor(bytes);
    // The bytes of values 18 to 20 are still in the buffer, but the reader stops at the stated
    // count, so 118 to 120 do not turn up below.
    const ghost_record back = unmarshall_ghost(th);
    // The name is cut from 20 characters to 19.
    EXPECT_EQ(back.name, std::string(19, 'g'));
    EXPECT_EQ(back.values[17], 117);
    EXPECT_EQ(back.values[18], 0);
    EXPECT_EQ(back.values[19], 0);
    EXPECT_EQ(back.values[20], 10);
}

TEST_F(item_monster_records, a_follower_list_keeps_monsters_items_and_ghosts) {
    // Two unlike followers: the first carries a ghost record, the second an item. If the optional
    // ghost were read for the wrong monster, everything after it would be out of step.
    monster_transit_list list(2);
    list.front().monster.type = MONS_PLAYER_GHOST;
    list.front().monster.speed = 12;
    ghost_record ghost;
    ghost.name = "Old Bones";
    list.front().monster.ghost.set(ghost);
    list.back().monster.type = 33;
    list.back().monster.speed = 10;
    list.back().items[MSLOT_WEAPON] = make_item(ICLASS_WEAPON, 5);
    const save_bytes bytes = written_bytes([&](tag_cursor& th) { marshall_follower_list(th, list); });
    const saved_int_guard version(loading_minor_version, 2);
    tag_cursor th = reading_cursor(bytes);
    const monster_transit_list back = unmarshall_follower_list(th);
    ASSERT_EQ(back.size(), 2u);
    ASSERT_TRUE(back.front().monster.ghost);
    EXPECT_EQ(back.front().monster.ghost->name, "Old Bones");
    EXPECT_EQ(back.back().monster.type, 33);
    EXPECT_EQ(back.back().items[MSLOT_WEAPON].kind, 5);
    // A slot that was never filled has to come back empty, not with the weapon of the slot beside
    // it.
    EXPECT_EQ(back.back().items[MSLOT_ALT_WEAPON].item_class, ICLASS_NONE);
}

TEST_F(item_monster_records, impossible_monster_fields_are_refused) {
    struct row {
        const char* what;
        std::size_t offset;
        save_bytes value;
    };
    monsters mon;
    mon.type = 20;
    const save_bytes bytes = written_bytes([&](tag_cursor& th) { marshall_monster(th, mon); });
    // After 10 bytes, flags, experience and an enchantment count of 0: type at 20, then
    // hit points, maximum, number, colour and the nine item slots from 30.
    for (const row& r : {row{"type", 20, {0x01, 0xB7}}, row{"item index", 30, {0x01, 0xF4}}}) {
        SCOPED_TRACE(r.what);
        save_bytes bad = bytes;
        // Overwrites two bytes in place, so the length and all other fields stay good and only the
        // patched field can be the cause of the refusal.
        std::copy(r.value.begin(), r.value.end(), bad.begin() + static_cast<long>(r.offset));
        const saved_int_guard version(loading_minor_version, 2);
        tag_cursor th = reading_cursor(bad);
        monsters back;
        EXPECT_THROW(unmarshall_monster(th, back), save_format_error);
    }
}

}  // namespace

namespace {

// A monster of the type with the number and one spell, written and read back.
bool monster_reads_back(int type, int number, int spell) {
    // Speed is set because the reader checks speed and energy too; the number and the spell are
    // what the caller varies.
    monsters mon;
    mon.type = type;
    mon.speed = 10;
    mon.number = number;
    mon.spells[2] = spell;
    const save_bytes bytes = written_bytes([&](tag_cursor& th) { marshall_monster(th, mon); });
    const saved_int_guard version(loading_minor_version, 2);
    tag_cursor th = reading_cursor(bytes);
    monsters back;
    try {
        unmarshall_monster(th, back);
    } catch (const save_format_error&) {
        // Only save_format_error counts as a refusal; another exception would pass through and
        // fail the test.
        return false;
    }
    // Accepted values must also come back unchanged, so a reader that clamped a number instead of
    // refusing it would fail here.
    EXPECT_EQ(back.number, number);
    EXPECT_EQ(back.spells[2], spell);
    return true;
}

// The number is heads, a base type or a colour by the type, and every rule that reads it
// trusts it: a hydra strikes once a head.
TEST_F(item_monster_records, a_number_its_type_cannot_have_or_a_spell_without_a_record_is_refused) {
    // Hydras may have 1 to 20 heads, so the rows stand on both sides of each limit. For zombies,
    // skeletons and simulacra the number is a monster type, which rules out -1 and
    // NUM_MONSTER_TYPES itself. Draconians with a calling need a draconian colour, so a goblin,
    // though a real type, is refused. The last rows keep the number good and vary the spell.
    struct row {
        const char* what;
        int type;
        int number;
        int spell;
        bool read;
    };
    const row rows[] = {
        {"a hydra of 1 head", MONS_HYDRA, 1, SPELL_NO_SPELL, true},
        {"a hydra of 20 heads", MONS_HYDRA, 20, SPELL_NO_SPELL, true},
        {"a hydra of 21 heads", MONS_HYDRA, 21, SPELL_NO_SPELL, false},
        {"a hydra of no heads", MONS_HYDRA, 0, SPELL_NO_SPELL, false},
        {"a hydra of 32767 heads", MONS_HYDRA, 32767, SPELL_NO_SPELL, false},
        {"a zombie of a goblin", MONS_SMALL_ZOMBIE, MONS_GOBLIN, SPELL_NO_SPELL, true},
        {"a simulacrum of type -1", MONS_LARGE_SIMULACRUM, -1, SPELL_NO_SPELL, false},
        {"a skeleton of no monster type", MONS_SMALL_SKELETON, NUM_MONSTER_TYPES, SPELL_NO_SPELL, false},
        {"a black draconian caller", MONS_DRACONIAN_CALLER, MONS_BLACK_DRACONIAN, SPELL_NO_SPELL, true},
        {"a pale draconian knight", MONS_DRACONIAN_KNIGHT, MONS_PALE_DRACONIAN, SPELL_NO_SPELL, true},
        {"a draconian scorcher of a goblin's colour", MONS_DRACONIAN_SCORCHER, MONS_GOBLIN, SPELL_NO_SPELL, false},
        {"a manticore's spikes", MONS_MANTICORE, 16, SPELL_NO_SPELL, true},
        {"a caster's spell set in its number", MONS_ORC_WIZARD, 2, SPELL_MAGIC_DART, true},
        {"a spell without a record", MONS_ORC_WIZARD, 2, 249, false},
        {"a negative spell", MONS_ORC_WIZARD, 2, -2, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(monster_reads_back(r.type, r.number, r.spell), r.read);
    }
}

// What the game gives its monsters always reads back.
TEST_F(item_monster_records, every_spell_of_the_monster_spell_sets_has_a_record) {
    // The reader refuses a spell without a record, so a set naming one would give its monsters a
    // save that cannot be loaded. Only the empty entry SPELL_NO_SPELL is exempt.
    for (const monster_spell_set& set : monster_spell_sets)
        for (const int spell : set.spells) {
            SCOPED_TRACE(set.number);
            EXPECT_TRUE(spell == SPELL_NO_SPELL || get_spell_def(spell)) << spell;
        }
}

}  // namespace
