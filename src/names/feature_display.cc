// The display table.
#include "names/feature_display.h"

#include "core/global_resets.h"
#include "options/option_values.h"

// Indexed by display index. Complete only after build_feature_display_table; before that the
// fill-in has not run and magic symbols and seen colours may still be 0.
FixedArray1D<feature_display, NUM_FEATURE_DISPLAY> feature_display_table;
// Written by load_charset_symbols and read by build_feature_display_table, so a change of
// character set shows in the table only after both have run, in that order.
FixedArray1D<unsigned, NUM_SYMBOLS> current_symbols;

namespace {

// The values index builtin_symbols and current_symbols, so a new symbol needs the same position
// here, in the rows below and in the keyword table of display_symbol_names.cc.
enum symbol : int {
    S_WALL, S_WALL_MAGIC, S_FLOOR, S_FLOOR_MAGIC, S_DOOR_OPEN, S_DOOR_CLOSED, S_TRAP,
    S_STAIRS_DOWN, S_STAIRS_UP, S_ALTAR, S_ARCH, S_FOUNTAIN, S_WAVY, S_STATUE,
    S_INVIS_EXPOSED, S_ITEM_DETECTED, S_ITEM_ORB, S_ITEM_WEAPON, S_ITEM_ARMOUR, S_ITEM_WAND,
    S_ITEM_FOOD, S_ITEM_SCROLL, S_ITEM_RING, S_ITEM_POTION, S_ITEM_MISSILE, S_ITEM_BOOK,
    S_ITEM_STAVE, S_ITEM_MISCELLANY, S_ITEM_CORPSE, S_ITEM_GOLD, S_ITEM_AMULET, S_CLOUD,
};

// Columns: ascii, ibm, dec, unicode.
constexpr unsigned builtin_symbols[NUM_SYMBOLS][4] = {
    {'#', 0xB1, 0xE1, 0x2592},  {'*', 0xB0, 0xE0, 0x2591},  {'.', 0xF9, 0xFE, 0x00B7},
    {',', 0xFA, ':', 0x25E6},   {'\'', '\'', '\'', '\''},   {'+', 0xFE, 0xEE, 0x25FC},
    {'^', '^', '^', '^'},       {'>', '>', '>', '>'},       {'<', '<', '<', '<'},
    {'_', 0xDC, 0xFB, '_'},     {'\\', 0xEF, 0xB6, 0x2229}, {'}', 0xF4, 0xA7, 0x2320},
    {'{', 0xF7, 0xBB, 0x2248},  {'8', '8', '8', '8'},       {'~', '~', 0xAB, '~'},
    {'~', '~', 0xA8, '~'},      {'0', '0', '0', '0'},       {')', ')', ')', ')'},
    {'[', '[', '[', '['},       {'/', '/', '/', '/'},       {'%', '%', '%', '%'},
    {'?', '?', '?', '?'},       {'=', '=', '=', '='},       {'!', '!', '!', '!'},
    {'(', '(', '(', '('},       {':', '+', '+', '+'},       {'|', '\\', '\\', '|'},
    {'}', '}', '}', '}'},       {'%', '%', '%', '%'},       {'$', '$', '$', '$'},
    {'"', '"', '"', '"'},       {'#', '#', '#', '#'},
};

// Negative because 0 is a real symbol, S_WALL.
constexpr int none = -1;
// Element colours the table uses.
constexpr unsigned short fire = 32, unholy = 48, vehumet = 49, beogh = 50, floor_etc = 60, rock = 61,
                         stone = 62, shimmer_blue = 64, random_etc = 65;

// One row of defaults for the display indices first to last; a seen colour of 0 is the map
// colour, an em colour of 0 the plain one.
struct default_row {
    // Inclusive at both ends: 82, 84 covers 82, 83 and 84.
    int first, last;
    // SYMBOL_NONE leaves the drawn symbol at 0 unless an option sets one.
    int symbol;
    int magic;  // none: the symbol
    // A seen_em_colour of 0 ends up as the seen colour.
    unsigned short colour, map_colour, seen_colour, em_colour, seen_em_colour;
    int flags;
};

// Walls, doors, statues and liquids.
constexpr default_row terrain_rows[] = {
    {1, 1, S_WALL, S_WALL_MAGIC, rock, 8, 8, 0, 0, 0},
    {5, 5, S_WALL, S_WALL_MAGIC, rock, 8, 8, 0, 0, 0},
    {9, 9, S_WALL, S_WALL_MAGIC, rock, 8, 8, 0, 0, 0},
    {2, 2, S_WALL, S_WALL_MAGIC, stone, 8, 8, 0, 0, 0},
    {3, 3, S_DOOR_CLOSED, none, 7, 8, 8, 0, 0, 0},
    {4, 4, S_WALL, S_WALL_MAGIC, 3, 8, 8, 0, 0, 0},
    {6, 6, S_WALL, S_WALL_MAGIC, 2, 8, 8, 0, 0, 0},
    {7, 7, S_STATUE, none, 8, 8, 8, 0, 0, 0},
    {8, 8, S_WALL, S_WALL_MAGIC, 14, 8, 8, 0, 0, 0},
    {21, 21, S_STATUE, none, 7, 8, 8, 0, 0, 0},
    {61, 61, S_WAVY, none, 4, 8, 8, 0, 0, 0},
    {62, 62, S_WAVY, none, 1, 8, 8, 0, 0, 0},
    {65, 65, S_WAVY, none, 3, 8, 8, 0, 0, 0},
    {67, 67, S_FLOOR, S_FLOOR_MAGIC, floor_etc, 8, 8, 0, 0, 0},
    {78, 78, S_FLOOR, S_FLOOR_MAGIC, floor_etc, 8, 8, 0, 0, 0},
    {68, 68, S_FLOOR, S_FLOOR_MAGIC, 14, 8, 8, 0, 0, 0},
    {72, 72, S_DOOR_OPEN, none, 7, 8, 8, 0, 0, 0},
    {75, 75, S_TRAP, none, 11, 11, 11, 0, 0, 0},
    {76, 76, S_TRAP, none, 5, 5, 5, 0, 0, 0},
    {77, 77, S_TRAP, none, 7, 7, 7, 0, 0, 0},
    {200, 200, S_FOUNTAIN, none, 1, 8, 8, 0, 0, 0},
    {201, 201, S_FOUNTAIN, none, 7, 8, 8, 0, 0, 0},
    {203, 203, S_FOUNTAIN, none, 7, 8, 8, 0, 0, 0},
    {210, 210, S_FOUNTAIN, none, 7, 8, 8, 0, 0, 0},
    {202, 202, S_FOUNTAIN, none, 9, 8, 8, 0, 0, 0},
};

// Stairs, gates, shops and portals.
constexpr default_row passage_rows[] = {
    {70, 70, S_ARCH, none, 12, 7, 12, 0, 0, 0},
    {71, 71, S_ARCH, none, 4, 7, 4, 0, 0, DISPLAY_NOTABLE},
    {80, 80, S_ARCH, none, 14, 7, 14, 0, 0, DISPLAY_NOTABLE},
    {81, 81, S_ARCH, none, 3, 7, 3, 0, 0, DISPLAY_NOTABLE | DISPLAY_MORE_INFORMATION},
    {82, 84, S_STAIRS_DOWN, none, 7, 4, 4, 15, 15, 0},
    {85, 85, S_STAIRS_DOWN, none, 6, 6, 6, 0, 0, 0},
    {86, 88, S_STAIRS_UP, none, 7, 2, 2, 15, 15, 0},
    {89, 89, S_STAIRS_UP, none, 6, 6, 6, 0, 0, 0},
    {92, 92, S_ARCH, none, 3, 7, 3, 0, 0, DISPLAY_NOTABLE},
    {93, 93, S_ARCH, none, 4, 7, 4, 0, 0, DISPLAY_NOTABLE},
    {94, 94, S_ARCH, none, 11, 7, 11, 0, 0, DISPLAY_NOTABLE},
    {95, 95, S_ARCH, none, 8, 7, 8, 0, 0, DISPLAY_NOTABLE},
    {96, 96, S_ARCH, none, random_etc, 7, random_etc, 0, 0, DISPLAY_NOTABLE},
    {99, 99, S_ARCH, none, 9, 7, 9, 0, 0, DISPLAY_NOTABLE},
    {97, 97, S_ARCH, none, random_etc, random_etc, random_etc, 0, 0, 0},
    {98, 98, S_ARCH, none, 7, 7, 7, 0, 0, 0},
    {100, 100, S_ARCH, none, 9, 7, 9, 0, 0, 0},
    {101, 101, S_ARCH, none, 10, 7, 10, 0, 0, 0},
    {110, 116, S_STAIRS_DOWN, none, 14, 4, 14, 0, 0, DISPLAY_NOTABLE},
    {118, 126, S_STAIRS_DOWN, none, 14, 4, 14, 0, 0, DISPLAY_NOTABLE},
    {110, 110, S_STAIRS_DOWN, none, 14, 4, 14, 0, 0, DISPLAY_NOTABLE | DISPLAY_MORE_INFORMATION},
    {113, 113, S_STAIRS_DOWN, none, 14, 4, 14, 0, 0, DISPLAY_NOTABLE | DISPLAY_MORE_INFORMATION},
    {117, 117, S_ARCH, none, 5, 7, 5, 0, 0, DISPLAY_NOTABLE},
    {130, 136, S_STAIRS_UP, none, 14, 2, 14, 0, 0, 0},
    {138, 146, S_STAIRS_UP, none, 14, 2, 14, 0, 0, 0},
    {137, 137, S_ARCH, none, 5, 7, 5, 0, 0, 0},
    {160, 160, S_ARCH, none, shimmer_blue, 7, shimmer_blue, 0, 0, DISPLAY_NOTABLE},
    {161, 161, S_ARCH, none, shimmer_blue, 7, shimmer_blue, 0, 0, 0},
};

// Altars 180 to 193: the gods' colours, seen as in sight.
constexpr unsigned short altar_colours[14] = {15, 14, 8, unholy, random_etc, vehumet, 3,
                                              fire, 1, 4, 13, 7, 2, beogh};

// Items, the exposed invisible monster and clouds; 262 and 268 have no symbol.
constexpr default_row object_rows[] = {
    {256, 256, S_ITEM_ORB, none, 0, 8, 8, 0, 0, 0},
    {257, 257, S_INVIS_EXPOSED, none, 0, 8, 8, 0, 0, 0},
    {258, 258, S_ITEM_WEAPON, none, 0, 8, 8, 0, 0, 0},
    {259, 259, S_ITEM_ARMOUR, none, 0, 8, 8, 0, 0, 0},
    {260, 260, S_ITEM_WAND, none, 0, 8, 8, 0, 0, 0},
    {261, 261, S_ITEM_FOOD, none, 0, 8, 8, 0, 0, 0},
    {263, 263, S_ITEM_SCROLL, none, 0, 8, 8, 0, 0, 0},
    {264, 264, S_ITEM_RING, none, 0, 8, 8, 0, 0, 0},
    {265, 265, S_ITEM_POTION, none, 0, 8, 8, 0, 0, 0},
    {266, 266, S_ITEM_MISSILE, none, 0, 8, 8, 0, 0, 0},
    {267, 267, S_ITEM_BOOK, none, 0, 8, 8, 0, 0, 0},
    {269, 269, S_ITEM_STAVE, none, 0, 8, 8, 0, 0, 0},
    {270, 270, S_ITEM_MISCELLANY, none, 0, 8, 8, 0, 0, 0},
    {271, 271, S_ITEM_CORPSE, none, 0, 8, 8, 0, 0, 0},
    {272, 272, S_ITEM_GOLD, none, 0, 8, 8, 0, 0, 0},
    {273, 273, S_ITEM_AMULET, none, 0, 8, 8, 0, 0, 0},
    {274, 274, SYMBOL_NONE, S_ITEM_DETECTED, 0, 8, 8, 0, 0, 0},
    {280, 280, S_CLOUD, none, 0, 8, 8, 0, 0, 0},
};

// Writes every field of each record in the range, so a later row replaces an earlier one
// completely. Index 110 first gets DISPLAY_NOTABLE from the row 110 to 116, then both flags from
// its own row; the single rows must therefore follow the range rows.
void apply_row(const default_row& row) {
    for (int i = row.first; i <= row.last; ++i) {
        feature_display& fd = feature_display_table[i];
        fd.symbol_index = row.symbol;
        // Unlike the plain symbol, which is stored as an index and resolved later, the magic
        // symbol is resolved here, so current_symbols must already be loaded. The 0 stored for
        // none is replaced by the final plain symbol in fill_in.
        fd.magic_symbol = row.magic == none ? 0 : static_cast<int>(current_symbols[row.magic]);
        fd.colour = row.colour;
        fd.map_colour = row.map_colour;
        fd.seen_colour = row.seen_colour;
        fd.em_colour = row.em_colour;
        fd.seen_em_colour = row.seen_em_colour;
        fd.flags = row.flags;
    }
}

// Indices that no row covers, such as 262, keep the record's initial values: no symbol, colour 0
// and map colour 8.
void apply_defaults() {
    for (const default_row& row : terrain_rows)
        apply_row(row);
    for (const default_row& row : passage_rows)
        apply_row(row);
    // Altar 180 + n takes colour n of the list, so 183 gets unholy (48) both in sight and when
    // remembered, and 8 on the map.
    for (int god = 0; god < 14; ++god)
        apply_row({180 + god, 180 + god, S_ALTAR, none, altar_colours[god], 8, altar_colours[god], 0, 0,
                   DISPLAY_NOTABLE});
    for (const default_row& row : object_rows)
        apply_row(row);
}

// A value of 0 means that the option left the field alone, so an override cannot set a field back
// to 0.
template <typename T>
void override_field(T& field, T value) {
    if (value != 0)
        field = value;
}

// Flags and symbol_index are not taken over, so an override cannot change whether a feature is
// notable.
void apply_override(feature_display& fd, const feature_display& o) {
    override_field(fd.symbol, o.symbol);
    override_field(fd.magic_symbol, o.magic_symbol);
    override_field(fd.colour, o.colour);
    override_field(fd.map_colour, o.map_colour);
    override_field(fd.seen_colour, o.seen_colour);
    override_field(fd.em_colour, o.em_colour);
    override_field(fd.seen_em_colour, o.seen_em_colour);
}

// Derives the unset fields from those already settled. For rock wall, colour 61 with map and seen
// colours 8, the emphasised colour becomes 61 and the seen emphasised colour 8.
void fill_in(feature_display& fd) {
    if (fd.magic_symbol == 0)
        fd.magic_symbol = fd.symbol;
    if (fd.seen_colour == 0)
        fd.seen_colour = fd.map_colour;
    // Must follow the seen colour step, or a record with both unset would keep 0 here instead of
    // reaching the map colour.
    if (fd.seen_em_colour == 0)
        fd.seen_em_colour = fd.seen_colour;
    if (fd.em_colour == 0)
        fd.em_colour = fd.colour;
}

}  // namespace

