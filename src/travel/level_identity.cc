// The identity of the current level and the travel side of level ids.
#include "travel/level_identity.h"

#include <cstdlib>

#include "core/branch.h"
#include "core/string_util.h"
#include "travel/dungeon_overview.h"
#include "world/player.h"

namespace {

constexpr int hell_portal_feature = 71;  // enter_hell
// No chain of branch entrances is longer than the branch table.
constexpr int max_chain_steps = NUM_BRANCHES;
constexpr int max_chain_depth = 50;

// Null for a branch outside the table, so callers test the row before reading it.
const branch_info* branch_row(int branch) {
    return is_valid_branch(branch) ? &branches[static_cast<std::size_t>(branch)] : nullptr;
}

}  // namespace

level_id current_level_id() {
    return level_id(you.branch, depth_in_branch(you.branch, you.depth), you.level_type);
}

bool level_type_is_dungeon() { return you.level_type == LEVEL_DUNGEON; }

packed_place level_id::packed() const { return pack_place(branch, depth, level_type); }

std::string level_id::describe(bool long_name, bool with_number) const {
    return place_name(packed(), long_name, with_number);
}

bool operator==(const level_id& a, const level_id& b) {
    if (a.level_type != b.level_type)
        return false;
    // Branch and depth count for ordinary levels only: two ids of type LEVEL_ABYSS are equal
    // whatever their other fields hold.
    return a.level_type != LEVEL_DUNGEON || (a.branch == b.branch && a.depth == b.depth);
}

bool operator!=(const level_id& a, const level_id& b) { return !(a == b); }

bool operator<(const level_id& a, const level_id& b) { return level_id_order()(a, b); }

bool operator<(const level_pos& a, const level_pos& b) {
    if (a.id < b.id)
        return true;
    if (b.id < a.id)
        return false;
    return a.pos < b.pos;
}

bool operator==(const level_pos& a, const level_pos& b) { return a.id == b.id && a.pos == b.pos; }

level_id parse_level_spec(const std::string& spec) {
    // Without a colon, substr(0, npos) keeps the whole text, so "Orc" becomes the branch part and
    // the depth part stays empty.
    const std::size_t colon = spec.find(':');
    const std::string branch_part = spec.substr(0, colon);
    const std::string depth_part = colon == std::string::npos ? "" : spec.substr(colon + 1);
    constexpr struct {
        const char* name;
        int type;
    } special_levels[] = {
        {"Abyss", LEVEL_ABYSS}, {"Pan", LEVEL_PANDEMONIUM}, {"Lab", LEVEL_LABYRINTH}, {"Port", LEVEL_PORTAL_VAULT}};
    // Special names are compared before the branch table and ignore the depth part: "Abyss:3"
    // gives the same level as "Abyss".
    for (const auto& special : special_levels)
        if (branch_part == special.name)
            return level_id(special.type);
    const int branch = branch_by_abbrev(branch_part, -1);
    if (branch == -1)
        throw format_to_string("Invalid branch \"%s\" in spec \"%s\"", branch_part.c_str(), spec.c_str());
    const int deepest = branches[static_cast<std::size_t>(branch)].depth;
    // An empty depth means 1 and "$" the branch's depth in the table, so for a branch of depth 8
    // "$" gives 8 and "9" is refused below.
    const int depth = depth_part.empty() ? 1 : depth_part == "$" ? deepest : leading_int(depth_part.c_str());
    if (depth < 0 || depth > deepest)
        throw format_to_string("Invalid depth for %s in spec \"%s\"", branch_part.c_str(), spec.c_str());
    return level_id(branch, depth, LEVEL_DUNGEON);
}

int branch_parent(int branch) {
    const branch_info* row = branch_row(branch);
    return row ? row->parent : branch;
}

bool branch_is_hell_child(int branch) {
    const branch_info* row = branch_row(branch);
    return row && row->is_hell != 0;
}

// An entry_depth of 0 is the sign for an unseen entrance, which callers must test; the parent is
// filled in from the table even then.
void branch_entry_point(int branch, int, int& parent, int& entry_depth) {
    parent = branch_parent(branch);
    const auto seen = overview_branch_stairs.find(branch);
    entry_depth = seen == overview_branch_stairs.end() ? 0 : seen->second.depth;
}

level_id level_below(const level_id& id) {
    const branch_info* row = branch_row(id.branch);
    if (!row || id.depth >= row->depth)
        return id;
    return level_id(id.branch, id.depth + 1, id.level_type);
}

