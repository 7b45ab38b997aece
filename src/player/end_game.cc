// The end of a game: the files removed, the records written, the last screens, the dump, and
// the program's exit.
#include "player/end_game.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/end_program.h"
#include "core/redraw_requests.h"
#include "core/file_name_text.h"
#include "describe/tutorial.h"
#include "items/identification.h"
#include "items/inventory_valued.h"
#include "items/item_selectors.h"
#include "options/option_values.h"
#include "player/death_type.h"
#include "world/player.h"
#include "records/character_dump.h"
#include "records/score_entry.h"
#include "records/score_file.h"
#include "records/score_list.h"
#include "save/game/bones_file.h"
#include "save/saved_game_removal.h"
#include "ui/console/console.h"
#include "ui/keymap.h"
#include "ui/message.h"

namespace {

void identify_pack() {
    for (item_record& item : you.inventory) {
        if (!item_record_in_use(item))
            continue;
        set_ident_bits(item, IFLAG_FULLY_KNOWN);
        set_kind_id_state(item.item_class, item.kind, ID_KNOWN);
    }
}

void more_unless_switched_off() {
    if (current_options.show_more_prompts)
        more_prompt();
}

void write_dump(const score_entry& entry) {
    // Leaving the dungeon, winning and quitting value the pack; a real death does not.
    const bool show_prices = entry.death_kind == KILLED_BY_LEAVING || entry.death_kind == KILLED_BY_WINNING ||
                             entry.death_kind == KILLED_BY_QUITTING;
    if (write_character_dump(morgue_file_name(entry.end_time), show_prices, true, &entry))
        return;
    mpr("Char dump unsuccessful! Sorry about that.");
    more_unless_switched_off();
    console_clear();
}

void show_final_screen(const score_entry& entry) {
    console_clear();
    console_printf("Goodbye, %s.", you.name_text().c_str());
    console_write_string("\n\n    ");
    const std::string text = long_entry_text(entry, true);
    console_write_string(text);
    int lines = 1;
    for (const char c : text)
        lines += c == '\n';
    console_write_string("\nBest Davuzovu -\n");
    print_scores_around_newest(console_rows() - lines - 5, 0);
}

}  // namespace

std::string morgue_file_name(std::time_t when) {
    // The name becomes a file name: it passes the same filter as the save files' names.
    std::string name = "morgue-" + strip_unsafe_filename_chars(you.name_text());
    std::tm local{};
    if (localtime_r(&when, &local)) {
        char stamp[64];
        std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        name += stamp;
    }
    return name;
}

void end_game(const score_entry& entry) {
    const bool dead = death_type_is_death(entry.death_kind);
    // The saved game goes before the records are touched: a score file that ends the program
    // must not leave an ended game to be taken up again.
    const std::string name = you.name_text();
    delete_level_files(name);
    delete_saved_game(name);
    if (!you.wizard) {
        hiscores_new_entry(entry);
        logfile_new_entry(entry);
        if (dead)
            save_ghost();
    }

    if (dead) {
        mpr("You die...");
        // The view only: a full redraw clears the screen, and the messages of the death with it.
        request_view_redraw();
        if (current_options.tutorial.tutorial_hints_left)
            tutorial_death_advice();
    }
    more_unless_switched_off();
    identify_pack();
    show_inventory_valued(SELECTOR_ANY, 1);
    console_clear();
    write_dump(entry);
    show_final_screen(entry);
    if (current_options.show_more_prompts)
        getch();
    end_program(0, false);
}
