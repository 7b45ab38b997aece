/*
 * Builds the kill listing as one text. The records are first regrouped by the options' kill map;
 * then each non-empty category becomes a sorted vector of entries. That vector is offered to the
 * Lua hook "c_kill_list", and the default text is written when the call fails. After the last
 * category the hook is called once more, with the grand total. The text under construction is
 * handed to the hook's scope as well as being appended to here, so the order of calls is the order
 * of the listing.
 */
#include "records/kill_listing.h"

#include <algorithm>
#include <cstdio>

#include <lua.hpp>

#include "core/english.h"
#include "core/place.h"
#include "lua/lua_state_manager.h"
#include "world/monster_species.h"
#include "monsters/monster_type_name.h"
#include "options/option_values.h"
#include "records/kills_library.h"

namespace {

// The hook may run this many instructions between two runs of the count hook.
constexpr int kill_hook_throttle_unit = 500000;

// Pluralised before " of " and " labeled ", unless the name ends with an undead word.
const char* const kind_split_words[] = {" of ", " labeled ", nullptr};
const char* const kind_no_split_endings[] = {"zombie", "skeleton", "simulacrum", nullptr};

// A count below 2 gives the name with an article and no number; from 2 on the number precedes the
// plural.
std::string counted_kind_name(const std::string& name, int kills) {
    if (kills < 2)
        return add_indefinite_article(name, false);
    return std::to_string(kills) + " " + make_plural(name, kind_split_words, kind_no_split_endings);
}

std::string repeat_count_text(int kills) {
    if (kills == 2)
        return " (twice)";
    if (kills == 3)
        return " (thrice)";
    return " (" + std::to_string(kills) + " times)";
}

// Starts with a space so that it can be appended straight to a name; places are separated by
// single spaces.
std::string place_list_text(const std::vector<unsigned short>& places) {
    std::string text = " (";
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i)
            text += ' ';
        text += short_place_name(places[i]);
    }
    return text + ")";
}

std::string kind_tally_with_places(const std::string& name, const monster_kind_key& key,
                                   const kind_kill_tally& tally, int dump_kill_places) {
    // Settings other than 0 and 2 act alike: a kind killed in one place shows it, an ordinary kind
    // with three places shows none, and a unique shows all that are held.
    if (dump_kill_places != 0 &&
        (tally.places.size() == 1 || monster_type_is_unique(key.type) || dump_kill_places == 2))
        return name + place_list_text(tally.places);
    return name;
}

// Lifts the user interpreter's instruction interval for the length of one hook call.
class kill_hook_interval {
public:
    // Remembers the interval in force so the destructor can put it back however the hook call
    // ends, including by an exception.
    explicit kill_hook_interval(lua_state_manager& lua) : lua(lua), previous(lua.throttle_unit) {
        lua.throttle_unit = kill_hook_throttle_unit;
    }
    ~kill_hook_interval() { lua.throttle_unit = previous; }
    // A copy would restore the interval a second time, possibly after someone else had changed it.
    kill_hook_interval(const kill_hook_interval&) = delete;
    kill_hook_interval& operator=(const kill_hook_interval&) = delete;

private:
    lua_state_manager& lua;
    int previous;
};

// Calls "c_kill_list" with the entries, the title (or nil) and the separator flag, or with
// nil and the grand total when entries is null. True when the hook ran without error.
bool call_kill_hook(lua_state_manager& lua, std::string& text, const std::vector<kill_entry>* entries,
                    const char* title, bool separator, const std::string& grand) {
    // Without an interpreter state the hook counts as failed, which makes the callers fall back to
    // their own text.
    lua_State* ls = lua.manager_state();
    if (!ls)
        return false;
    const std::vector<kill_entry> no_entries;
    // Stays alive until the function returns, so it covers the hook call below. The empty vector
    // is declared before it and is therefore destroyed after it.
    const kill_listing_scope scope(ls, text, entries ? *entries : no_entries);
    {
        // Lives just for the pushing of the arguments; the inner block ends before the hook runs,
        // so the user's code does not run under it.
        const lua_ceiling_lifted lifted(lua);
        if (entries) {
            scope.push_entries();
            if (title)
                lua_pushstring(ls, title);
            else
                lua_pushnil(ls);
            lua_pushboolean(ls, separator);
        } else {
            lua_pushnil(ls);
            lua_pushstring(ls, grand.c_str());
        }
    }
    const kill_hook_interval interval(lua);
    // The argument count must match the pushes above: entries, title or nil, and flag make 3; nil
    // and the grand total make 2. The nil title keeps the flag in third position.
    return lua.call_lua_function_stack("c_kill_list", entries ? 3 : 2, 0);
}

void add_category_listing(lua_state_manager& lua, std::string& text, const std::vector<kill_entry>& entries,
                          long count, const char* title, bool separator) {
    // A successful hook replaces the whole default text of the category, heading and count
    // included.
    if (call_kill_hook(lua, text, &entries, title, separator, ""))
        return;
    // A failed call that left no error message goes on to the default text without a notice.
    if (!lua.error.empty())
        text += "Lua error:\n" + lua.error + "\n\n";
    if (separator)
        text += "\n";
    text += "Vanquished Creatures";
    if (title)
        text += std::string(" (") + title + ")";
    text += "\n";
    for (const kill_entry& entry : entries)
        text += "  " + entry.desc + "\n";
    // The count is of kills, not of lines, so one entry with seven kills ends in "7 creatures
    // vanquished."
    text += std::to_string(count) + " creature" + (count >= 2 ? "s" : "") + " vanquished.\n";
}

}  // namespace

