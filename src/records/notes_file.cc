#include "records/notes_file.h"

#include "records/notes.h"
#include "save/file_marshall.h"
#include "save/tag_marshall.h"

namespace {

constexpr int notes_file_version = 1001;
constexpr int longest_note_text = 1000;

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
    for (int i = 0; i < count; ++i) {
        note_record note;
        note.kind = file_read_long(file);
        note.turn = file_read_long(file);
        note.place = static_cast<packed_place>(file_read_short(file));
        note.first = file_read_long(file);
        note.second = file_read_long(file);
        note.name = file_read_string(file, longest_note_text);
        note.description = file_read_string(file, longest_note_text);
        note_list.push_back(note);
    }
}
