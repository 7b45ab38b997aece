/*
 * Gathers what comes into view during auto-explore, prints it as short "Found ..." lines and
 * decides whether exploring stops. note_discovery is called for a square and adds its items and
 * feature to the explore_discoveries it is given; announce_discoveries then prints the gathered
 * lists. Like things are merged into one entry with a count. The found_kinds bits link the two
 * halves: a kind is set when something of it was noted, and the bits alone decide between going
 * on, stopping and asking the player.
 */
#include "travel/explore_discoveries.h"

#include <algorithm>
#include <cctype>

#include "core/english.h"
#include "core/string_util.h"
#include "core/text_helpers.h"
#include "describe/feature_descriptions.h"
#include "describe/tutorial.h"
#include "items/item_name.h"
#include "items/item_stacking.h"
#include "items/shop_names.h"
#include "monsters/mimic_disguise.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_type_predicates.h"
#include "options/option_values.h"
#include "travel/stash_store.h"
#include "travel/travel_squares.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/stair_features.h"
#include "world/terrain_features.h"

namespace {

constexpr int feat_enter_shop = 80;
constexpr int feat_labyrinth_entrance = 81;
constexpr int feat_abyss_gate = 96;
constexpr int plain_name_level = 6;
constexpr int article_name_level = 3;

bool explore_stop_has(int kind) { return (current_options.explore_stop & kind) != 0; }

// The copy's quantity is set to 1 so that stacks of different sizes give the same name;
// add_found_item uses this name to tell whether two items are alike.
std::string plain_item_name(item_record item) {
    item.quantity = 1;
    return item_display_name(item, plain_name_level);
}

std::string counted_item_name(const item_record& item) {
    // Items that never stack are counted in words: "two long swords".
    return item_display_name(item, article_name_level, false, false, true, !item_is_stackable(item));
}

void add_found_item(explore_discoveries& found, const item_record& item) {
    const std::string name = plain_item_name(item);
    for (auto& [text, known] : found.items)
        if (plain_item_name(known) == name) {
            // Three and then two of the same item become one entry of five, and its text is made
            // anew from the new quantity.
            known.quantity = static_cast<short>(known.quantity + item.quantity);
            text = counted_item_name(known);
            return;
        }
    found.items.emplace_back(item_display_name(item, article_name_level), item);
    // Reached only for an item that matched no earlier entry.
    tutorial_first_item(item);
}

void note_item(explore_discoveries& found, const coord_def& square, const item_record& item) {
    if (you.auto_move.mode() == RMODE_EXPLORE_GREEDY) {
        if (!found.stash_info_fetched) {
            // The lookup may give null, so a separate flag, not the pointer, records that it was
            // done.
            found.stash_info = stash_tracker.find_current_level();
            found.stash_info_fetched = true;
        }
        // Greedy explore will walk there anyway.
        if (found.stash_info && square_is_greed_target(found.stash_info, square))
            return;
    }
    add_found_item(found, item);
    found.found_kinds |= EXPLORE_STOP_ITEMS;
}

// Adds one to an entry with this very text; false tells the caller to add a new entry itself.
bool count_named(std::vector<std::pair<std::string, int>>& list, const std::string& text) {
    for (auto& [name, count] : list)
        if (name == text) {
            ++count;
            return true;
        }
    return false;
}

// Both lists are searched first. A new text goes to the stairs if it contains "stair", as "stone
// staircase leading down" does, and to the gates otherwise.
void add_stair_or_gate(explore_discoveries& found, const std::string& text) {
    if (count_named(found.stairs, text) || count_named(found.gates, text))
        return;
    (text.find("stair") != std::string::npos ? found.stairs : found.gates).emplace_back(text, 1);
}

bool feature_leads_elsewhere(int feature) {
    return feature_changes_level(feature) || feature == feat_labyrinth_entrance || feature == feat_abyss_gate ||
           (feature >= 99 && feature <= 101);
}

void note_feature(explore_discoveries& found, const coord_def& square, int feature) {
    if (feature == feat_enter_shop && explore_stop_has(EXPLORE_STOP_SHOPS)) {
        // The number stored with a shop is its feature, not a count, so this list must go through
        // texts_of and not counted_texts.
        found.shops.emplace_back(shop_name(square.x, square.y), feat_enter_shop);
        found.found_kinds |= EXPLORE_STOP_SHOPS;
    } else if (feature_leads_elsewhere(feature) && explore_stop_has(EXPLORE_STOP_STAIRS)) {
        add_stair_or_gate(found, plain_feature_text(feature));
        found.found_kinds |= EXPLORE_STOP_STAIRS;
    } else if ((feature == 160 || feature == 161) && explore_stop_has(EXPLORE_STOP_PORTALS)) {
        add_stair_or_gate(found, plain_feature_text(feature));
        found.found_kinds |= EXPLORE_STOP_PORTALS;
    } else if (feature_altar_god(feature) != 0 && explore_stop_has(EXPLORE_STOP_ALTARS) &&
               you.branch != BRANCH_TEMPLE) {
        // Temple altars do not get here, so exploring the Temple does not stop for them.
        const std::string text = plain_feature_text(feature);
        if (!count_named(found.altars, text))
            found.altars.emplace_back(text, 1);
        // Set for a repeated altar too, not just for the first of its text.
        found.found_kinds |= EXPLORE_STOP_ALTARS;
    }
}

// The format must hold exactly one %s, which gets the number in words. It is used in place of the
// names when two texts are equal or the full line does not fit.
void say_found_list(const std::vector<std::string>& texts, const char* format) {
    if (texts.empty())
        return;
    const std::string count = number_in_words(static_cast<unsigned>(texts.size()));
    // Sorting a copy brings equal texts next to each other for the search below, while the printed
    // line keeps the order of discovery.
    std::vector<std::string> sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        mpr(format_to_string(format, count.c_str()));
        return;
    }
    const std::string line = "Found " + join_with_separators(texts.begin(), texts.end()) + ".";
    // Strictly shorter: on 80 columns a line of 79 characters is printed and one of 80 gives way
    // to the count.
    if (static_cast<int>(line.size()) < console_columns())
        mpr(line);
    else
        mpr(format_to_string(format, count.c_str()));
}

