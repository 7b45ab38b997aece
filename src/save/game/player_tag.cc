/*
 * Stores the player record in five sections and restores it, each section having a writer and a
 * reader that must name the same fields in the same order and width. Nothing in the chunk marks
 * where a field or section begins, so a change on one side alone shifts everything after it.
 * Values go straight into you as they are read, with range checks on those that must lie in a
 * table. The number of known spells is not stored but counted again while reading.
 */
#include "save/game/player_tag.h"

#include <cstring>
#include <ctime>
#include <type_traits>

#include "world/level_state.h"
#include "core/string_util.h"
#include "core/text_helpers.h"
#include "magic/spell_table.h"
#include "ui/message.h"
#include "world/player.h"
#include "player/play_clock.h"
#include "player/skills.h"
#include "names/species.h"
#include "names/god_names.h"
#include "save/level_files.h"
#include "save/save_date.h"

namespace {

// A row of the table, or 100, which stands for none chosen yet.
int checked_row_or_none(int value, int rows, const char* what) {
    // With 30 rows, 0 to 29 and 100 pass, while 30 raises save_format_error.
    return value == 100 ? value : checked_index(value, 0, rows - 1, what);
}

// A limit for reading alone; write_identity_and_place passes none for this string.
constexpr int max_level_type_name = 1000;
constexpr int max_start_time_text = 20;

// A count byte, then one byte per entry.
template <typename Table>
void write_byte_table(tag_cursor& th, const Table& table, int size) {
    marshall_byte(th, size);
    for (int i = 0; i < size; ++i)
        marshall_byte(th, table[i]);
}

// The check keeps count to size, which is never above the table's own: the loop's second
// bound says so where the compiler cannot see into the check.
template <typename Table>
int read_byte_table(tag_cursor& th, Table& table, int size, const char* what) {
    const int count = checked_table_count(unmarshall_byte(th), size, what);
    // The cast takes the element type from the table, so one byte can give different values: -1
    // stays -1 in a signed entry and becomes 255 in an unsigned char.
    for (int i = 0; i < count && i < table.size(); ++i)
        table[i] = static_cast<std::remove_reference_t<decltype(table[i])>>(unmarshall_byte(th));
    // Callers use the count to check just the entries that were read, or to bound a second table
    // of the same length.
    return count;
}

// Same layout as write_byte_table, with marshall_long for the entries; the count itself is still a
// byte.
template <typename Table>
void write_long_table(tag_cursor& th, const Table& table, int size) {
    marshall_byte(th, size);
    for (int i = 0; i < size; ++i)
        marshall_long(th, static_cast<int>(table[i]));
}

template <typename Table>
void read_long_table(tag_cursor& th, Table& table, int size, const char* what) {
    const int count = checked_table_count(unmarshall_byte(th), size, what);
    for (int i = 0; i < count; ++i)
        table[i] = static_cast<std::remove_reference_t<decltype(table[i])>>(unmarshall_long(th));
}

void write_identity_and_place(tag_cursor& th) {
    marshall_string(th, you.name_text(),
                    PLAYER_NAME_SIZE);
    marshall_byte(th, you.religion);
    marshall_byte(th, you.piety);
    marshall_byte(th, you.rotting);
    marshall_byte(th, you.glyph);
    marshall_byte(th, you.glyph_colour);
    marshall_byte(th, you.pet_target);
    marshall_byte(th, you.max_level);
    marshall_byte(th, you.branch);
    marshall_byte(th, you.orb_status);
    marshall_byte(th, you.depth);
    marshall_byte(th, you.undead_state);
    marshall_byte(th, you.special_wield);
    marshall_byte(th, you.berserk_penalty);
    marshall_byte(th, you.level_type);
    marshall_string(th, you.level_type_name);
    marshall_byte(th, you.synch_time);
    marshall_byte(th, you.disease);
    marshall_byte(th, you.species);
}

void read_identity_and_place(tag_cursor& th) {
    unmarshall_string_to_buffer(th, you.player_name, PLAYER_NAME_SIZE);
    you.religion = checked_index(unmarshall_byte(th), 0, NUM_GODS - 1, "god");
    // The cast brings values above 127 back: a byte read as -56 is a piety of 200.
    you.piety = static_cast<unsigned char>(unmarshall_byte(th));
    you.rotting = unmarshall_byte(th);
    you.glyph = unmarshall_byte(th);
    you.glyph_colour = unmarshall_byte(th);
    you.pet_target = static_cast<unsigned char>(unmarshall_byte(th));
    you.max_level = static_cast<signed char>(unmarshall_byte(th));
    // Branch, depth and level type together place the player, and save_game hands them to
    // stage_level_save, so each is held to its range here.
    you.branch = checked_index(unmarshall_byte(th), 0, NUM_BRANCHES - 1, "branch");
    you.orb_status = unmarshall_byte(th);
    you.depth = checked_index(unmarshall_byte(th), 0, MAX_LEVEL_DEPTH - 1, "depth");
    you.undead_state = unmarshall_byte(th);
    you.special_wield = static_cast<unsigned char>(unmarshall_byte(th));
    you.berserk_penalty = unmarshall_byte(th);
    you.level_type = checked_index(unmarshall_byte(th), LEVEL_DUNGEON, LEVEL_PORTAL_VAULT, "level type");
    you.level_type_name = unmarshall_string(th, max_level_type_name);
    you.synch_time = static_cast<unsigned char>(unmarshall_byte(th));
    you.disease = static_cast<unsigned char>(unmarshall_byte(th));
    you.species = checked_row_or_none(unmarshall_byte(th), NUM_SPECIES, "species");
}

void write_body_and_stats(tag_cursor& th) {
    marshall_short(th, you.hp);
    marshall_short(th, you.nutrition);
    write_byte_table(th, you.equipment, NUM_EQUIP);
    marshall_byte(th, you.magic_points);
    marshall_byte(th, you.max_magic_points);
    marshall_byte(th, you.strength);
    marshall_byte(th, you.intel);
    marshall_byte(th, you.dex);
    marshall_byte(th, you.hit_points_regeneration);
    marshall_byte(th, you.magic_points_regeneration);
    // The regeneration counter is stored twice, as a byte and as a hundredfold short: 37 goes out
    // as 37 and 3700. The largest, 255, gives 25500 and still fits a signed 16-bit value.
    marshall_short(th, you.hit_points_regeneration * 100);
    marshall_long(th, you.experience);
    marshall_long(th, you.gold);
    marshall_byte(th, you.char_class);
    marshall_byte(th, you.experience_level);
    marshall_long(th, you.exp_available);
    marshall_byte(th, you.max_strength);
    marshall_byte(th, you.max_intel);
    marshall_byte(th, you.max_dex);
    for (int modifier : {you.base_hp, you.base_hp2, you.base_magic_points, you.base_magic_points2})
        marshall_short(th, modifier);
    marshall_short(th, you.grid_pos.x);
    marshall_short(th, you.grid_pos.y);
    // strnlen stops at the end of the array, so a class name that fills it without a terminating
    // zero is not read past.
    marshall_string(th, std::string(you.class_name_text, strnlen(you.class_name_text, sizeof you.class_name_text)),
                    PLAYER_NAME_SIZE);
    marshall_short(th, you.burden);
}

void read_body_and_stats(tag_cursor& th) {
    you.hp = unmarshall_short(th);
    you.nutrition = unmarshall_short(th);
    const int slots = read_byte_table(th, you.equipment, NUM_EQUIP, "equipment slots");
    // Runs after the table is filled, since read_byte_table does no range check on the entries. -1
    // is accepted beside the pack slots.
    for (int i = 0; i < slots; ++i)
        checked_index(you.equipment[i], -1, ENDOFPACK - 1, "equipped pack slot");
    you.magic_points = unmarshall_byte(th);
    you.max_magic_points = unmarshall_byte(th);
    you.strength = static_cast<signed char>(unmarshall_byte(th));
    you.intel = static_cast<signed char>(unmarshall_byte(th));
    you.dex = static_cast<signed char>(unmarshall_byte(th));
    // Replaced below by the hundredfold value divided by 100, yet the byte has to be consumed or
    // the fields after it would shift.
    you.hit_points_regeneration = static_cast<unsigned char>(unmarshall_byte(th));
    you.magic_points_regeneration = static_cast<unsigned char>(unmarshall_byte(th));
    you.hit_points_regeneration = static_cast<unsigned char>(unmarshall_short(th) / 100);
    you.experience = unmarshall_long(th);
    you.gold = unmarshall_long(th);
    you.char_class = checked_row_or_none(unmarshall_byte(th), NUM_CLASSES, "class");
    you.experience_level = unmarshall_byte(th);
    you.exp_available = unmarshall_long(th);
    you.max_strength = static_cast<signed char>(unmarshall_byte(th));
    you.max_intel = static_cast<signed char>(unmarshall_byte(th));
    you.max_dex = static_cast<signed char>(unmarshall_byte(th));
    // Pointers, so that the loop fills the four members in the order the writer listed them.
    for (int* modifier : {&you.base_hp, &you.base_hp2, &you.base_magic_points, &you.base_magic_points2})
        *modifier = unmarshall_short(th);
    coord_def cell;
    // Two statements fix the order, x before y; as arguments of one call the reads could run in
    // either order.
    cell.x = checked_index(unmarshall_short(th), 0, hex_array_size - 1, "player cell");
    cell.y = checked_index(unmarshall_short(th), 0, hex_array_size - 1, "player cell");
    // Not the set-square operation: the level and its event listeners are read after the
    // player, and the view centres on the player at its first redraw.
    you.set_position(cell);
    unmarshall_string_to_buffer(th, you.class_name_text, PLAYER_NAME_SIZE);
    you.burden = unmarshall_short(th);
}

void write_spells_and_skills(tag_cursor& th) {
    write_byte_table(th, you.spells, MAX_KNOWN_SPELLS);
    write_byte_table(th, you.spell_letter_table, ENDOFPACK);
    // Ability letters are stored as shorts, so the byte table helper does not fit; the count is
    // still a byte.
    marshall_byte(th, ENDOFPACK);
    for (int i = 0; i < ENDOFPACK; ++i)
        marshall_short(th, you.ability_letter_table[i]);
    marshall_byte(th, NUM_SKILLS);
    for (int i = 0; i < NUM_SKILLS; ++i) {
        marshall_byte(th, you.skills[i]);
        marshall_byte(th, you.practise_skill[i] ? 1 : 0);
        marshall_long(th, static_cast<int>(you.skill_points[i]));
        marshall_byte(th, you.skill_order[i]);
    }
}

// A saved spell without a record, or a letter bound to no known spell, would reach code that
// expects a record; such entries are dropped and told on the diagnostics channel.
void drop_unknown_spells() {
    // Must come before the letters: a spell cleared here from slot 4 makes a letter bound to slot
    // 4 stale, and the next loop then unbinds it.
    for (int slot = 0; slot < MAX_KNOWN_SPELLS; ++slot) {
        const int spell = you.spells[slot];
        if (spell != SPELL_NONE && !get_spell_def(spell)) {
            mpr_fmt_channel(MSGCH_DIAGNOSTICS, "Dropped unknown spell %d from slot %d.", spell, slot);
            you.spells[slot] = SPELL_NONE;
        }
    }
    for (int letter = 0; letter < ENDOFPACK; ++letter) {
        const int slot = you.spell_letter_table[letter];
        if (slot == -1)
            continue;
        // The range tests stand before the lookup, so spells is not indexed with a slot outside
        // the table.
        if (slot < 0 || slot >= MAX_KNOWN_SPELLS || you.spells[slot] == SPELL_NONE) {
            mpr_fmt_channel(MSGCH_DIAGNOSTICS, "Dropped spell letter %c, bound to slot %d.",
                            index_to_letter(letter), slot);
            you.spell_letter_table[letter] = -1;
        }
    }
    // spell_no is not in the chunk; counting after the two loops above leaves dropped spells out.
    you.spell_no = 0;
    for (int slot = 0; slot < MAX_KNOWN_SPELLS; ++slot)
        if (you.spells[slot] != SPELL_NONE)
            ++you.spell_no;
}

void read_spells_and_skills(tag_cursor& th) {
    const int spells = checked_table_count(unmarshall_byte(th), MAX_KNOWN_SPELLS, "known spells");
    // The mask gives spell numbers from 0 to 255: a byte read as -56 is spell 200.
    for (int i = 0; i < spells; ++i)
        you.spells[i] = unmarshall_byte(th) & 0xFF;
    read_byte_table(th, you.spell_letter_table, ENDOFPACK, "spell letters");
    // Both the spells and the letters have to be read by now, as the check compares the two.
    drop_unknown_spells();
    const int abilities = checked_table_count(unmarshall_byte(th), ENDOFPACK, "ability letters");
    for (int i = 0; i < abilities; ++i)
        you.ability_letter_table[i] = static_cast<short>(unmarshall_short(th));
    const int skills = checked_table_count(unmarshall_byte(th), NUM_SKILLS, "skills");
    for (int i = 0; i < skills; ++i) {
        you.skills[i] = static_cast<unsigned char>(unmarshall_byte(th));
        you.practise_skill[i] = unmarshall_byte(th) != 0;
        you.skill_points[i] = static_cast<unsigned>(unmarshall_long(th));
        you.skill_order[i] = static_cast<unsigned char>(unmarshall_byte(th));
    }
    // Waits until the whole skill table is restored.
    recalc_skill_cost_level();
}

void write_effects_and_religion(tag_cursor& th) {
    write_long_table(th, you.duration, NUM_DURATIONS);
    write_byte_table(th, you.attribute, NUM_ATTRIBUTES);
    write_long_table(th, you.sacrifice_value, NUM_OBJECT_CLASSES);
    // The number of mutations is a short, unlike the byte counts of the other tables here, and the
    // two values of a mutation lie side by side.
    marshall_short(th, NUM_MUTATIONS);
    for (int i = 0; i < NUM_MUTATIONS; ++i) {
        marshall_byte(th, you.mutation[i]);
        marshall_byte(th, you.demon_pow[i]);
    }
    write_byte_table(th, you.penance, MAX_NUM_GODS);
    write_byte_table(th, you.worshipped, MAX_NUM_GODS);
    // No count goes before the gifts; the reader uses the one stored with worshipped.
    for (int i = 0; i < MAX_NUM_GODS; ++i)
        marshall_short(th, you.num_gifts[i]);
}

void read_effects_and_religion(tag_cursor& th) {
    read_long_table(th, you.duration, NUM_DURATIONS, "timed effects");
    read_byte_table(th, you.attribute, NUM_ATTRIBUTES, "attributes");
    read_long_table(th, you.sacrifice_value, NUM_OBJECT_CLASSES, "sacrifice tallies");
    const int mutations = checked_table_count(unmarshall_short(th), NUM_MUTATIONS, "mutations");
    for (int i = 0; i < mutations; ++i) {
        you.mutation[i] = static_cast<unsigned char>(unmarshall_byte(th));
        you.demon_pow[i] = static_cast<unsigned char>(unmarshall_byte(th));
    }
    read_byte_table(th, you.penance, MAX_NUM_GODS, "gods owed penance");
    const int gods = read_byte_table(th, you.worshipped, MAX_NUM_GODS, "gods worshipped");
    // The loop runs to the stored number of gods, not to MAX_NUM_GODS: a chunk with 12 gods holds
    // 12 gift counts, and a thirteenth read would take bytes of the clocks.
    for (int i = 0; i < gods; ++i)
        you.num_gifts[i] = static_cast<short>(unmarshall_short(th));
}

void write_clocks(tag_cursor& th) {
    marshall_byte(th, you.gift_timeout);
    marshall_byte(th, you.normal_vision);
    marshall_byte(th, you.current_vision);
    marshall_byte(th, you.hell_exit);
    // tag_write_level_map stores the same time with the level, where it becomes the last visit
    // time.
    marshall_float(th, you.elapsed_time);
    marshall_byte(th, you.wizard ? 1 : 0);
    marshall_string(th, format_save_date(you.birth_time), max_start_time_text);
    // Has to precede real_time, which would otherwise lack the play time since the clock was last
    // brought up to date.
    bring_play_clock_up_to_date();
    marshall_long(th, you.real_time);
    marshall_long(th, you.num_turns);
    marshall_short(th, you.magic_contamination);
    marshall_short(th, you.level_load_mode);
    // When this is set, save_game leaves the level out, and the restored game repeats the entry.
    marshall_byte(th, you.entering_level ? 1 : 0);
}

void read_clocks(tag_cursor& th) {
    you.gift_timeout = static_cast<unsigned char>(unmarshall_byte(th));
    you.normal_vision = static_cast<unsigned char>(unmarshall_byte(th));
    you.current_vision = static_cast<unsigned char>(unmarshall_byte(th));
    you.hell_exit = static_cast<unsigned char>(unmarshall_byte(th));
    you.elapsed_time = unmarshall_float(th);
    you.wizard = unmarshall_byte(th) != 0;
    // Takes the text made by format_save_date; the same limit of 20 applies on both sides.
    you.birth_time = parse_save_date(unmarshall_string(th, max_start_time_text));
    you.real_time = unmarshall_long(th);
    you.num_turns = unmarshall_long(th);
    // Stored as a short but held as an unsigned char, so values from 0 to 255 come back unchanged.
    you.magic_contamination = static_cast<unsigned char>(unmarshall_short(th));
    you.level_load_mode = unmarshall_short(th);
    you.entering_level = unmarshall_byte(th) != 0;
}

}  // namespace

void tag_write_player(tag_cursor& th) {
    write_identity_and_place(th);
    write_body_and_stats(th);
    write_spells_and_skills(th);
    write_effects_and_religion(th);
    write_clocks(th);
}

void tag_read_player(tag_cursor& th, int /*minor*/) {
    read_identity_and_place(th);
    read_body_and_stats(th);
    read_spells_and_skills(th);
    read_effects_and_religion(th);
    read_clocks(th);
}
