// The colours of map cells: console attributes from display colours with brand bits, the
// emphasis of unexplored stairs, remembered cells, travel colours and monster colours.
#pragma once

// Brand bits in the high byte of a display colour.
constexpr unsigned BRAND_FRIEND = 0x100;
constexpr unsigned BRAND_HEAP = 0x200;
constexpr unsigned BRAND_STAB = 0x400;
constexpr unsigned BRAND_MAY_STAB = 0x800;
constexpr unsigned BRAND_STAIR_ITEM = 0x1000;
constexpr unsigned BRAND_TRAP_ITEM = 0x2000;

// finalise_colour for a colour with an element or a brand bit.
unsigned short finalise_marked_colour(unsigned colour);
// Element colours resolved (a random roll for most), then the brand's attribute from the
// options; more than one brand bit gives no attribute. The low 8 bits of an attribute.
inline unsigned short finalise_colour(unsigned colour) {
    // Most map cells are a plain colour, which stays as it is; only the rest pay a call.
    if ((colour & 0xFF00) == 0 && (colour & 0x7F) <= 31)
        return static_cast<unsigned short>(colour & 0xFF);
    return finalise_marked_colour(colour);
}

// em for a staircase or gate whose destination travel does not know yet, except upward
// ones on the first level and anything in the Vestibule of Hell; else plain.
unsigned stair_emphasis(int x, int y, int feature, unsigned plain, unsigned em);

// The colour of a remembered cell on the current level, finalised; 0 for an unknown cell.
// An item remembered with item_colour keeps its own colour unfinalised.
unsigned short remembered_cell_colour(int x, int y, bool item_colour, bool travel_colours);

// The travel map's colour of a cell from the last path search.
unsigned short travel_colour(int x, int y);

// What a monster's display colour depends on.
struct monster_colour_facts {
    unsigned colour = 7;
    bool berserk = false;
    bool friendly = false;
    bool helpless = false;
    bool distracted = false;
    bool immobile_on_items = false;  // an immobile type on an in-bounds cell with items
    bool invisible = false;
    bool backlit = false;
    bool player_sees_invisible = false;
};
// Red while berserk, a friend, stab, may-stab or heap brand; dark grey without brand for
// an invisible backlit monster the player cannot see invisible.
unsigned short monster_glyph_colour(const monster_colour_facts& facts);
