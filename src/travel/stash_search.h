// Searching what the stash tracker remembers: the hits, the annotations of items that user
// hooks and spell lists add, and the patterns a search text turns into.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/place.h"
#include "lua/text_pattern.h"
#include "travel/stash_store.h"

// More hits than this make the search too broad to show.
inline constexpr int stash_search_result_cap = 400;
// The distance of a level without a known route.
inline constexpr int stash_search_no_route = 1000;

// One hit: a stash or a shop, exactly one of the two pointers set. They point into
// stash_tracker, which nothing changes while the results are shown.
struct stash_search_result {
    level_pos pos;
    int player_distance = 0;
    int matches = 0;  // summed quantities of a stash's matching items, matching stock lines
    int count = 0;    // matching item records
    std::string match;
    const stash_record* stash = nullptr;
    const shop_info* shop = nullptr;
};

// Nearer levels first, then more matches first.
bool stash_result_before(const stash_search_result& a, const stash_search_result& b);

// The text the user hook adds for the item, then the plain spell list of an identified book
// or of a rod with two identified spells or more. exclusive lets the hook see that item only.
std::string stash_annotate_item(const char* hook, const item_record& item, bool exclusive);

// A search text as a pattern: a Lua expression when it holds one of the operators, else a
// glob that ignores case. A Lua failure while matching is reported once, and from then on
// the pattern matches nothing.
class stash_search_pattern : public base_pattern {
public:
    explicit stash_search_pattern(const std::string& text);
    ~stash_search_pattern() override;

    bool is_valid() const override;
    bool matches(const std::string& text) const override;
    // A Lua call failed while matching.
    bool failed() const { return lua_failed; }

private:
    std::unique_ptr<base_pattern> pattern;
    bool is_lua;
    mutable bool lua_failed = false;
};
