/*
 * Lays the diary out as menu lines. notes_screen_lines asks note_description for the prefix and
 * the text separately, so that the text can be wrapped to the width the prefix leaves.
 */
#include "records/notes_screen.h"

#include "core/string_util.h"
#include "records/notes.h"
#include "ui/console/console.h"
#include "ui/menu.h"
#include "ui/redraw_everything.h"
#include "ui/tagged_wrap.h"

std::optional<std::vector<std::string>> notes_screen_lines(int screen_columns) {
    std::vector<std::string> lines;
    for (const note_record& note : note_list) {
        const std::string prefix = note_description(note, true, true, false);
        std::string body = note_description(note, false, false, true);
        if (body.empty())
            continue;
        // With 80 columns and the usual prefix of 19 characters, the room is 60, and the wrap is
        // given 56 and 60 as its limits.
        const int room = screen_columns - static_cast<int>(prefix.size()) - 1;
        if (room <= 0)
            return std::nullopt;
        wrap_tagged_text_between(body, room - 4, room);
        const std::vector<std::string> pieces = split_string("\n", body, true, false);
        if (pieces.empty())
            continue;
        lines.push_back(prefix + pieces.front());
        // As wide as the prefix, so its bar falls under the prefix's last one: 17 spaces and "| "
        // for a prefix of 19.
        const std::string rule = std::string(prefix.size() >= 2 ? prefix.size() - 2 : 0, ' ') + "| ";
        for (std::size_t i = 1; i < pieces.size(); ++i)
            lines.push_back(rule + pieces[i]);
    }
    return lines;
}

void display_notes() {
    const std::optional<std::vector<std::string>> lines = notes_screen_lines(console_columns());
    // No value means too little room; an empty diary is an empty list and still brings up the
    // titled menu.
    if (!lines)
        return;
    Menu screen(MENU_MULTI_SELECT);
    screen.set_title(new MenuEntry("Turn   | Place   | Note", MEL_ITEM));
    for (const std::string& line : *lines)
        screen.add_entry(new MenuEntry(line, MEL_ITEM));
    screen.show();
    redraw_everything();
}
