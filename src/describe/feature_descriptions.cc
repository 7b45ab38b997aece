/*
 * Turns feature numbers into English. feature_base_name gives the bare words,
 * describe_with_article fits them with an article and a stop, and feature_description joins the
 * two for a feature without a place. feature_description_at starts from a cell instead and first
 * settles what depends on it: secret doors, shops, trap records and portal markers. Undescribed
 * features travel through all of this as an empty string, which callers test for.
 */
#include "describe/feature_descriptions.h"

#include <iterator>

#include "core/english.h"
#include "world/level_state.h"
#include "core/place.h"
#include "items/shop_names.h"
#include "names/feature_names.h"
#include "lua/text_pattern.h"
#include "world/player.h"
#include "player/secret_door.h"
#include "names/species.h"
#include "world/terrain_features.h"
#include "player/trap_lookup.h"
#include "player/canned_messages.h"
#include "names/feature_display.h"

namespace {

// Indexed by trap type, so the order is fixed. Null for a number outside the table,
// TRAP_UNASSIGNED (11) included.
const char* trap_type_name(int trap_type) {
    static constexpr const char* names[] = {
        "dart trap",          "arrow trap",   "spear trap", "axe trap",
        "teleportation trap", "amnesia trap", "blade trap", "bolt trap",
        "net trap",           "Vav trap",     "needle trap",
    };
    static_assert(std::size(names) == 11);
    if (trap_type < 0 || trap_type >= 11)
        return nullptr;
    return names[trap_type];
}

// The feature must be from 180 to 193; the caller checks this and nothing here does. Altar 182
// gives names[2], that of Kikubaaqudgha.
const char* altar_name(int feature) {
    static constexpr const char* names[] = {
        "glowing white marble altar of Zin",  "glowing golden altar of the Shining One",
        "ancient bone altar of Kikubaaqudgha", "basalt altar of Yredelemnul",
        "shimmering altar of Xom",            "shining altar of Vehumet",
        "iron altar of Okawaru",              "burning altar of Makhleb",
        "deep blue altar of Sif Muna",        "bloodstained altar of Trog",
        "sparkling altar of Nemelex Xobeh",   "silver altar of Elyvilon",
        "corrupted altar of Lugonu",          "roughly hewn altar of Beogh",
    };
    static_assert(std::size(names) == 14);
    return names[feature - 180];
}

}  // namespace

std::string feature_base_description(dungeon_feature_type feature, int trap_type) {
    return feature_base_name(feature, trap_type);
}

std::string feature_base_name(int feature, int trap_type) {
    // With a trap type the trap is named exactly. With TRAP_UNASSIGNED it falls through to the
    // general names in the switch, such as "mechanical trap". A type outside the table reports a
    // bug and still returns a usable name.
    if (feature_is_trap(feature) && trap_type != TRAP_UNASSIGNED) {
        if (const char* name = trap_type_name(trap_type))
            return name;
        bug_message();
        return "undefined trap";
    }
    switch (feature) {
    // The wording here depends on where the player is, and that of the idol below on the player's
    // species, so the same number can read differently during a game.
    case 1: case 5:
        return you.level_type == LEVEL_PANDEMONIUM
                   ? "wall of the weird stuff which makes up Pandemonium"
                   : "rock wall";
    case 2: return "stone wall";
    case 3: return "closed door";
    case 4: return "metal wall";
    case 6: return "wall of green crystal";
    case 7: return you.species == SPECIES_HILL_ORC ? "idol of Beogh" : "orcish idol";
    case 8: return "wall of solid wax";
    case 9: return "unnaturally hard rock wall";
    case 21: return "granite statue";
    // The capital is a signal: describe_with_article takes a capitalised text as needing no
    // article. A new name that wants "a" or "the" must start in lower case.
    case 61: return "Some lava";
    case 62: return "Some deep water";
    case 65: return "Some shallow water";
    case 67: case 68: case 78: return "Floor";
    case 71: return "gateway to Hell";
    case 72: return "open door";
    case 75: return "mechanical trap";
    case 76: return "magical trap";
    case 77: return "trap";
    case 80: return "shop";
    case 81: return "labyrinth entrance";
    case 82: case 83: case 84: return "stone staircase leading down";
    case 85: return "escape hatch in the floor";
    case 86: case 87: case 88: return "stone staircase leading up";
    case 89: return "escape hatch in the ceiling";
    case 92: return "gateway to the Iron City of Dis";
    case 93: return "gateway to Gehenna";
    case 94: return "gateway to the freezing wastes of Cocytus";
    case 95: return "gateway to the decaying netherworld of Tartarus";
    case 96: return "one-way gate to the infinite horrors of the Abyss";
    case 97: return "gateway leading out of the Abyss";
    case 98: return "empty arch of ancient stone";
    case 99: return "gate leading to the halls of Pandemonium";
    case 100: return "gate leading out of Pandemonium";
    case 101: return "gate leading to another region of Pandemonium";
    case 110: return "staircase to the Orcish Mines";
    case 111: return "staircase to the Hive";
    case 112: return "staircase to the Lair";
    case 113: return "staircase to the Slime Pits";
    case 114: return "staircase to the Vaults";
    case 115: return "staircase to the Crypt";
    case 116: return "staircase to the Hall of Blades";
    case 117: return "gate to the Realm of Vav";
    case 118: return "staircase to the Ecumenical Temple";
    case 119: return "staircase to the Snake Pit";
    case 120: return "staircase to the Elven Halls";
    case 121: return "staircase to the Tomb";
    case 122: return "staircase to the Swamp";
    case 123: return "staircase to the Shoals";
    case 130: case 131: case 132: case 134: case 138: return "staircase back to the Dungeon";
    case 133: case 139: case 142: case 143: return "staircase back to the Lair";
    case 135: case 136: return "staircase back to the Vaults";
    case 137: return "gate leading back out of this place";
    case 140: return "staircase back to the Mines";
    case 141: return "staircase back to the Crypt";
    case 160: return "gate leading to a distant place";
    case 161: return "gate leading back to the Dungeon";
    case 200: return "fountain of clear blue water";
    case 201: case 203: case 205: case 207: case 209: case 210: return "dry fountain";
    case 202: return "fountain of sparkling water";
    default:
        if (feature >= 180 && feature <= 193)
            return altar_name(feature);
        return {};
    }
}

