/*
 * Stores the pack, the quiver slot, the item appearances and identification, and the artefact and
 * book records, and restores them in the same order. The pack and the appearances live in you;
 * identification comes from get_item_id_table on the way out and goes through set_kind_id_state on
 * the way in. Sizes precede the tables, and a stored size smaller than the table is accepted.
 */
#include "save/game/player_items_tag.h"

#include "core/text_helpers.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "world/player.h"
#include "save/game/item_monster_records.h"

namespace {

constexpr int appearance_rows = 5;
constexpr int appearance_kinds = 50;

// The item's cell, link and pack letter are not written, as read_pack_item sets them without the
// chunk. Empty slots are written like any other, which keeps the slot numbers right.
void write_pack_item(tag_cursor& th, const item_record& item) {
    marshall_byte(th, item.item_class);
    marshall_byte(th, item.kind);
    marshall_short(th, item.plus);
    marshall_long(th, item.special);
    marshall_byte(th, item.colour);
    marshall_long(th, static_cast<int>(item.flags));
    marshall_short(th, item.quantity);
    marshall_short(th, item.plus2);
    marshall_short(th, item.origin_place);
    marshall_short(th, item.origin_source);
    marshall_string(th, item.inscription, saved_inscription_length);
}

void read_pack_item(tag_cursor& th, item_record& item, int slot) {
    item.item_class = static_cast<item_class_type>(checked_item_class(unmarshall_byte(th) & 0xFF));
    item.kind = static_cast<unsigned char>(unmarshall_byte(th));
    item.plus = static_cast<short>(unmarshall_short(th));
    item.special = unmarshall_long(th);
    item.colour = static_cast<unsigned char>(unmarshall_byte(th));
    // Undoes the cast to int made when writing: flags with the top bit set travel as a negative
    // number and regain the same bits here.
    item.flags = static_cast<unsigned>(unmarshall_long(th));
    item.quantity = static_cast<short>(unmarshall_short(th));
    item.plus2 = static_cast<short>(unmarshall_short(th));
    item.origin_place = static_cast<short>(unmarshall_short(th));
    item.origin_source = static_cast<short>(unmarshall_short(th));
    item.inscription = unmarshall_string(th, saved_inscription_length);
    // In the pack: no cell, its own slot as link, the slot's letter.
    item.x = item.y = -1;
    item.link = static_cast<short>(slot);
    item.pack_letter = index_to_letter(slot);
}

void write_item_knowledge(tag_cursor& th) {
    marshall_byte(th, appearance_rows);
    marshall_byte(th, appearance_kinds);
    for (int row = 0; row < appearance_rows; ++row)
        for (int kind = 0; kind < appearance_kinds; ++kind)
            marshall_byte(th, you.item_descriptions[row][kind]);
    const item_id_table_type& ids = get_item_id_table();
    marshall_byte(th, NUM_ID_ROWS);
    marshall_byte(th, NUM_ID_KINDS);
    for (int row = 0; row < NUM_ID_ROWS; ++row)
        for (int kind = 0; kind < NUM_ID_KINDS; ++kind)
            marshall_byte(th, ids[row][kind]);
}

void read_item_knowledge(tag_cursor& th) {
    const int rows = checked_table_count(unmarshall_byte(th), appearance_rows, "rows of item appearances");
    const int kinds = checked_table_count(unmarshall_byte(th), appearance_kinds, "kinds of item appearances");
    for (int row = 0; row < rows; ++row)
        for (int kind = 0; kind < kinds; ++kind)
            you.item_descriptions[row][kind] = static_cast<unsigned char>(unmarshall_byte(th));

    // Gives the item class for a row: row 0 is wands, row 3 potions. The order has to match the
    // rows of the identification table that write_item_knowledge stores.
    static constexpr int row_class[NUM_ID_ROWS] = {ICLASS_WAND, ICLASS_SCROLL, ICLASS_JEWELLERY, ICLASS_POTION};
    // The row count may exceed NUM_ID_ROWS, because surplus rows are dropped below, so it is not
    // checked against the table size.
    const int id_rows = checked_count(th, unmarshall_byte(th), 1, "rows of item identification");
    const int id_kinds = checked_count(th, unmarshall_byte(th), 1, "kinds of item identification");
    // Two counts can each pass alone and still ask for too much together: 100 rows of 100 kinds
    // are 10000 states.
    checked_count(th, id_rows * id_kinds, 1, "item identification states");
    for (int row = 0; row < id_rows; ++row)
        for (int kind = 0; kind < id_kinds; ++kind) {
            // Read before the row is tested, so that dropped rows still use up their bytes: two
            // surplus rows of 50 kinds are 100 bytes that would otherwise be taken for the
            // artefact records.
            const int state = unmarshall_byte(th);
            // Rows the game does not track are read and dropped.
            if (row < NUM_ID_ROWS)
                set_kind_id_state(row_class[row], kind, static_cast<item_id_state>(state));
        }
}

void write_artefacts_and_books(tag_cursor& th) {
    marshall_byte(th, NUM_UNIQUE_ITEMS);
    for (int i = 0; i < NUM_UNIQUE_ITEMS; ++i)
        marshall_byte(th, you.unique_item_status[i]);
    marshall_byte(th, NUM_BOOKS);
    for (int i = 0; i < NUM_BOOKS; ++i)
        marshall_byte(th, you.had_book[i] ? 1 : 0);
    marshall_short(th, NUM_UNRANDOM_ARTEFACTS);
    for (int i = 0; i < NUM_UNRANDOM_ARTEFACTS; ++i)
        marshall_bool(th, get_unrandart_created(i));
}

void read_artefacts_and_books(tag_cursor& th) {
    const int statuses = checked_table_count(unmarshall_byte(th), NUM_UNIQUE_ITEMS, "artefact states");
    for (int i = 0; i < statuses; ++i)
        you.unique_item_status[i] = unmarshall_byte(th);
    const int books = checked_table_count(unmarshall_byte(th), NUM_BOOKS, "kinds of book");
    for (int i = 0; i < books; ++i)
        you.had_book[i] = unmarshall_byte(th) != 0;
    const int unrandarts =
        checked_table_count(unmarshall_short(th), NUM_UNRANDOM_ARTEFACTS, "unrandom artefacts");
    // Runs over the whole table, so artefacts past the stored count are marked as not created. The
    // && keeps unmarshall_bool from being called for them: with a count of 3, index 3 is set to
    // false and nothing is read.
    for (int i = 0; i < NUM_UNRANDOM_ARTEFACTS; ++i)
        set_unrandart_created(i, i < unrandarts && unmarshall_bool(th));
}

}  // namespace

void tag_write_player_items(tag_cursor& th) {
    marshall_byte(th, ENDOFPACK);
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        write_pack_item(th, you.inventory[slot]);
    marshall_byte(th, you.quiver);
    write_item_knowledge(th);
    write_artefacts_and_books(th);
}

void tag_read_player_items(tag_cursor& th, int /*minor*/) {
    const int slots = checked_table_count(unmarshall_byte(th), ENDOFPACK, "pack slots");
    for (int slot = 0; slot < slots; ++slot)
        read_pack_item(th, you.inventory[slot], slot);
    // -1 is accepted beside the pack slots, so the byte has to come back signed.
    you.quiver = checked_index(unmarshall_byte(th), -1, ENDOFPACK - 1, "quiver slot");
    read_item_knowledge(th);
    read_artefacts_and_books(th);
}
