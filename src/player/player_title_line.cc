/*
 * Builds the name and title row of the status panel and prints it. The text function only formats,
 * so the row can be computed without a console; the writing function places the cursor and colour
 * first, since the string lands wherever the console stands.
 */
#include "player/player_title_line.h"

#include "core/string_util.h"
#include "ui/console/console.h"
#include "ui/view_geometry.h"

namespace {

constexpr int light_grey = 7;
constexpr std::size_t longest_plain_line = 40;

}  // namespace

std::string player_title_line_text(const std::string& name, const std::string& title) {
    std::string text = name + " the " + title;
    if (text.size() > longest_plain_line) {
        // A name of 20 and a title of 25 give 50 characters and excess 7; the name keeps 20 - 7 -
        // 1 = 12, so the line is 12 + 2 + 25 = 39. The guard leaves at least 8 characters of a
        // shortened name.
        const int excess = static_cast<int>(text.size()) - 43;
        std::string short_name = name;
        if (static_cast<int>(name.size()) > 8 + excess)
            short_name = name.substr(0, static_cast<std::size_t>(static_cast<int>(name.size()) - excess - 1));
        text = short_name + ", " + title;
    }
    // The format pads to 41 columns and does not cut.
    return format_to_string("%-41s", text.c_str());
}

void player_title_line(const std::string& name, const std::string& title) {
    console_goto(view_geometry.panel_origin.x, 1);
    console_set_colour(light_grey);
    console_write_string(player_title_line_text(name, title));
}
