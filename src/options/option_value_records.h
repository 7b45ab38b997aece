// The small records that option lines build: message rules, colour and sound rules, menu sort
// conditions, feature overrides and monster glyph overrides.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "lua/text_pattern.h"
#include "ui/menu_sort.h"
#include "names/feature_display.h"

// Selects messages: a channel (-1 any) and a case-sensitive glob.
struct message_filter {
    int channel;
    basic_text_pattern pattern;

    explicit message_filter(const std::string& text) : channel(-1), pattern(text) {}
    message_filter(int ch, const std::string& text) : channel(ch), pattern(text) {}

    // An empty pattern matches every message of the channel.
    bool matches(const std::string& message, int ch) const {
        if (channel != -1 && channel != ch)
            return false;
        return pattern.empty() || pattern.matches(message);
    }
};

// Colour 17 mutes the matching messages.
struct message_colour_mapping {
    message_filter message;
    int colour;
};

struct colour_mapping {
    basic_text_pattern pattern;
    int colour;
};

struct sound_mapping {
    basic_text_pattern pattern;
    std::string soundfile;
};

// How the item lists of one kind of menu are sorted.
struct menu_sort_condition {
    int menu_type = -1;  // -1 any, 0 inventory, 1 drop, 2 pickup
    int sort = -1;       // -1 never, 0 always, N sort groups of N items or more
    std::vector<item_comparison> comparators;

    bool matches(int mt) const { return menu_type == -1 || menu_type == mt; }
};

// Non-zero members of the display record replace the feature's own; the display
// element is not read.
struct feature_override {
    int feature = 0;
    feature_display override;
};

// Non-zero glyph and colour replace the type's; type 250 marks an entry under construction.
struct mon_glyph_override {
    int type;
    unsigned glyph;
    unsigned colour;

    mon_glyph_override(int t, unsigned g, unsigned c) : type(t), glyph(g), colour(c) {}
};
