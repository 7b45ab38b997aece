// The kill listing of the character dump: the texts of each kind and ghost, the entries of
// a category, and the whole listing, which the user's "c_kill_list" hook may write itself.
#pragma once

#include <string>
#include <vector>

#include "records/kill_records.h"

class lua_state_manager;
struct option_values;

// One line of a listing, built for the listing and the kills library, never stored.
struct kill_entry {
    int nkills = 0;
    int exp = 0;
    std::string base_name;  // empty for a ghost
    std::string desc;
    int monnum = -1;  // the monster type, -1 for a ghost
    int modifier = km_none;
    std::vector<unsigned short> places;
};

// 1 "collateral kills", 2 "others", 0 "you" (never shown); empty for any other number.
const char* kill_category_title(int category);

// The kind's plain name with its modifier's words: "goblin zombie", "spectral goblin".
std::string kind_base_name(const monster_kind_key& key);

// dump_kill_places: 0 no places, 1 places for one place or a unique, 2 all places.
std::string describe_kind_tally(const monster_kind_key& key, const kind_kill_tally& tally,
                                int dump_kill_places);
std::string describe_ghost_kill(const ghost_kill& ghost, int dump_kill_places);

// The list's entries, highest experience first, equal experience by base name; the count of
// kills they hold.
long collect_kill_entries(const kill_category_list& list, std::vector<kill_entry>& entries,
                          int dump_kill_places);

// Each category merged into the one the options' kill map names for it.
kill_records regroup_kills(const kill_records& records, const option_values& options);

// The whole listing; empty when nothing was killed. The hook "c_kill_list" of lua is called
// for each listed category and once at the end; a category whose call fails gets the
// default text.
std::string kills_print_all(const kill_records& records, const option_values& options,
                            lua_state_manager& lua);
// With the current options and the user's interpreter.
std::string kills_print_all(const kill_records& records);
