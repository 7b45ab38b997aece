/*
 * Turns the text of a level range into a branch and a span of depths, tests places against it and
 * writes it back as text. Parsing strips a leading "!", splits at the colon and checks the depths
 * and branch, throwing a std::string on failure. Matching ignores the deny flag, which takes
 * effect only when level_ranges_allow combines a list.
 */
#include "leveldesign/level_range.h"

#include <cctype>

#include "core/branch.h"
#include "core/string_util.h"
#include "core/text_helpers.h"

namespace {

// "2-" gives 2 to 100, "3" gives 3 to 3 and "*" gives 1 to 100. A zero at either end or a reversed
// span such as "5-3" throws.
void parse_depth_span(const std::string& span, int& lo, int& hi) {
    if (span == "*") {
        lo = 1;
        hi = branch_bottom_depth;
        return;
    }
    const std::size_t hyphen = span.find('-');
    if (hyphen != std::string::npos) {
        lo = leading_int(span.substr(0, hyphen).c_str());
        const std::string last = span.substr(hyphen + 1);
        hi = last.empty() ? branch_bottom_depth : leading_int(last.c_str());
    } else
        lo = hi = leading_int(span.c_str());
    if (lo == 0 || hi == 0 || hi < lo)
        throw std::string("Bad depth: " + span);
}

}  // namespace

void level_range::set_depths(int lo, int hi) {
    shallowest = lo;
    // A reversed pair collapses instead of throwing: 5 and 3 become 5 to 5.
    deepest = hi == -1 || hi < lo ? lo : hi;
}

level_range level_range::parse(const std::string& text) {
    level_range range(BRANCH_DUNGEON, -1, -1);
    std::string s = trimmed_string(text);
    if (!s.empty() && s[0] == '!') {
        range.deny = true;
        s = trimmed_string(s.substr(1));
    }
    const std::size_t colon = s.find(':');
    if (colon == std::string::npos) {
        range.set_from_word(s);
        return range;
    }
    int lo = -1, hi = -1;
    // The depths are parsed before the branch name, so when both are wrong the error reported is
    // the one about the depth.
    parse_depth_span(trimmed_string(s.substr(colon + 1)), lo, hi);
    range.set_branch(trimmed_string(s.substr(0, colon)), lo, hi);
    return range;
}

void level_range::set_from_word(const std::string& word) {
    // A leading digit means a bare span such as "12-15"; anything else is a branch name covering
    // all its depths. The cast matters because isdigit is undefined for negative char values.
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0]))) {
        set_branch(word, 1, branch_bottom_depth);
        return;
    }
    branch = any_branch;
    parse_depth_span(word, shallowest, deepest);
}

void level_range::set_branch(const std::string& name, int lo, int hi) {
    if (name == "any" || name == "Any")
        branch = any_branch;
    else if ((branch = branch_by_abbrev(name, -1)) == -1)
        throw format_to_string("Unknown branch: '%s'", name.c_str());
    shallowest = lo;
    deepest = hi;
    if (hi < lo)
        throw format_to_string("Level-range %s:%d-%d is malformed", name.c_str(), lo, hi);
}

bool level_range::matches(const level_id& place) const {
    if (place.level_type != LEVEL_DUNGEON)
        return false;
    if (branch == any_branch)
        return contains_absolute(absolute_depth(place.branch, place.depth));
    return branch == place.branch && shallowest <= place.depth && place.depth <= deepest;
}

std::string level_range::depth_text() const {
    if (shallowest == -1)
        return ":??";
    // In a branch of 8 levels, 3 to 5 gives ":3-5", 3 to 100 gives ":3-" and 1 to 8 gives nothing.
    const int levels = is_valid_branch(branch) ? branches[branch].depth : 0;
    if (branch == any_branch || deepest < levels)
        return shallowest == deepest ? format_to_string(":%d", shallowest)
                                     : format_to_string(":%d-%d", shallowest, deepest);
    return shallowest == 1 ? "" : format_to_string(":%d-", shallowest);
}

std::string level_range::describe() const {
    std::string name = "Any";
    if (branch != any_branch)
        name = is_valid_branch(branch) && branches[branch].abbreviation ? branches[branch].abbreviation : "";
    return (deny ? "!" : "") + name + depth_text();
}

bool level_ranges_allow(const std::vector<level_range>& ranges, const level_id& place) {
    bool allowed = false;
    for (const level_range& range : ranges) {
        if (!range.matches(place))
            continue;
        if (range.deny)
            return false;
        // The scan goes on after a match because a later range may still deny: with "Lair,
        // !Lair:3", Lair 2 is allowed and Lair 3 is not, in either order.
        allowed = true;
    }
    return allowed;
}

std::string describe_level_ranges(const std::vector<level_range>& ranges) {
    std::vector<std::string> texts;
    for (const level_range& range : ranges)
        texts.push_back(range.describe());
    return join_with_separators(texts.begin(), texts.end(), ", ", ", ");
}