const char* kill_category_title(int category) {
    switch (category) {
    case kc_you: return "you";
    case kc_friend: return "collateral kills";
    case kc_other: return "others";
    default: return "";
    }
}

std::string kind_base_name(const monster_kind_key& key) {
    std::string name =
        key.type == MONS_PANDEMONIUM_LORD ? "demon lord" : monster_type_name(key.type, MONS_NAME_PLAIN);
    // The spectre's word goes in front and the other undead words behind. A shapeshifter adds
    // nothing here, because describe_kind_tally marks it after the count.
    switch (key.modifier) {
    case km_zombie: name += " zombie"; break;
    case km_skeleton: name += " skeleton"; break;
    case km_simulacrum: name += " simulacrum"; break;
    case km_spectre: name = "spectral " + name; break;
    default: break;
    }
    if (key.type == MONS_LARGE_ABOMINATION)
        name = "large " + name;
    else if (key.type == MONS_ILLUSORY_RAKSHASA)
        name = "illusory " + name;
    return name;
}

std::string describe_kind_tally(const monster_kind_key& key, const kind_kill_tally& tally,
                                int dump_kill_places) {
    std::string name = kind_base_name(key);
    const bool unique = monster_type_is_unique(key.type);
    // A unique keeps its bare name and gets a count from the second kill on, such as " (twice)" or
    // " (5 times)". Other kinds get an article or number first, then the shapeshifter mark, and
    // the places last.
    if (!unique) {
        name = counted_kind_name(name, tally.kills);
        if (key.modifier == km_shapeshifter && key.type != MONS_GLOWING_SHAPESHIFTER &&
            key.type != MONS_SHAPESHIFTER)
            name += " (shapeshifter)";
    } else if (tally.kills >= 2) {
        name += repeat_count_text(tally.kills);
    }
    return kind_tally_with_places(name, key, tally, dump_kill_places);
}

std::string describe_ghost_kill(const ghost_kill& ghost, int dump_kill_places) {
    if (dump_kill_places == 0)
        return ghost.name;
    return ghost.name + " (" + short_place_name(ghost.place) + ")";
}

// Appends without clearing, and the sort covers the whole vector, so the caller passes an empty
// one for each category. A kind with 7 kills and two ghosts add three entries and return 9.
long collect_kill_entries(const kill_category_list& list, std::vector<kill_entry>& entries,
                          int dump_kill_places) {
    long count = 0;
    for (const auto& [key, tally] : list.kinds) {
        // The values follow the order in which kill_entry declares its fields; a change there must
        // be matched here and for the ghosts below.
        entries.push_back({tally.kills, tally.exp, kind_base_name(key),
                           describe_kind_tally(key, tally, dump_kill_places), key.type, key.modifier,
                           tally.places});
        count += tally.kills;
    }
    for (const ghost_kill& ghost : list.ghosts) {
        entries.push_back({1, ghost.exp, "", describe_ghost_kill(ghost, dump_kill_places), -1, 0, {ghost.place}});
        ++count;
    }
    // With experience 20, 50 and 20, the 50 comes first and the other two follow by base name. A
    // ghost's empty base name puts it ahead of a kind of equal experience, and full ties keep the
    // order in which they were added.
    std::stable_sort(entries.begin(), entries.end(), [](const kill_entry& a, const kill_entry& b) {
        return a.exp != b.exp ? a.exp > b.exp : a.base_name < b.base_name;
    });
    return count;
}

kill_records regroup_kills(const kill_records& records, const option_values& options) {
    kill_records regrouped;
    for (int c = 0; c < num_kill_categories; ++c) {
        const int target = options.kill_map[c];
        // A target outside the categories leaves the category where it is. With a map of 0, 0, 2
        // the friends' kills join the player's. Lower categories merge first, so their experience
        // value is the one kept for a shared kind.
        regrouped.categories[target >= 0 && target < num_kill_categories ? target : c].merge(records.categories[c]);
    }
    return regrouped;
}

std::string kills_print_all(const kill_records& records, const option_values& options,
                            lua_state_manager& lua) {
    // With nothing killed the hook is not called, not even for the grand total.
    if (records.empty())
        return "";
    const kill_records regrouped = regroup_kills(records, options);
    std::string text;
    bool separator = false;
    int listed = 0;
    long total = 0;
    for (int c = 0; c < num_kill_categories; ++c) {
        const kill_category_list& list = regrouped.categories[c];
        if (list.empty())
            continue;
        ++listed;
        std::vector<kill_entry> entries;
        const long count = collect_kill_entries(list, entries, options.dump_kill_places);
        total += count;
        // The player's own list has no title: the hook receives nil and the default heading has no
        // parentheses.
        add_category_listing(lua, text, entries, count, c == kc_you ? nullptr : kill_category_title(c), separator);
        separator = true;
    }
    const std::string grand = listed >= 2 ? "Grand Total: " + std::to_string(total) + " creatures vanquished" : "";
    // The hook call stands first in the condition so that it runs even when one category was
    // listed; it then receives an empty total. Categories of 12 and 3 kills give "Grand Total: 15
    // creatures vanquished".
    if (!call_kill_hook(lua, text, nullptr, nullptr, false, grand) && listed >= 2)
        text += "\n" + grand + "\n";
    return text;
}

std::string kills_print_all(const kill_records& records) {
    return kills_print_all(records, current_options, user_lua);
}
