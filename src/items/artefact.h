// Artefacts: the fixed, unrandom and random sorts, their 30 properties, the unrandom table and
// the bookkeeping that lets each fixed and unrandom artefact exist once per game.
#pragma once

#include <array>
#include <type_traits>

#include "world/artefact_memo.h"
#include "world/item_record.h"

enum artefact_property_type : int {
    ARTP_BRAND = 0,
    ARTP_AC = 1,
    ARTP_EVASION = 2,
    ARTP_STRENGTH = 3,
    ARTP_INTELLIGENCE = 4,
    ARTP_DEXTERITY = 5,
    ARTP_FIRE = 6,
    ARTP_COLD = 7,
    ARTP_ELECTRICITY = 8,
    ARTP_POISON = 9,
    ARTP_NEGATIVE_ENERGY = 10,
    ARTP_MAGIC = 11,
    ARTP_EYESIGHT = 12,
    ARTP_INVISIBLE = 13,
    ARTP_LEVITATE = 14,
    ARTP_BLINK = 15,
    ARTP_CAN_TELEPORT = 16,
    ARTP_BERSERK = 17,
    ARTP_MAPPING = 18,
    ARTP_NOISES = 19,
    ARTP_PREVENT_SPELLCASTING = 20,
    ARTP_CAUSE_TELEPORTATION = 21,
    ARTP_PREVENT_TELEPORTATION = 22,
    ARTP_ANGRY = 23,
    ARTP_METABOLISM = 24,
    ARTP_MUTAGENIC = 25,
    ARTP_ACCURACY = 26,
    ARTP_DAMAGE = 27,
    ARTP_CURSED = 28,
    ARTP_STEALTH = 29,
};

constexpr int NUM_ARTEFACT_PROPERTIES = 30;

using artefact_properties = std::array<int, NUM_ARTEFACT_PROPERTIES>;
static_assert(std::is_same_v<decltype(artefact_memo::properties), artefact_properties>);

// The special numbers of the fixed artefact weapons.
enum fixed_artefact_type : int {
    SPWPN_SINGING_SWORD = 181,
    SPWPN_WRATH_OF_TROG = 182,
    SPWPN_SCYTHE_OF_CURSES = 183,
    SPWPN_MACE_OF_VARIABILITY = 184,
    SPWPN_GLAIVE_OF_PRUNE = 185,
    SPWPN_SCEPTRE_OF_TORMENT = 186,
    SPWPN_SWORD_OF_ZONGULDROK = 187,
    SPWPN_SWORD_OF_CEREBOV = 188,
    SPWPN_STAFF_OF_DISPATER = 189,
    SPWPN_SCEPTRE_OF_ASMODEUS = 190,
    SPWPN_SWORD_OF_POWER = 191,
    SPWPN_KNIFE_OF_ACCURACY = 192,
    SPWPN_STAFF_OF_OLGREB = 193,
    SPWPN_VAMPIRES_TOOTH = 194,
    SPWPN_STAFF_OF_WUCAD_MU = 195,
};

// Values of player::unique_item_status.
enum unique_item_status_type : int {
    UNIQ_NOT_EXISTS = 0,
    UNIQ_EXISTS = 1,
    UNIQ_LOST_IN_ABYSS = 2,
};

// Row 0 is the dummy that the lookups answer when nothing matches.
constexpr int NUM_UNRANDOM_ARTEFACTS = 53;

struct unrandom_artefact_row {
    const char* name;       // the identified name
    const char* unid_name;  // its look
    int item_class;
    int kind;
    int plus;
    int plus2;
    int colour;
    std::array<short, NUM_ARTEFACT_PROPERTIES> properties;
    // 0 a story told with the full description, 1 the look described, 2 unused.
    const char* text[3];
};

extern const std::array<unrandom_artefact_row, NUM_UNRANDOM_ARTEFACTS> unrandom_artefact_table;

// One byte per unrandom row, 1 once that artefact was made in this game; saved with the game.
extern std::array<unsigned char, NUM_UNRANDOM_ARTEFACTS> unrandart_created;

bool item_is_random_artefact(const item_record& item);
bool item_is_unrandom_artefact(const item_record& item);
bool item_is_fixed_artefact(const item_record& item);
bool item_is_artefact(const item_record& item);
// The low 24 bits of special.
int artefact_seed(const item_record& item);

// The row whose class, kind, plusses and colour all equal the item's; row 0 when none.
const unrandom_artefact_row& find_unrandom_record(const item_record& item);
// The row 0 to 52 whose class, kind and plusses equal the level item's (colour not compared);
// -1 when none or when the index names no level slot.
int find_unrandom_index(int level_item);
// Text 0, 1 or 2 of the item's row; "Unknown." for any other which.
const char* unrandom_artefact_text(int which, const item_record& item);

// Rows outside 0 to 52 read as not created and are not written.
bool get_unrandart_created(int row);
void set_unrandart_created(int row, bool created);
// Clears every created byte, for a new game.
void clear_unrandart_created();

// item_class is a weapon (with special 181 to 195) or the Orb (with its kind); anything
// without an entry reads 0 and is not written.
int get_fixed_artefact_status(int item_class, int special_or_kind);
void set_fixed_artefact_status(int item_class, int special_or_kind, int status);

// A row not yet created of that class and kind (255 any kind), each candidate equally likely;
// -1 when none.
int choose_unrandom_artefact(int item_class, int kind);
// The caller sets the quantity; false only for a row outside 1 to 52.
bool make_unrandom_artefact(item_record& item, int row);
// special 0 chooses one of 181 to 187 and 191 to 195 at random, which fails when it cannot
// appear here (made already, or lost in the Abyss and we are elsewhere, or the reverse).
bool make_fixed_artefact_weapon(item_record& item, bool in_abyss, int special = 0);
// Weapons, armour and jewellery only.
bool make_item_random_artefact(item_record& item);

// The same set on every call for one item; the game's random sequence is left untouched.
void generate_artefact_properties(const item_record& item, artefact_properties& properties);
int artefact_property(const item_record& item, int which);
// The item's properties: the memo's when it holds them for an item alike in every field that
// the working-out reads, else worked out and kept in the memo.
const artefact_properties& remembered_artefact_properties(artefact_memo& memo, const item_record& item);
int count_artefact_properties(const artefact_properties& properties);
