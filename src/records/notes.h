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
bool is_noteworthy(const note_record& note);

bool notes_active();
void set_notes_active(bool active);