// The table has one row per symbol and one column per set, so the arguments are used in the
// reverse of their order: set 1, symbol 0 reads row 0, column 1, which is 0xB1.
unsigned builtin_symbol(int char_set, int symbol_index) {
    if (char_set < 0 || char_set >= NUM_CHAR_SETS || symbol_index < 0 || symbol_index >= NUM_SYMBOLS)
        return 0;
    return builtin_symbols[symbol_index][char_set];
}

void load_charset_symbols(int char_set) {
    // Corrected before the loop because the set also indexes the user's override table.
    if (char_set < 0 || char_set >= NUM_CHAR_SETS)
        char_set = CSET_ASCII;
    for (int i = 0; i < NUM_SYMBOLS; ++i) {
        // Here the set comes first and the symbol second, the opposite of builtin_symbols.
        const unsigned user = current_options.cset_override[char_set][i];
        current_symbols[i] = user != 0 ? user : builtin_symbol(char_set, i);
    }
}

// Rebuilds the table from nothing, so it can be called again after the options or the symbols
// change. The steps depend on their order: defaults, symbols, overrides, fill-in.
void build_feature_display_table() {
    // Clears what an earlier build left, including the overrides of options since removed.
    feature_display_table.init(feature_display{});
    apply_defaults();
    // Skips records without a symbol: SYMBOL_NONE is 32, one past the end of current_symbols. Item
    // detected (274) is such a record and has only its magic symbol, '~' in plain ascii.
    for (feature_display& fd : feature_display_table)
        if (fd.symbol_index != SYMBOL_NONE)
            fd.symbol = static_cast<int>(current_symbols[fd.symbol_index]);
    // Fields accumulate over the list: if two entries name the same feature, the later one wins
    // only in the fields it sets. Numbers outside the table, such as monster indices from 297 on,
    // are skipped.
    for (const feature_override& o : current_options.feature_overrides)
        if (o.feature >= 0 && o.feature < NUM_FEATURE_DISPLAY)
            apply_override(feature_display_table[o.feature], o.override);
    // Runs after the overrides so that derived fields follow them. A new symbol for a statue also
    // becomes its magic symbol, while a wall keeps the magic symbol its row gave it.
    for (feature_display& fd : feature_display_table)
        fill_in(fd);
}

// Leaves records with their initial values and no fill-in, so both tables must be loaded and built
// again before drawing.
void reset_feature_display() {
    feature_display_table.init(feature_display{});
    current_symbols.init(0);
}

// Registers the reset during static initialisation, together with the names of the two tables it
// clears.
static const global_reset_registration reset_feature_display_registration(
    250, reset_feature_display, {"feature_display_table", "current_symbols"});
