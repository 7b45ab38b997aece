// Short English descriptions of terrain features and the article rule that fits them into sentences.
#pragma once

#include <string>
#include <vector>

#include "names/dungeon_feature.h"

class base_pattern;

// Trap type of a trap feature on a cell without a trap record.
constexpr int TRAP_UNASSIGNED = 11;

// The bare description ("rock wall", "Some lava"); empty for undescribed features.
// Trap features with a trap type other than 11 are named by the trap type.
std::string feature_base_name(int feature, int trap_type);

// The base text as the look-around texts use it; monster speech asks it with trap type 11.
std::string feature_base_description(dungeon_feature_type feature, int trap_type);

// Adds the article of the description level (0 "The", 1 "the", 2 "A", 3 "a",
// 6 plain, 12 none) and, with add_stop, a full stop. An empty text stays empty.
std::string describe_with_article(int level, bool add_stop, bool force_article, std::string text);

std::string feature_description(int feature, int trap_type = TRAP_UNASSIGNED, int level = 2,
                                bool add_stop = true);

// Every feature 0-280 whose description at level 2 with a stop is not empty and matches
// the pattern, in ascending order; empty for an invalid pattern.
std::vector<int> features_matching_pattern(const base_pattern& pattern);

// The feature on a storage cell of the current level as the player meets it: a secret door
// as the wall it looks like, a trap by the type of its record, a shop by its name (with "."
// when asked, whatever the level), a portal entrance by its marker's text.
std::string feature_description_at(int x, int y, int level, bool add_stop);

// The first non-empty feature description of the cell's markers, in the order of adding;
// empty when none gives one.
std::string marker_feature_description(int x, int y);
