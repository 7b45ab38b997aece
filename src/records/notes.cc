/*
 * Keeps the game's diary in note_list and turns its records into text. For new notes record_note
 * is the gate: it drops them while notes are inactive and otherwise passes unforced ones through
 * is_noteworthy, which judges by kind, by the options and by earlier notes. A record stores
 * numbers and raw texts, and note_text builds the sentence on demand, so what first and second
 * mean depends on kind and must agree between the recording code and note_text. reset_notes also
 * turns recording off, so set_notes_active must be called before new notes are kept.
 */
#include "records/notes.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "core/branch.h"
#include "core/global_resets.h"
#include "magic/spell_letters.h"
#include "magic/spell_table.h"
#include "options/option_values.h"
#include "names/mutation_type.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "names/god_names.h"
#include "names/god_powers.h"
#include "ui/console/console.h"
#include "ui/line_input.h"
#include "ui/message.h"

std::vector<note_record> note_list;

namespace {

bool notes_are_active = false;

constexpr std::size_t note_line_size = 400;

int branch_level_count(int branch) {
    return branch >= 0 && branch < NUM_BRANCHES ? branches[branch].depth : -1;
}

// The percentage is rounded down before the comparison: at 5 percent of 50 the limit is 2, so 2
// hit points qualify and 3 do not. A percentage of 0 turns these notes off, and hit points of 0 or
// less never qualify.
bool hp_at_note_threshold(int hp, int maximum) {
    const int percent = current_options.note_hp_percent;
    return hp > 0 && percent != 0 && maximum * percent / 100 >= hp;
}

bool skill_level_noteworthy(const note_record& note) {
    const std::vector<int>& levels = current_options.note_skill_levels;
    if (std::find(levels.begin(), levels.end(), note.second) != levels.end())
        return true;
    return current_options.note_skill_max && is_highest_skill(note.first);
}

// An earlier note of the same kind that makes the new one redundant.
bool blocks(const note_record& earlier, const note_record& note) {
    switch (note.kind) {
    case nk_hit_points:
        return note.turn - earlier.turn <= 4 && note.first * 2 >= earlier.first;
    case nk_level_entered:
        return earlier.place == note.place;
    case nk_spell_learned:
        return spell_level(earlier.first) >= spell_level(note.first);
    case nk_god_power:
        return earlier.first == note.first && earlier.second == note.second;
    default:
        mpr("Buggy note passed: unknown note type");
        return false;
    }
}

bool earlier_notes_allow(const note_record& note) {
    for (const note_record& earlier : note_list)
        if (earlier.kind == note.kind && blocks(earlier, note))
            return false;
    return true;
}

std::string ordinal_word(int n) {
    static constexpr const char* words[] = {"first", "second", "third", "fourth", "fifth"};
    if (n < 1)
        return "[unknown ordinal (too small)]";
    if (n > 5)
        return "[unknown ordinal (too big)]";
    return words[n - 1];
}

std::string note_text(const note_record& n) {
    std::ostringstream out;
    switch (n.kind) {
    case nk_hit_points: out << "HP: " << n.first << "/" << n.second << " [" << n.name << "]"; break;
    case nk_max_hit_points: out << "Reached " << n.first << " max hit points"; break;
    case nk_magic_points: out << "Mana: " << n.first << "/" << n.second; break;
    case nk_max_magic_points: out << "Reached " << n.first << " max mana"; break;
    case nk_experience_level: out << "Reached XP level " << n.first << ". " << n.name; break;
    case nk_level_entered: out << "Entered " << place_name(n.place, true, true); break;
    case nk_spell_learned:
        out << "Learned a level " << spell_level(n.first) << " spell: " << spell_title(n.first);
        break;
    case nk_god_joined: out << "Became a worshipper of " << god_name(n.first, true); break;
    case nk_god_gift: out << "Received a gift from " << god_name(n.first); break;
    case nk_god_power:
        // The index counts the powers before this one, hence the 1 added for the ordinal. An index
        // of -1 becomes 0 and prints as "too small".
        out << "Acquired " << god_name(n.first) << "'s "
            << ordinal_word(god_power_index(n.first, n.second) + 1) << " power";
        break;
    case nk_mutation_gained:
        out << "Gained mutation: " << mutation_note_name(n.first, n.second == 0 ? 1 : n.second);
        break;
    case nk_mutation_lost:
        // second is one below the level to be named, so 0 names level 1 and 2 names level 3; a 3
        // stays 3.
        out << "Lost mutation: " << mutation_note_name(n.first, n.second == 3 ? 3 : n.second + 1);
        break;
    case nk_item_identified:
        out << "Identified " << n.name;
        if (!n.description.empty())
            out << " (" << n.description << ")";
        break;
    case nk_item_acquired: out << "Got " << n.name; break;
    case nk_skill_level: out << "Reached skill " << n.second << " in " << skill_name(n.first); break;
    case nk_monster_noticed: out << "Noticed " << n.name; break;
    case nk_monster_defeated:
        if (n.second != 0)
            out << n.name << " (ally) was defeated";
        else
            out << "Defeated " << n.name;
        break;
    case nk_monster_changed: out << n.name << " changed form"; break;
    case nk_user_note: out << current_options.user_note_prefix << n.name; break;
    case nk_message: out << n.name; break;
    case nk_god_abandoned: out << "Fell from the grace of " << god_name(n.first); break;
    case nk_god_penance: out << "Was placed under penance by " << god_name(n.first); break;
    case nk_god_forgiven: out << "Was forgiven by " << god_name(n.first); break;
    case nk_death: out << n.name; break;
    default: out << "Buggy note description: unknown note type"; break;
    }
    return out.str();
}

}  // namespace

