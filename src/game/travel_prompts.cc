/*
 * Asks the player for a travel destination and turns the keys into a travel_target.
 * prompt_travel_destination first gets a branch number or a negative code from
 * prompt_travel_branch; only a branch number leads on to prompt_travel_depth. That prompt keeps a
 * default target which typed text and special keys change until Enter accepts it. Accepted targets
 * may be stored as text in last_destination_text, which the branch prompt offers beside Enter,
 * while the target that Enter repeats is level_target.
 */
#include "game/travel_prompts.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/branch.h"
#include "core/string_util.h"
#include "core/text_helpers.h"
#include "game/help_screens.h"
#include "travel/interlevel_travel.h"
#include "travel/level_identity.h"
#include "travel/travel_cache.h"
#include "travel/waypoints.h"
#include "ui/key_reading.h"
#include "ui/line_input.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"

namespace {

constexpr int key_ctrl_p = 16;
constexpr int key_escape = 27;
constexpr std::size_t depth_line_length = 100;

std::vector<int> listed_branches(int flags) {
    std::vector<int> list;
    for (int b = 0; b < NUM_BRANCHES; ++b) {
        // Even when all branches are wanted, entries without a short name or with depth -1 are
        // left out.
        const bool listed = (flags & TPF_SHOW_ALL_BRANCHES) ? branches[b].short_name && branches[b].depth != -1
                                                             : branch_is_known(b);
        if (listed)
            list.push_back(b);
    }
    return list;
}

void print_branches(const std::vector<int>& list) {
    std::string line;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const branch_info& b = branches[list[i]];
        line += format_to_string("(%c) %-14s ", b.letter, b.short_name);
        // Four branches go on a line, and the last line is printed even when short: six branches
        // give lines of four and two.
        if (i % 4 == 3 || i + 1 == list.size()) {
            mpr(line);
            line.clear();
        }
    }
}

std::string branch_prompt_hints(int flags, bool showing_waypoints) {
    std::vector<std::string> hints;
    if (flags & TPF_ALLOW_WAYPOINTS) {
        if (showing_waypoints)
            hints.push_back("* - list branches");
        else if (waypoint_count() > 0)
            hints.push_back("* - list waypoints");
    }
    if ((flags & TPF_REMEMBER_TARGET) && !last_destination_text.empty())
        hints.push_back("Enter - " + last_destination_text);
    hints.push_back("? - help");
    return "(" + join_with_separators(hints.begin(), hints.end(), ", ") + ") ";
}

// The branch the key names, or the code for the key; loop is set for keys that ask again.
int branch_for_key(int key, int flags, const std::vector<int>& list, bool& showing_waypoints, bool& loop) {
    loop = false;
    switch (key) {
    case '\n': case '\r': return TRAVEL_PROMPT_REPEAT;
    case key_ctrl_p: return branch_parent(current_level_id().branch);
    case key_escape: return TRAVEL_PROMPT_CANCEL;
    case '*':
        // Waypoints are shown only if there are some, but switching back to the branches works
        // even when there are none.
        if (showing_waypoints || waypoint_count() > 0)
            showing_waypoints = !showing_waypoints;
        loop = true;
        // The caller ignores this value because loop is set; otherwise it would mean branch 0.
        return 0;
    case '.': return current_level_id().branch;
    case '<': return (flags & TPF_ALLOW_UPDOWN) ? TRAVEL_PROMPT_STAIRS_UP : TRAVEL_PROMPT_CANCEL;
    case '>': return (flags & TPF_ALLOW_UPDOWN) ? TRAVEL_PROMPT_STAIRS_DOWN : TRAVEL_PROMPT_CANCEL;
    case '?':
        show_interlevel_travel_branch_help();
        redraw_everything();
        loop = true;
        return 0;
    default: break;
    }
    // Listed branches are tried before the digits. The range test comes first because toupper is
    // undefined for negative values other than EOF and for values beyond a byte.
    for (int b : list)
        if (key >= 0 && key < 256 && branches[b].letter == std::toupper(key))
            return b;
    if ((flags & TPF_ALLOW_WAYPOINTS) && key >= '0' && key <= '9')
        return -(key - '0' + 1);
    return TRAVEL_PROMPT_CANCEL;
}

// Ends the line at once, untyped, on the keys that change the default.
int depth_key_filter(int& key) {
    // The key is changed in place, so change_default needs only the case for '-'.
    if (key == 'p' || key == key_ctrl_p)
        key = '-';
    switch (key) {
    case '$': case '<': case '>': case '?': case '^': case '-': return -1;
    default: return 1;
    }
}

