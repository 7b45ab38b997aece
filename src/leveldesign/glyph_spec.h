// Keyed glyph specifications of maps: the terrain, items and monster that "KFEAT:",
// "KITEM:" and "KMONS:" give one glyph.
#pragma once

#include <string>
#include <vector>

#include "describe/trap_names.h"
#include "leveldesign/item_spec.h"
#include "leveldesign/monster_spec.h"

// Shop and trap types a feature choice may name.
inline constexpr int random_shop_type = 255;
inline constexpr int random_trap_type = any_trap_type;

struct feature_choice {
    feature_choice(int feature_ = -1, int weight_ = 10) : weight(weight_), feature(feature_) {}

    int weight;
    int feature;     // a feature, or -1 for a shop, trap or glyph
    int shop = -1;   // 0 to 11, 255 random; -1 none
    int trap = -1;   // 0 to 10, 253 suitable, 255 random; -1 none
    int glyph = -1;  // a glyph whose usual meaning applies; -1 none

    bool operator==(const feature_choice&) const = default;
};

struct feature_slot {
    std::vector<feature_choice> choices;
    bool fix = false;

    // Floor, or the default glyph's own meaning when it is not -1, for an empty slot.
    // One draw per alternative; a fixed slot keeps its first result.
    feature_choice pick(int default_glyph);
};

class glyph_spec {
public:
    // Each returns the error text, empty on success.
    std::string set_feat(const std::string& text, bool fix);
    std::string set_item(const std::string& text, bool fix);
    std::string set_mons(const std::string& text, bool fix);

    feature_choice get_feat() { return feature.pick(key_glyph); }
    map_monster_list& monsters() { return mons; }
    map_item_list& item_list() { return items; }

    int key_glyph = -1;
    feature_slot feature;
    map_item_list items;
    map_monster_list mons;
    std::string error;

private:
    void parse_features(const std::string& text);
    std::vector<feature_choice> parse_feature(const std::string& text);
    feature_choice parse_trap(std::string text, int weight);
    feature_choice parse_shop(std::string text, int weight);
};
