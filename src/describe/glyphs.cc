#include "describe/glyphs.h"

#include "core/game_state.h"
#include "world/item_record.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "travel/dungeon_overview.h"
#include "names/feature_display.h"
#include "describe/glyph_colours.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "options/option_values.h"
#include "player/player_monster_visibility.h"
#include "world/level_state.h"

namespace {

// A jewellery kind above this is an amulet.
constexpr int last_ring_kind = 34;

// Berserk, invisible, backlit and the player's sight of the invisible.
void read_enchantment_facts(const monsters& monster, monster_colour_facts& facts) {
    facts.berserk = monster_has_enchantment(monster, ench_berserk);
    facts.invisible = monster_has_enchantment(monster, ench_invisible);
    facts.backlit = facts.invisible && monster_has_enchantment(monster, ench_backlight);
    // Asking the player's equipment matters only for an invisible backlit monster.
    facts.player_sees_invisible = facts.invisible && facts.backlit && player_sees_invisible();
}

// The facts behind the stab, may-stab and heap brands, each read only with its brand on: they
// cost more than the rest of the colour.
void read_brand_facts(const monsters& monster, monster_colour_facts& facts) {
    facts.helpless = current_options.stab_brand && monster_is_helpless(monster);
    facts.distracted = current_options.may_stab_brand && monster_is_distracted(monster);
    facts.immobile_on_items = current_options.heap_brand && monster_is_immobile(monster) &&
                              in_bounds(monster.x, monster.y) &&
                              current_level.item_grid[monster.x][monster.y] != NO_ITEM;
}

}  // namespace

int feature_symbol(int feature) {
    if (feature < 0 || feature >= NUM_FEATURE_DISPLAY)
        return 0;
    return feature_display_table[feature].symbol;
}

unsigned item_display_index(const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON: return 258;
    case ICLASS_MISSILE: return 266;
    case ICLASS_ARMOUR: return 259;
    case ICLASS_WAND: return 260;
    case ICLASS_FOOD: return 261;
    case ICLASS_SCROLL: return 263;
    case ICLASS_JEWELLERY: return item.kind > last_ring_kind ? 273 : 264;
    case ICLASS_POTION: return 265;
    case ICLASS_BOOK: return 267;
    case ICLASS_STAFF: return 269;
    case ICLASS_MISC: return 270;
    case ICLASS_CORPSE: return 271;
    case ICLASS_GOLD: return 272;
    default: return 256;
    }
}

unsigned short monster_glyph_colour(const monsters& monster) {
    monster_colour_facts facts;
    facts.colour = monster.colour != 0 ? static_cast<unsigned>(monster.colour) : monster_type_colour(monster.type);
    facts.friendly = monster_is_friendly(monster);
    // The view asks this of every monster in sight at every redraw, and most have no
    // enchantment and every brand is off unless asked for: their colour is the plain one,
    // branded only as a friend, and the rest is read only for the others.
    const bool brands = current_options.stab_brand || current_options.may_stab_brand || current_options.heap_brand;
    if (monster.enchantments.empty() && !brands)
        return static_cast<unsigned short>(facts.friendly ? facts.colour | BRAND_FRIEND : facts.colour);
    if (!monster.enchantments.empty())
        read_enchantment_facts(monster, facts);
    if (brands)
        read_brand_facts(monster, facts);
    return monster_glyph_colour(facts);
}

void display_feature_glyph(int x, int y, unsigned index, unsigned& glyph, unsigned short* colour, bool magic) {
    const feature_display& fd = feature_display_table[static_cast<int>(index)];
    glyph = static_cast<unsigned>(magic ? fd.magic_symbol : fd.symbol);
    // Worked on in a local, stored once: the view asks this of every cell it draws.
    unsigned short shown = colour ? *colour : 0;
    if (colour) {
        const unsigned brand = shown & 0xFF00;
        const unsigned level_colour = index <= 210 ? current_level.colour_grid[x][y] : 0;
        if (level_colour != 0) {
            shown = static_cast<unsigned short>(brand | level_colour);
        } else if (fd.colour != 0) {
            shown = static_cast<unsigned short>(brand | fd.colour);
            if (fd.em_colour != 0 && fd.em_colour != fd.colour)
                shown = static_cast<unsigned short>(
                    stair_emphasis(x, y, static_cast<int>(index), shown, fd.em_colour | brand));
        }
    }
    if ((x != 0 || y != 0) && (fd.flags & DISPLAY_NOTABLE))
        seen_notable_feature(static_cast<int>(index), x, y);
    if (colour)
        *colour = finalise_colour(shown);
}

void get_feature_glyph(unsigned index, unsigned& glyph, unsigned short& colour) {
    if (index < NUM_FEATURE_DISPLAY) {
        const feature_display& fd = feature_display_table[static_cast<int>(index)];
        glyph = static_cast<unsigned>(fd.symbol);
        if (fd.colour != 0)
            colour = fd.colour;
    }
    colour = finalise_colour(colour);
}

void get_monster_glyph(const monsters& monster, unsigned& glyph, unsigned short& colour) {
    colour = monster_glyph_colour(monster);
    glyph = monster_type_glyph(monster.type);
}

void get_item_glyph(const item_record& item, unsigned& glyph, unsigned short& colour) {
    colour = item.colour;
    const feature_display& display = feature_display_table[static_cast<int>(item_display_index(item))];
    glyph = static_cast<unsigned>(display.symbol);
    if (display.colour != 0)
        colour = static_cast<unsigned short>((colour & 0xFF00) | (display.colour & 0xFF));
}

std::string stringize_glyph(unsigned glyph) {
    if (game_state.glyph_translation_hook)
        return game_state.glyph_translation_hook(glyph);
    return std::string(1, static_cast<char>(glyph & 0xFF));
}
