/*
 * Runs a short dialogue on the message lines that changes one binding or saves them all.
 * macro_editor picks a map by a single key, reads the trigger, lets confirm_redefinition deal with
 * an existing action, and calls read_action only if a new one is wanted. Changes go straight into
 * the shared maps, so they work at once but reach the file only through the save choice.
 */
#include "ui/macro_editor.h"

#include <cctype>
#include <string>

#include "options/option_values.h"
#include "ui/console/console.h"
#include "ui/keymap.h"
#include "ui/line_input.h"
#include "ui/macro_file.h"
#include "ui/macro_key_text.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"

namespace {

constexpr int action_buffer_size = 4096;

struct editor_choice {
    macromap* map = nullptr;
    const char* context_word = "";
    const char* kind_word = "keymap";
};

// std::tolower is defined only for EOF and values that fit an unsigned char, so other key codes
// pass through unchanged.
int lowercase_raw_key() {
    const int key = console_getch();
    return key >= 0 && key <= 255 ? std::tolower(key) : key;
}

// Null map for an abort; save is set for "s".
editor_choice choose_map(int key, bool& save) {
    switch (key) {
    case 'k': return {&key_maps[keymap_default], "default ", "keymap"};
    case 'x': return {&key_maps[keymap_level_map], "level-map ", "keymap"};
    case 't': return {&key_maps[keymap_targeting], "targeting ", "keymap"};
    case 'c': return {&key_maps[keymap_confirm], "confirm ", "keymap"};
    case 'm': return {&macro_map, "", "macro"};
    case 's': save = true; return {};
    default: return {};
    }
}

// Reported only once the file is really written.
void save_macros() {
    if (save_macro_file())
        mpr("Saving macros.", MSGCH_PLAIN);
    else
        mpr_fmt_channel(MSGCH_WARN, "Could not save macros to %s.", macro_file_path().c_str());
}

// False when the player kept (aborted) or cleared the current action.
bool confirm_redefinition(macromap& map, const keyseq& trigger) {
    // A trigger mapped to an empty action counts as unbound and is redefined without a question.
    const auto bound = map.find(trigger);
    if (bound == map.end() || bound->second.empty())
        return true;
    mpr_fmt_channel(MSGCH_WARN, "Current Action: %s", keyseq_to_text(bound->second).c_str());
    mpr("Do you wish to (r)edefine, (c)lear, or (a)bort?", MSGCH_PROMPT);
    const int key = lowercase_raw_key();
    if (key == 'a' || key == 27) {
        mpr("Aborting.", MSGCH_PLAIN);
        return false;
    }
    if (key == 'c') {
        mpr("Cleared.", MSGCH_PLAIN);
        erase_key_binding(map, trigger);
        return false;
    }
    // Any key other than a, c or Escape ends up here, so r is not the only key that redefines.
    return true;
}

void read_action(macromap& map, const keyseq& trigger) {
    mpr("Input Macro Action: ", MSGCH_PROMPT);
    char buffer[action_buffer_size] = {};
    read_line_with_history(buffer, sizeof buffer, console_columns(), nullptr, nullptr);
    // The option decides how the typed text becomes keys: through parse_key_text, or handed over
    // as typed.
    if (current_options.macro_meta_entry)
        set_key_binding(map, trigger, parse_key_text(buffer));
    else
        set_key_binding_raw(map, trigger, buffer);
    redraw_everything();
}

}  // namespace

void macro_editor() {
    mesclr(false);
    mpr("(m)acro, keymap [(k) default, (x) level-map, (t)argeting, (c)onfirm], (s)ave?", MSGCH_PROMPT);
    bool save = false;
    const editor_choice choice = choose_map(lowercase_raw_key(), save);
    // Tested before the map, because the save choice returns a null map too and would otherwise be
    // reported as an abort.
    if (save) {
        save_macros();
        return;
    }
    if (!choice.map) {
        mpr("Aborting.", MSGCH_PLAIN);
        return;
    }

    mpr_fmt_channel(MSGCH_PROMPT, "Input %s%s trigger key: ", choice.context_word, choice.kind_word);
    // Takes the keys already waiting as well, so a key that arrives as several codes is bound as
    // one trigger.
    const keyseq trigger = read_key_sequence();
    console_printf("%s\n", keyseq_to_text(trigger).c_str());
    if (confirm_redefinition(*choice.map, trigger))
        read_action(*choice.map, trigger);
}
