// Level ranges: a branch (or any branch) and a span of depths where a map may, or may not,
// be used; their text syntax, their text form and the test against a place.
#pragma once

#include <string>
#include <vector>

#include "core/place.h"

// The branch number of "any branch".
inline constexpr int any_branch = 23;
// The deepest depth that stands for the bottom of a branch.
inline constexpr int branch_bottom_depth = 100;

struct level_range {
    level_range(int branch_ = 0, int lo = -1, int hi = -1) : branch(branch_) { set_depths(lo, hi); }

    // deepest is lo when hi is -1 or smaller than lo.
    void set_depths(int lo, int hi);
    // Both depths -1; the branch stays.
    void reset() { shallowest = deepest = -1; }

    // "D:1-5", "Lair:3", "Orc:2-", "D:*", "12-15" (any branch, absolute depths), "Lair",
    // "!Lair". A failure throws its text as a std::string: "Bad depth: <span>",
    // "Unknown branch: '<name>'", "Level-range <name>:<lo>-<hi> is malformed".
    static level_range parse(const std::string& text);

    // Only ordinary dungeon levels match; any branch compares absolute depths.
    bool matches(const level_id& place) const;
    // depth is 0-based.
    bool contains_absolute(int depth) const { return shallowest <= depth + 1 && depth + 1 <= deepest; }

    // "!" when denying, "Any" or the branch's abbreviation, then ":??", ":4", ":1-5", ":3-"
    // or nothing for the whole branch.
    std::string describe() const;
    std::string depth_text() const;

    bool operator==(const level_range& other) const = default;
    bool is_valid() const { return shallowest >= 1 && deepest >= shallowest; }
    int span() const { return deepest - shallowest; }

    int branch;          // 0 to 22, or any_branch
    int shallowest = -1; // from 1; -1 unset
    int deepest = -1;    // branch_bottom_depth for the bottom of the branch
    bool deny = false;   // a place inside excludes the map

private:
    void set_from_word(const std::string& word);
    void set_branch(const std::string& name, int lo, int hi);
};

// A matching denying range answers false at once; otherwise true when any range matched.
// A list without ranges matches nothing.
bool level_ranges_allow(const std::vector<level_range>& ranges, const level_id& place);

// The ranges' texts joined by ", ".
std::string describe_level_ranges(const std::vector<level_range>& ranges);