level_id level_above(const level_id& id, bool to_parent) {
    int depth = id.depth - 1;
    // Depth 0 skips the same-branch return below and sends the search on to the branch entrance.
    if (to_parent || branch_is_hell_child(id.branch))
        depth = 0;
    if (depth >= 1)
        return level_id(id.branch, depth, LEVEL_DUNGEON);
    if (id.branch == BRANCH_DUNGEON)
        return level_id();
    int parent = 0;
    int entry_depth = 0;
    branch_entry_point(id.branch, id.depth, parent, entry_depth);
    if (entry_depth >= 1)
        return level_id(parent, entry_depth, LEVEL_DUNGEON);
    // Reached when the overview has no entrance for the vestibule. The hell_exit field is one less
    // than the depth in the Dungeon: 20 gives Dungeon level 21.
    if (id.branch == BRANCH_VESTIBULE_OF_HELL)
        return level_id(BRANCH_DUNGEON, you.hell_exit + 1, LEVEL_DUNGEON);
    return level_id();
}

level_id level_above_current() { return level_above(current_level_id(), false); }

level_id level_below_current() { return level_below(current_level_id()); }

// Climbs from the current level through the recorded entrances until it meets the wanted branch,
// and offers the level the climb arrives at. From a branch entered on Dungeon level 8, asking for
// the Dungeon gives 8. A branch not met on the way up gives 1.
int default_travel_depth(int branch) {
    const level_id here = current_level_id();
    const bool in_hell = here.branch >= BRANCH_VESTIBULE_OF_HELL && here.branch <= BRANCH_TARTARUS;
    if (branch == BRANCH_DUNGEON && here.level_type == LEVEL_DUNGEON && in_hell)
        return you.hell_exit + 1;
    int from = here.branch;
    int depth = here.depth;
    // The bound ends the climb even if the parent links were to form a circle.
    for (int step = 0; step < max_chain_steps; ++step) {
        int parent = 0;
        int entry_depth = 0;
        branch_entry_point(from, depth, parent, entry_depth);
        if (entry_depth == 0)
            break;
        if (parent == branch)
            return entry_depth;
        from = parent;
        depth = entry_depth;
    }
    return 1;
}

bool branch_is_known(int branch) {
    if (branch == BRANCH_DUNGEON || branch == you.branch)
        return true;
    if (branch == BRANCH_VESTIBULE_OF_HELL)
        return portal_feature_known(hell_portal_feature);
    return overview_branch_stairs.count(branch) != 0;
}

void level_chain(std::vector<level_id>& chain, int branch, int depth) {
    for (int step = 0; step < max_chain_steps && depth >= 1 && depth <= max_chain_depth; ++step) {
        chain.push_back(level_id(branch, depth, LEVEL_DUNGEON));
        if (branch == BRANCH_DUNGEON)
            return;
        int parent = 0;
        // The depth is both the unused by-value argument and the output. An unseen entrance sets
        // it to 0, which ends the loop and leaves a chain that stops short of the Dungeon.
        branch_entry_point(branch, depth, parent, depth);
        branch = parent;
    }
}

// Chains run from the level itself outward, so the walk goes from their far ends inward, pairing
// branches. With chains (X:3, Dungeon:8) and (Y:2, Dungeon:11) the Dungeon pair matches, X and Y
// do not, and the result is Dungeon:11, b's element.
level_id common_ancestor(const std::vector<level_id>& a, const std::vector<level_id>& b) {
    level_id found;
    auto ia = a.rbegin();
    for (auto ib = b.rbegin(); ia != a.rend() && ib != b.rend() && ia->branch == ib->branch; ++ia, ++ib)
        found = *ib;
    return found;
}

// Adds three parts: the climb from a to the shared branch, the walk inside that branch, and the
// descent to b. For level 3 of a branch entered on Dungeon:8 and level 2 of another entered on
// Dungeon:11, that is 3 + 3 + 2 = 8.
int level_distance(level_id a, level_id b) {
    if (a == b)
        return 0;
    if (a.branch == b.branch)
        return std::abs(a.depth - b.depth);
    std::vector<level_id> chain_a;
    std::vector<level_id> chain_b;
    level_chain(chain_a, a.branch, a.depth);
    level_chain(chain_b, b.branch, b.depth);
    const level_id common = common_ancestor(chain_a, chain_b);
    if (common.depth == -1)
        return -1;
    int distance = 0;
    for (int step = 0; a.branch != common.branch; ++step) {
        if (step >= max_chain_steps)
            return -1;
        // Leaving a branch from depth n costs n changes: n - 1 up to its first level and one more
        // through the entrance.
        distance += a.depth;
        int parent = 0;
        int entry_depth = 0;
        branch_entry_point(a.branch, a.depth, parent, entry_depth);
        if (entry_depth == 0)
            return -1;
        a = level_id(parent, entry_depth, LEVEL_DUNGEON);
    }
    distance += std::abs(a.depth - common.depth);
    // The chain of b starts at b itself, so the depths added are those of the branches below the
    // shared one; the common level ends the sum.
    for (const level_id& below : chain_b) {
        if (below == common)
            break;
        distance += below.depth;
    }
    return distance;
}