// At level 2 with a stop, "rock wall" becomes "A rock wall." while "Some lava" becomes "Some
// lava."; at level 3 the latter becomes "some lava." to fit inside a sentence.
std::string describe_with_article(int level, bool add_stop, bool force_article, std::string text) {
    // Must come before the stop and the article, or an undescribed feature would no longer be
    // empty and callers would take it for a real one.
    if (text.empty())
        return text;
    if (add_stop)
        text += ".";
    const bool capital = text[0] >= 'A' && text[0] <= 'Z';
    // force_article lets a capitalised name through to the switch, so that "Vav trap" still gets
    // its article.
    if (level == 6 || (!force_article && capital)) {
        if (capital && (level == 1 || level == 3 || level == 6))
            text[0] = static_cast<char>(text[0] - 'A' + 'a');
        return text;
    }
    switch (level) {
    case 0: return "The " + text;
    case 1: return "the " + text;
    case 2: return add_indefinite_article(text, false);
    case 3: return add_indefinite_article(text, true);
    case 12: return {};
    default: return text;
    }
}

std::string feature_description(int feature, int trap_type, int level, bool add_stop) {
    // Traps force the article, since their names may start with a capital that does not mean "no
    // article".
    return describe_with_article(level, add_stop, feature_is_trap(feature),
                                 feature_base_name(feature, trap_type));
}

std::string feature_description_at(int x, int y, int level, bool add_stop) {
    int feature = current_level.feature_grid[x][y];
    // Done first, so that the later checks and the text see the feature the door looks like and do
    // not give the door away.
    if (feature == FEATURE_SECRET_DOOR)
        feature = secret_door_appearance(x, y);
    if (feature == feat::enter_shop)
        return shop_name_with_stop(x, y, add_stop);
    if (feature_is_trap(feature))
        return feature_description(feature, trap_type_at(x, y), level, add_stop);
    // A portal's wording comes from the markers on its cell. If none supplies a text the result is
    // empty, not the general name from the table.
    if (feature == feat::enter_portal_vault)
        return describe_with_article(level, add_stop, false, marker_feature_description(x, y));
    return feature_description(feature, TRAP_UNASSIGNED, level, add_stop);
}

// Markers with an empty description are passed over, so one that says nothing does not hide a
// later one that does.
std::string marker_feature_description(int x, int y) {
    for (const map_marker* marker : current_level.markers.get_markers_at(coord_def(x, y))) {
        std::string text = marker->feature_description();
        if (!text.empty())
            return text;
    }
    return "";
}

std::vector<int> features_matching_pattern(const base_pattern& pattern) {
    std::vector<int> features;
    if (!pattern.is_valid())
        return features;
    for (int f = 0; f < NUM_FEATURE_DISPLAY; ++f) {
        // The pattern sees the full form, such as "A rock wall.", with article and stop. No cell
        // is involved, so traps match by their general names and a shop as "A shop.", not by a
        // particular trap type or shop name.
        const std::string description = feature_description(f, TRAP_UNASSIGNED, 2, true);
        if (!description.empty() && pattern.matches(description))
            features.push_back(f);
    }
    return features;
}