template <typename List>
std::vector<std::string> texts_of(const List& list) {
    std::vector<std::string> texts;
    for (const auto& entry : list)
        texts.push_back(entry.first);
    return texts;
}

}  // namespace

std::string plain_feature_text(int feature) {
    std::string text = feature_description(feature, TRAP_UNASSIGNED, 2, true);
    // Lowering the first letter has to come before the article tests, which match small letters
    // only: "A stone staircase leading down." becomes "stone staircase leading down". The cast
    // keeps a negative char from reaching tolower.
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    if (text.starts_with("a "))
        text.erase(0, 2);
    else if (text.starts_with("an "))
        text.erase(0, 3);
    return text;
}

std::vector<std::string> counted_texts(const std::vector<std::pair<std::string, int>>& list) {
    // "staircases leading down": the feature words after " leading " stay as they are.
    static const char* const split_words[] = {" of ", " labeled ", " leading ", nullptr};
    std::vector<std::string> texts;
    // An entry of "stone staircase leading down" with count 2 reads "two stone staircases leading
    // down".
    for (const auto& [text, count] : list)
        texts.push_back(count == 1 ? add_indefinite_article(text)
                                   : number_in_words(static_cast<unsigned>(count)) + " " + make_plural(text, split_words));
    return texts;
}

void note_discovery(explore_discoveries& found, int x, int y) {
    const coord_def square(x, y);
    if (explore_stop_has(EXPLORE_STOP_ITEMS)) {
        if (const monsters* m = monster_at(square);
            m && monster_type_is_mimic(m->type) && (m->flags & MF_KNOWN_MIMIC) == 0) {
            // The mimic's disguise is noted like a real item, so the message does not give the
            // monster away.
            item_record disguise;
            mimic_disguise_item(*m, disguise);
            note_item(found, square, disguise);
        }
        // An index outside the item table means there is no item here to note.
        const int top = current_level.item_grid[x][y];
        if (top >= 0 && top < MAX_ITEMS)
            note_item(found, square, current_level.items[top]);
    }
    // Runs even when items are not asked for; note_feature tests the options for its own kinds.
    note_feature(found, square, current_level.feature_grid[x][y]);
}

bool announce_discoveries(const explore_discoveries& found) {
    if (found.found_kinds == 0)
        return false;
    say_found_list(texts_of(found.items), "Found %s items.");
    say_found_list(texts_of(found.shops), "Found %s shops.");
    say_found_list(counted_texts(found.altars), "Found %s altars.");
    say_found_list(counted_texts(found.gates), "Found %s gates.");
    say_found_list(counted_texts(found.stairs), "Found %s stairs.");
    // One found kind outside the prompt option is enough to stop without a question. With items
    // and altars found (0x21) and a prompt option of 0x20, 0x1 is left and exploring stops; with
    // 0x21 nothing is left and the player is asked.
    if ((found.found_kinds & ~current_options.explore_stop_prompt) != 0)
        return true;
    return prompt_stop_explore(found.found_kinds);
}

// Flags that share no bit with the prompt option mean stop at once, without asking.
bool prompt_stop_explore(int flags) {
    if ((flags & current_options.explore_stop_prompt) == 0)
        return true;
    return ask_yes_no("Stop exploring?", true, 'y', true);
}