void reset_notes() {
    note_list.clear();
    notes_are_active = false;
}

static const global_reset_registration reset_notes_registration(330, reset_notes, {"note_list"});

// The stamp is taken at construction, so a record must be built when its event happens, not when
// it is stored.
note_record::note_record() : turn(you.num_turns), place(current_packed_place()) {}

note_record::note_record(int kind_, int first_, int second_, const char* name_, const char* description_)
    : kind(kind_),
      first(first_),
      second(second_),
      turn(you.num_turns),
      place(current_packed_place()),
      name(name_ ? name_ : ""),
      description(description_ ? description_ : "") {}

// The low byte is the depth and the high byte the branch; values below 256 are therefore branch 0.
// Code 0x0301 counts as the first level of branch 3, while 0x0302 counts only if that branch has
// two levels. An unknown branch has the level count -1, which no depth equals.
bool is_noteworthy_place(packed_place place) {
    const int depth = place & 0xff;
    const int branch = place >> 8;
    if (depth == 0xff || depth == branch_level_count(branch))
        return true;
    if (place < 256)
        return depth % 5 == 0;
    return depth == 1;
}

// Ranks with an empty text are no powers and are skipped in the count. With texts "", "a", "", "b"
// at ranks 0 to 3, rank 3 gives 1 and rank 2 gives -1.
int god_power_index(int god, int rank) {
    if (god < 0 || god >= NUM_GODS || rank < 0 || rank >= god_power_ranks)
        return -1;
    const auto& texts = god_power_gained_texts[god];
    if (*texts[rank] == '\0')
        return -1;
    return static_cast<int>(std::count_if(texts.begin(), texts.begin() + rank,
                                           [](const char* text) { return *text != '\0'; }));
}

// A return of true keeps the note without a look at earlier ones, while a break leads to
// earlier_notes_allow. A new kind that breaks therefore needs a case in blocks.
bool is_noteworthy(const note_record& note) {
    switch (note.kind) {
    case nk_experience_level: case nk_god_joined: case nk_god_gift: case nk_mutation_gained:
    case nk_mutation_lost: case nk_item_identified: case nk_item_acquired:
    case nk_monster_noticed: case nk_monster_defeated: case nk_monster_changed:
    case nk_user_note: case nk_message: case nk_god_abandoned: case nk_god_penance:
    case nk_god_forgiven: case nk_death:
        return true;
    // Maximum hit points and magic enter only when forced.
    case nk_max_hit_points: case nk_magic_points: case nk_max_magic_points:
        return false;
    case nk_god_power:
        if (god_power_index(note.first, note.second) == -1)
            return false;
        break;
    case nk_hit_points:
        if (!hp_at_note_threshold(note.first, note.second))
            return false;
        break;
    case nk_skill_level:
        return skill_level_noteworthy(note);
    case nk_level_entered:
        if (!is_noteworthy_place(note.place))
            return false;
        // Each visit to the labyrinth is noted; without this return, blocks would drop the second
        // one as the same place.
        if (note.place == (LEVEL_LABYRINTH << 8 | 0xff))
            return true;
        break;
    case nk_spell_learned:
        if (current_options.note_all_spells)
            return true;
        break;
    default:
        break;
    }
    return earlier_notes_allow(note);
}

// Forcing bypasses the filter but not the switch: nothing is recorded while notes are inactive.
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

// Shares its threshold with is_noteworthy, so false means an unforced note would be refused. True
// is no promise, since a recent note may still block it.
bool hit_point_note_possible(int hp, int maximum) {
    return notes_are_active && hp_at_note_threshold(hp, maximum);
}

void make_user_note() {
    mpr("Enter note: ", MSGCH_PROMPT);
    char line[note_line_size] = {};
    const int result = read_line_with_history(line, sizeof line, console_columns(), nullptr, nullptr);
    // A nonzero result or an empty line leaves the diary unchanged.
    if (result != 0 || line[0] == '\0')
        return;
    record_note(note_record(nk_user_note, 0, 0, line));
}

std::string note_description(const note_record& note, bool show_turn, bool show_place,
                             bool show_description) {
    std::ostringstream out;
    if (show_turn)
        out << std::setw(6) << note.turn << " ";
    // std::left stays set on the stream, so the turn must be written first to be right-aligned.
    // The widths are minimums, and a longer turn or place widens the prefix.
    if (show_place)
        out << "| " << std::left << std::setw(7) << place_name(note.place, false, true) << " | ";
    if (show_description)
        out << note_text(note);
    return out.str();
}

void note_message(const std::string& text, int channel, int param) {
    for (const basic_text_pattern& pattern : current_options.note_messages) {
        if (pattern.matches(text)) {
            record_note(note_record(nk_message, channel, param, text.c_str()));
            // One match is enough; going on would note the same message once per matching pattern.
            break;
        }
    }
}
