/*
 * Greets the player as play begins and, for a new game, opens the diary. greet_player drives the
 * rest: it shows the welcome line, activates the level's markers, lets god_greeting pick a line by
 * religion and asks for the weapon warning. A new game then offers the intro if the tutorial is
 * active, and last records the two opening notes. The texts are built from the state in you, and
 * the welcome and the first note share species_text and player_class_text, so they name the
 * character alike.
 */
#include "game/welcome_messages.h"

#include <cstring>
#include <ostream>
#include <string>

#include "describe/tutorial.h"
#include "describe/tutorial_end_screens.h"
#include "game/input_cycle.h"
#include "ui/keymap.h"
#include "ui/message_channel.h"
#include "world/level_state.h"
#include "game/player_class_text.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "records/notes.h"
#include "names/god_names.h"
#include "religion/god_speech.h"
#include "ui/message.h"
#include "ui/message_stream.h"
#include "player/weapon_stat_warning.h"

namespace {

constexpr int escape_key_code = 27;

std::string species_text() { return species_name(you.species, you.experience_level, false, false); }

// A new Wanderer whose skills add up to at most 2 starts in a daze.
bool starts_in_a_daze() {
    if (you.char_class != CLASS_WANDERER)
        return false;
    int total = 0;
    // The bound is inclusive: 41 entries, 0 to 40, go into the sum.
    for (int skill = 0; skill <= 40; ++skill)
        total += you.skills[skill];
    return total <= 2;
}

void record_start_notes() {
    const std::string quest = you.name_text() + ", the " + species_text() + " " +
                              player_class_text() + ", began the quest for the Orb.";
    record_note(note_record(nk_user_note, 0, 0, quest.c_str()));
    // With 12 of 15 hit points and 3 of 3 magic points the text reads "HP: 12/15 MP: 3/3".
    const std::string points = "HP: " + std::to_string(you.hp) + "/" + std::to_string(you.hp_max) +
                               " MP: " + std::to_string(you.magic_points) + "/" +
                               std::to_string(you.max_magic_points);
    record_note(note_record(nk_experience_level, you.experience_level, 0, points.c_str()));
}

// The first turn's status is ready before the intro draws the screen behind its texts.
void start_tutorial_intro() {
    current_options.tutorial.tutorial_hint_shown = true;
    prepare_turn();
    mpr("Press any key to start the tutorial intro, or Escape to skip it.", MSGCH_TUTORIAL);
    // Escape skips just the intro; control goes back to greet_player, which still records the
    // notes.
    if (getch() != escape_key_code)
        tutorial_intro();
}

}  // namespace

void god_greeting(bool new_game) {
    // god_speaks gets a text that starts with a space and a verb, while god_message gets the god
    // and the bare sentence. A religion without a case here, or none at all, stays silent.
    switch (you.religion) {
    case GOD_ZIN: god_speaks(" says: Spread the light, my child."); break;
    case GOD_SHINING_ONE: god_speaks(" says: Smite the infidels!"); break;
    case GOD_KIKUBAAQUDGHA: case GOD_YREDELEMNUL: case GOD_NEMELEX_XOBEH:
        god_speaks(" says: Welcome...");
        break;
    case GOD_XOM:
        if (new_game)
            god_speaks(" says: A new plaything!");
        break;
    case GOD_VEHUMET: god_message(you.religion, "Let it end in hellfire!"); break;
    case GOD_OKAWARU: god_speaks(" says: Welcome, disciple."); break;
    case GOD_MAKHLEB: god_message(you.religion, "Blood and souls for Makhleb!"); break;
    case GOD_SIF_MUNA: god_speaks(" whispers: I know many secrets..."); break;
    case GOD_TROG: god_speaks(" says: Kill them all!"); break;
    case GOD_ELYVILON: god_speaks(" says: Go forth and aid the weak!"); break;
    case GOD_LUGONU: god_speaks(" says: Spread carnage and corruption!"); break;
    case GOD_BEOGH: god_speaks(" says: Drown the unbelievers in a sea of blood!"); break;
    default: break;
    }
}

void greet_player(bool new_game) {
    if (new_game || current_options.always_greet) {
        message_stream(MSGCH_PLAIN) << "Welcome, " << you.name_text() << " the " << species_text()
                                    << " " << player_class_text() << "." << std::endl;
        current_level.markers.activate_all(true);
        if (new_game && starts_in_a_daze())
            mpr("You wake up in a daze, and can't recall much.");
        god_greeting(new_game);
        warn_weapon_stat_penalty(false);
    }
    if (new_game) {
        if (tutorial_active())
            start_tutorial_intro();
        // Runs for every new game, with or without the tutorial, once the intro has ended or been
        // skipped.
        record_start_notes();
    }
}
