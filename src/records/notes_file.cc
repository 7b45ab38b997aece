/*
 * Writes note_list to a file and reads it back. save_notes and read_note must agree on the order
 * and width of the fields, since nothing in the file marks where one ends. Loaded notes go
 * straight into note_list without record_note, so neither the filter nor the active switch applies
 * to them.
 */
#include "records/notes_file.h"

#include <string>
#include <vector>

#include "records/notes.h"
#include "save/file_marshall.h"
#include "save/tag_marshall.h"

namespace {

constexpr int notes_file_version = 1001;
constexpr int longest_note_text = 1000;
// A note's numbers and the two string lengths: what even a note of empty texts takes.
constexpr long smallest_note_bytes = 4 + 4 + 2 + 4 + 4 + 4 + 4;

note_record read_note(std::FILE* file) {
    // The constructor stamps the current turn and place; the reads below replace both with the
    // saved ones.
    note_record note;
    note.kind = file_read_long(file);
    note.turn = file_read_long(file);
    note.place = static_cast<packed_place>(file_read_short(file));
    note.first = file_read_long(file);
    note.second = file_read_long(file);
    note.name = file_read_string(file, longest_note_text);
    note.description = file_read_string(file, longest_note_text);
    return note;
}

}  // namespace

void save_notes(std::FILE* file) {
    file_write_long(file, notes_file_version);
    file_write_long(file, static_cast<int>(note_list.size()));
    for (const note_record& note : note_list) {
        file_write_long(file, note.kind);
        file_write_long(file, note.turn);
        file_write_short(file, note.place);
        file_write_long(file, note.first);
        file_write_long(file, note.second);
        file_write_string(file, note.name, longest_note_text);
        file_write_string(file, note.description, longest_note_text);
    }
}

void load_notes(std::FILE* file) {
    if (file_read_long(file) != notes_file_version)
        return;
    const int count = file_read_long(file);
    // Dividing the bytes left avoids a product that could overflow. A note takes at least 26
    // bytes, so with 100 bytes left a count of 3 passes and 4 is refused.
    if (count < 0 || count > file_bytes_left(file) / smallest_note_bytes)
        throw save_format_error("nts file note count " + std::to_string(count) + " beyond the file");
    // All or nothing, so that a damaged file adds no notes.
    std::vector<note_record> read;
    for (int i = 0; i < count; ++i)
        read.push_back(read_note(file));
    note_list.insert(note_list.end(), read.begin(), read.end());
}
