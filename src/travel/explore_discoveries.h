// What auto-explore saw for the first time in one step, and how it announces it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/hex_geometry.h"
#include "world/item_record.h"

struct level_stashes;

// Kinds noted, as the bits of "explore_stop".
constexpr int EXPLORE_STOP_ITEMS = 0x1;
constexpr int EXPLORE_STOP_PICKUP = 0x2;
constexpr int EXPLORE_STOP_GREEDY_PICKUP = 0x4;
constexpr int EXPLORE_STOP_STAIRS = 0x8;
constexpr int EXPLORE_STOP_SHOPS = 0x10;
constexpr int EXPLORE_STOP_ALTARS = 0x20;
constexpr int EXPLORE_STOP_PORTALS = 0x40;

struct explore_discoveries {
    int found_kinds = 0;
    level_stashes* stash_info = nullptr;  // fetched once, in greedy explore
    bool stash_info_fetched = false;
    std::vector<std::pair<std::string, item_record>> items;
    std::vector<std::pair<std::string, int>> stairs;
    std::vector<std::pair<std::string, int>> gates;
    std::vector<std::pair<std::string, int>> shops;
    std::vector<std::pair<std::string, int>> altars;
};

// A square seen for the first time: an unrevealed mimic's disguise or the top item, then the
// feature, each when "explore_stop" asks for its kind.
void note_discovery(explore_discoveries& found, int x, int y);
// Prints the lists; true when exploring should stop (a kind not in "explore_stop_prompt", or
// the player answered yes to "Stop exploring?").
bool announce_discoveries(const explore_discoveries& found);
// False when the flags share a bit with "explore_stop_prompt" and the player says no.
bool prompt_stop_explore(int flags);

// The feature's words without article or stop ("stone staircase leading down").
std::string plain_feature_text(int feature);
// One entry per text: "a ..." for one, "three ...s" for more.
std::vector<std::string> counted_texts(const std::vector<std::pair<std::string, int>>& list);