// The default changed by a filter key; false for '?', which changes nothing.
bool change_default(int key, travel_target& target) {
    // A reference, so the cases below change the caller's target itself.
    level_id& id = target.place.id;
    switch (key) {
    case '$': id = travel_cache.deepest_known_level(id); break;
    case '-': id = level_above(id, true); break;
    case '<': id = level_above(id, false); break;
    case '>': id = level_below(id); break;
    case '^': target.entrance_only = !target.entrance_only; break;
    case '?':
        show_interlevel_travel_depth_help();
        redraw_everything();
        return false;
    default: return false;
    }
    return true;
}

void remember_target(const travel_target& target, int flags) {
    // A depth below 1 names no level, so the earlier remembered text stays.
    if ((flags & TPF_REMEMBER_TARGET) && target.place.id.depth >= 1)
        last_destination_text = describe_travel_target(target, false, false);
}

}  // namespace

void apply_typed_depth(const std::string& typed, travel_target& target) {
    std::string text = trimmed_string(typed);
    // An empty line keeps the default whole, its entrance setting included.
    if (text.empty())
        return;
    const std::string::size_type entrance = text.find("(entrance)");
    // Set anew by any other text, so typing a plain "3" also clears an entrance setting made
    // earlier.
    target.entrance_only = entrance != std::string::npos;
    if (target.entrance_only) {
        text.erase(entrance, std::string("(entrance)").size());
        text = trimmed_string(text);
    }
    // "(entrance)" alone keeps the default depth and changes only the entrance setting.
    if (text.empty())
        return;
    target.place.id.depth = std::atoi(text.c_str());
    // atoi gives 0 both for "0" and for text without a number. "0" becomes the entrance of level
    // 1; "abc" stays at depth 0, which prompt_travel_destination turns into -1. "05" is simply
    // level 5.
    if (target.place.id.depth == 0 && text[0] == '0') {
        target.place.id.depth = 1;
        target.entrance_only = true;
    }
}

int prompt_travel_branch(int flags) {
    const std::vector<int> list = listed_branches(flags);
    if (list.empty())
        return 0;
    bool showing_waypoints = false;
    while (true) {
        mesclr(true);
        if (showing_waypoints)
            list_waypoints();
        else
            print_branches(list);
        mpr("Where to? " + branch_prompt_hints(flags, showing_waypoints), MSGCH_PROMPT);
        bool loop = false;
        const int chosen = branch_for_key(read_key_skip_prefix(), flags, list, showing_waypoints, loop);
        if (!loop)
            return chosen;
    }
}

travel_target prompt_travel_depth(int branch) {
    // A branch with a single level needs no question.
    if (branches[branch].depth == 1)
        return travel_target(level_pos(level_id(branch, 1, LEVEL_DUNGEON)));
    travel_target target(level_pos(level_id(branch, default_travel_depth(branch), LEVEL_DUNGEON)));
    while (true) {
        mesclr(true);
        mpr(format_to_string("What level of %s? (default %s, ? - help) ",
                             branches[target.place.id.branch].long_name,
                             describe_travel_target(target, true, false).c_str()),
            MSGCH_PROMPT);
        // Cleared on each pass, so a line ended by a special key before any typing reads as empty.
        char buffer[depth_line_length + 1] = {};
        const int result = read_line_with_history(buffer, sizeof buffer, 80, nullptr, depth_key_filter);
        if (result == key_escape)
            return travel_target(level_pos(level_id(0, 0, LEVEL_DUNGEON)));
        // Applied before the key's own change, so typing 5 and then '<' starts from level 5.
        apply_typed_depth(buffer, target);
        if (result == 0)
            return target;
        // A change that leaves a depth below 1 is raised to 1, so the next prompt has a level to
        // offer.
        if (change_default(result, target) && target.place.id.depth < 1)
            target.place.id.depth = 1;
    }
}

travel_target prompt_travel_destination(int flags) {
    const int b = prompt_travel_branch(flags);
    if (b == TRAVEL_PROMPT_CANCEL)
        return travel_target();
    if (b == TRAVEL_PROMPT_REPEAT)
        return level_target;
    // Must be tested before the waypoint case at the end, as these codes are negative too.
    if (b == TRAVEL_PROMPT_STAIRS_UP || b == TRAVEL_PROMPT_STAIRS_DOWN) {
        const travel_target target(level_pos(b == TRAVEL_PROMPT_STAIRS_UP ? level_above(current_level_id(), false)
                                                                          : level_below(current_level_id())));
        remember_target(target, flags);
        return target;
    }
    if (b >= 0) {
        travel_target target = prompt_travel_depth(b);
        // In a branch of 10 levels, a typed 12 becomes -1, and so does the 0 of a cancelled depth
        // prompt. Neither is remembered.
        if (target.place.id.depth < 1 || target.place.id.depth > branches[target.place.id.branch].depth)
            target.place.id.depth = -1;
        if (target.place.id.depth >= 0)
            remember_target(target, flags);
        return target;
    }
    // Undoes the coding of branch_for_key: -3 is waypoint 2.
    travel_to_waypoint(-b - 1);
    return travel_target();
}
