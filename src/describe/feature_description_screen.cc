/*
 * Shows a cell's feature on a cleared screen, with its short description above a longer text from
 * the database. The short description, less its stop, is also the database key, so rewording a
 * feature changes the key it is looked up by.
 */
#include "describe/feature_description_screen.h"

#include "describe/description_printer.h"
#include "describe/feature_descriptions.h"
#include "describe/text/text_database_files.h"
#include "describe/tutorial.h"
#include "describe/tutorial_paragraphs.h"
#include "names/feature_names.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "world/level_state.h"

namespace {

std::string described(int x, int y) { return feature_description_at(x, y, 2, true); }

}  // namespace

std::string feature_description_key(int x, int y) {
    // A shop describes itself by its own name, so all shops share this one key.
    if (current_level.feature_grid[x][y] == feat::enter_shop)
        return "A shop";
    std::string text = described(x, y);
    // Without its full stop.
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string feature_description_text(int x, int y) {
    return described(x, y) + "$$" + lookup_description_text(feature_description_key(x, y));
}

void describe_feature_fully(int x, int y) {
    const std::string text = feature_description_text(x, y);
    console_clear();
    console_goto(1, 1);
    print_description(text);
    // The tutorial text follows the description, before the key is awaited.
    if (tutorial_active())
        feature_tutorial_text(current_level.feature_grid[x][y]);
    read_key_skip_prefix();
}
