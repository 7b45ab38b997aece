#include "records/notes.h"

#include "player/player.h"

std::vector<note_record> note_list;

namespace {
bool notes_are_active = false;
}

void reset_notes() {
    note_list.clear();
    notes_are_active = false;
}

note_record::note_record() : turn(you.num_turns), place(current_packed_place()) {}

note_record::note_record(int kind_, int first_, int second_, const char* name_, const char* description_)
    : kind(kind_),
      first(first_),
      second(second_),
      turn(you.num_turns),
      place(current_packed_place()),
      name(name_ ? name_ : ""),
      description(description_ ? description_ : "") {}

bool is_noteworthy(const note_record& note) {
    switch (note.kind) {
    case nk_experience_level:
    case nk_god_joined:
    case nk_god_gift:
    case nk_mutation_gained:
    case nk_mutation_lost:
    case nk_item_identified:
    case nk_item_acquired:
    case nk_monster_noticed:
    case nk_monster_defeated:
    case nk_monster_changed:
    case nk_user_note:
    case nk_message:
    case nk_god_abandoned:
    case nk_god_penance:
    case nk_god_forgiven:
    case nk_death:
        return true;
    default:
        // Maximum hit points and magic enter only when forced.
        // TODO: the filters of hit points, places, spells, god powers and skill
        // levels, and the comparison with earlier notes of their kind.
        return false;
    }
}

void record_note(const note_record& note, bool force) {
    if (notes_are_active && (force || is_noteworthy(note)))
        note_list.push_back(note);
}

bool notes_active() {
    return notes_are_active;
}

void set_notes_active(bool active) {
    notes_are_active = active;
}
