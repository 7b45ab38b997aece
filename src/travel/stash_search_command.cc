/*
 * Carries a search from the prompt to the results menu. The command reads a line, settles what an
 * empty line or "." stands for, builds the pattern, lets the tracker collect hits and either
 * reports a problem or opens the menu. The remembered text and the history last from one search to
 * the next until the registered reset clears them.
 */
#include "travel/stash_search_command.h"

#include <vector>

#include "core/global_resets.h"
#include "core/text_helpers.h"
#include "travel/level_identity.h"
#include "travel/stash_search.h"
#include "travel/stash_search_menus.h"
#include "travel/stash_store.h"
#include "ui/message.h"

std::string stash_search_text;
input_history stash_search_history(15);

void reset_stash_search_state() {
    stash_search_text.clear();
    stash_search_history = input_history(15);
}

static const global_reset_registration reset_stash_search_registration(
    320, reset_stash_search_state, {"stash_search_text", "stash_search_history"});

namespace {

// The search text is read into this many bytes, its end included.
constexpr int search_line_size = 400;
constexpr int search_wrap_width = 80;

bool current_level_tracks_items() { return level_type_allows_stashes(current_level_id().level_type); }

}  // namespace

void stash_search_prompt() {
    std::vector<std::string> hints;
    if (!stash_search_text.empty())
        hints.push_back("Enter for \"" + stash_search_text + "\"");
    // Left out when "." is the remembered text, since the Enter hint already offers it.
    if (current_level_tracks_items() && stash_search_text != ".")
        hints.push_back("press . for all items on level");
    // With "axe" remembered on a tracked level, the prompt reads: Search for what [Enter for
    // "axe", or press . for all items on level]?
    std::string text = join_with_separators(hints.begin(), hints.end(), ", or ", ", or ");
    if (!text.empty())
        text = " [" + text + "]";
    mpr("Search for what" + text + "?", MSGCH_PROMPT);
}

void stash_search_command() {
    stash_search_prompt();
    char line[search_line_size] = {};
    const int result = read_line_with_history(line, sizeof line, search_wrap_width, &stash_search_history, nullptr);
    mesclr();
    if (result != 0 || (line[0] == '\0' && stash_search_text.empty()))
        return;

    std::string text = line[0] != '\0' ? std::string(line) : stash_search_text;
    const std::string old_text = stash_search_text;
    // Stored before "." is replaced by a place name, so that repeating it with Enter on another
    // level searches that level.
    stash_search_text = text;
    if (text == ".") {
        if (!current_level_tracks_items()) {
            mpr("Cannot track items on this level.");
            return;
        }
        // Takes the braced form of the prefix that the search puts before each item's text.
        text = "{" + current_level_id().describe(false, true) + "}";
    }

    const stash_search_pattern pattern(text);
    if (!pattern.is_valid()) {
        mpr("Your search expression is invalid.");
        // An invalid expression is not kept, so the next prompt offers the earlier text again.
        stash_search_text = old_text;
        return;
    }
    std::vector<stash_search_result> results;
    stash_tracker.get_matching(pattern, results);
    // A Lua expression that failed matches nothing; its error has been reported.
    if (pattern.failed())
        results.clear();
    if (results.empty())
        mpr("Can't find anything matching that.");
    else if (static_cast<int>(results.size()) > stash_search_result_cap)
        mpr("Too many matches; use a more specific search.");
    else
        show_stash_search_results(results);
}
