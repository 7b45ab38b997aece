#include "view/glyphs.h"

#include "game/game_state.h"
#include "items/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_species.h"
#include "view/feature_display.h"

namespace {

// A jewellery kind above this is an amulet.
constexpr int last_ring_kind = 34;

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
    // TODO: the monster's own colour, red while berserk, the friend, stab, may-stab and heap
    // brands and the dark grey of an invisible backlit monster, once the monster record
    // carries its colour, attitude and enchantments. Until then the type's colour stands in.
    return static_cast<unsigned short>(monster_type_colour(monster.type));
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
