// The identity of the current level and the travel side of level ids: their order, their
// text, the level spec parser and the branch graph.
#pragma once

#include <string>
#include <vector>

#include "core/place.h"

// Equal level types and, for ordinary levels, equal branches and depths.
bool operator==(const level_id& a, const level_id& b);
bool operator!=(const level_id& a, const level_id& b);
// By level type, then for ordinary levels by branch and depth; one special type is one level.
bool operator<(const level_id& a, const level_id& b);
// By level, then by the cell's x and y.
bool operator<(const level_pos& a, const level_pos& b);
bool operator==(const level_pos& a, const level_pos& b);

// The player's branch, depth in it and level type; special levels get branch 23 and depth -1.
level_id current_level_id();
// The player is on an ordinary level.
bool level_type_is_dungeon();

// "D:3", "Lair:$", "Orc" (depth 1), "Abyss", "Pan", "Lab", "Port": the level the text names.
// A bad branch or depth throws its text as a std::string ("Invalid branch \"%s\" in spec
// \"%s\"", "Invalid depth for %s in spec \"%s\"").
level_id parse_level_spec(const std::string& spec);

// The branch's parent in the table; the branch itself for one outside the table.
int branch_parent(int branch);
// Dis, Gehenna, Cocytus and Tartarus.
bool branch_is_hell_child(int branch);
// The branch's parent, and the parent's depth where the overview saw the entrance (0 when it
// has not); the depth given is not used.
void branch_entry_point(int branch, int depth, int& parent, int& entry_depth);
// One level deeper in the same branch; the branch's last level stays.
level_id level_below(const level_id& id);
// One level up; from a branch's first level (or always with to_parent, and from the four
// Hells) the parent level holding the entrance; no level (depth -1) when it is not known.
level_id level_above(const level_id& id, bool to_parent);
level_id level_above_current();
level_id level_below_current();
// The depth the interlevel prompt offers for the branch.
int default_travel_depth(int branch);
// The Dungeon, the player's branch, Hell once a gateway is seen, any branch whose entrance
// the overview recorded.
bool branch_is_known(int branch);
// Appends the level, then the levels holding each branch's entrance up to the Dungeon;
// nothing for a depth outside 1 to 50.
void level_chain(std::vector<level_id>& chain, int branch, int depth);
// The element of b's chain in the deepest branch the two chains share; depth -1 when none.
level_id common_ancestor(const std::vector<level_id>& a, const std::vector<level_id>& b);
// The number of level changes between the two levels; -1 when unknown.
int level_distance(level_id a, level_id b);
