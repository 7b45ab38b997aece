// The game's diary: note records, the list of notes taken, and whether notes are being taken.
#pragma once

#include <string>
#include <vector>

#include "core/place.h"

enum note_kind : int {
    nk_hit_points = 0,
    nk_max_hit_points = 1,
    nk_magic_points = 2,
    nk_max_magic_points = 3,
    nk_experience_level = 4,
    nk_level_entered = 5,
    nk_spell_learned = 6,
    nk_god_joined = 7,
    nk_god_gift = 8,
    nk_god_power = 9,
    nk_mutation_gained = 10,
    nk_mutation_lost = 11,
    nk_item_identified = 12,
    nk_item_acquired = 13,
    nk_skill_level = 14,
    nk_monster_noticed = 15,
    nk_monster_defeated = 16,
    nk_monster_changed = 17,
    nk_user_note = 18,
    nk_message = 19,
    nk_god_abandoned = 20,
    nk_god_penance = 21,
    nk_god_forgiven = 22,
    nk_death = 23,
};

struct note_record {
    int kind = 0;
    int first = 0;
    int second = 0;
    int turn = 0;
    packed_place place = 0;
    std::string name;
    std::string description;

    // Stamped with the current turn and place; a null text is empty.
    note_record();
    note_record(int kind_, int first_, int second_, const char* name_ = nullptr,
                const char* description_ = nullptr);
};

// The notes taken, in the order of recording.
extern std::vector<note_record> note_list;
// No note taken and notes inactive.
void reset_notes();

// Appends a copy when notes are active and the note is worth keeping (or forced).
void record_note(const note_record& note, bool force = false);

// The filter: some kinds always, some only when forced, the rest by the note options and by
// the notes of their kind already taken.
bool is_noteworthy(const note_record& note);
// The last level of a branch, every fifth level of the Dungeon, the first of every other
// branch, and every special level.
bool is_noteworthy_place(packed_place place);
// The count of the god's powers below the rank; -1 when the god has no power at that rank.
int god_power_index(int god, int rank);

bool notes_active();
void set_notes_active(bool active);
// Whether a hit point note of these numbers could be kept at all, so that a caller may skip
// building its text when it could not.
bool hit_point_note_possible(int hp, int maximum);

// The make-note command: asks for a line and takes it as the player's own note.
void make_user_note();

// The note for the dump: the turn in 6 columns, "| " and the short place in 7 columns " | ",
// then the note's text, each part when asked.
std::string note_description(const note_record& note, bool show_turn, bool show_place,
                             bool show_description);

// Notes a printed message that matches a note_messages pattern; subscribed to the messages.
void note_message(const std::string& text, int channel, int param);
