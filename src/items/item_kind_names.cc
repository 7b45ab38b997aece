// The in-game words of each item kind, with the fallback words for kinds outside the lists.
#include "items/item_kind_names.h"

#include <array>
#include <iterator>

#include "items/item_kinds.h"

namespace {

// Turns kind numbers into fixed English words. Most tables are indexed directly by the kind
// numbers of item_kinds.h, and word_of does the bounded lookup, giving the caller's fallback for a
// number outside the table or a gap in it. Rune numbers are too scattered for a table and go
// through a switch, while fixed artefacts use a table shifted by their first number. What callers
// get back points to string literals, which stay valid for the whole run and must not be freed or
// changed.
template <typename Table>
const char* word_of(const Table& table, int index, const char* fallback) {
    // The range tests must come before table[index] is read. The size is cast to int so that the
    // comparison is between signed numbers, and the null test catches the unused jewellery
    // numbers.
    if (index < 0 || index >= static_cast<int>(std::size(table)) || table[index] == nullptr)
        return fallback;
    return table[index];
}

// The array's length is deduced from the words listed, which is what makes the check below
// meaningful: with a declared length, a forgotten word would silently become a null pointer.
constexpr auto wand_names = std::to_array<const char*>({
    "flame",        "frost",     "slowing",  "hasting",       "magic darts",
    "healing",      "paralysis", "fire",     "cold",          "confusion",
    "invisibility", "digging",   "fireball", "teleportation", "lightning",
    "polymorph other", "enslavement", "draining", "random effects", "disintegration",
});
// This checks the length only. Adding a wand kind without a word stops the build, but two swapped
// words still compile, so the order has to be matched to wand_type by hand; the same goes for the
// tables that follow.
static_assert(wand_names.size() == NUM_WANDS);

constexpr auto scroll_names = std::to_array<const char*>({
    "identify",          "teleportation",      "fear",          "noise",
    "remove curse",      "detect curse",       "summoning",     "enchant weapon I",
    "enchant armour",    "torment",            "random uselessness", "curse weapon",
    "curse armour",      "immolation",         "blinking",      "paper",
    "magic mapping",     "forgetfulness",      "acquirement",   "enchant weapon II",
    "vorpalise weapon",  "recharging",         "enchant weapon III",
});
static_assert(scroll_names.size() == NUM_SCROLLS);

constexpr auto potion_names = std::to_array<const char*>({
    "healing",     "heal wounds",      "speed",         "might",         "gain strength",
    "gain dexterity", "gain intelligence", "levitation", "poison",       "slowing",
    "paralysis",   "confusion",        "invisibility",  "porridge",      "degeneration",
    "decay",       "water",            "experience",    "magic",         "restore abilities",
    "strong poison", "berserk rage",   "cure mutation", "mutation",      "blood",
    "resistance",
});
static_assert(potion_names.size() == NUM_POTIONS);

// The words are not unique: "summoning" stands at 9 for a staff and at 14 for a rod, and
// "destruction" at 15 to 18. The word alone therefore cannot tell which kind an item is.
constexpr auto staff_names = std::to_array<const char*>({
    "wizardry",    "power",       "fire",        "cold",        "poison",
    "energy",      "death",       "conjuration", "enchantment", "summoning",
    "air",         "earth",       "channeling",  "smiting",     "summoning",
    "destruction", "destruction", "destruction", "destruction", "warding",
    "discovery",   "demonology",  "striking",    "venom",
});
static_assert(staff_names.size() == NUM_STAVES);

// The eleven nulls fill numbers 24 to 34 so that the first amulet lands on index 35. Removing one
// would shift every amulet name by one place, though the length check would notice.
constexpr auto jewellery_names = std::to_array<const char*>({
    "ring of regeneration",
    "ring of protection",
    "ring of protection from fire",
    "ring of poison resistance",
    "ring of protection from cold",
    "ring of strength",
    "ring of slaying",
    "ring of see invisible",
    "ring of invisibility",
    "ring of hunger",
    "ring of teleportation",
    "ring of evasion",
    "ring of sustain abilities",
    "ring of sustenance",
    "ring of dexterity",
    "ring of intelligence",
    "ring of wizardry",
    "ring of magical power",
    "ring of levitation",
    "ring of life protection",
    "ring of protection from magic",
    "ring of fire",
    "ring of ice",
    "ring of teleport control",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "amulet of rage",
    "amulet of resist slowing",
    "amulet of clarity",
    "amulet of warding",
    "amulet of resist corrosion",
    "amulet of the gourmand",
    "amulet of conservation",
    "amulet of controlled flight",
    "amulet of inaccuracy",
    "amulet of resist mutation",
});
static_assert(jewellery_names.size() == NUM_JEWELLERY);

// Several kinds share a title, such as 0 to 2 and 3 to 4, so these words do not tell those kinds
// apart.
constexpr auto book_names = std::to_array<const char*>({
    "Minor Magic",     "Minor Magic",  "Minor Magic",
    "Conjurations",    "Conjurations", "Flames",
    "Frost",           "Summonings",   "Fire",
    "Ice",             "Surveyances",  "Spatial Translocations",
    "Enchantments",    "Young Poisoner's Handbook", "the Tempests",
    "Death",           "Hinderance",   "Changes",
    "Transfigurations", "Practical Magic", "War Chants",
    "Clouds",          "Healing",      "Necromancy",
    "Necronomicon",    "Callings",     "Charms",
    "Demonology",      "Air",          "the Sky",
    "Divinations",     "the Warp",     "Envenomations",
    "Annihilations",   "Unlife",       "tome of Destruction",
    "Control",         "Morphology",   "Tukima",
    "Geomancy",        "the Earth",    "manual",
    "Wizardry",        "Power",        "Cantrips",
    "Party Tricks",    "Monster Manual", "Stalking",
});
static_assert(book_names.size() == NUM_BOOK_KINDS);

constexpr auto misc_names = std::to_array<const char*>({
    "bottled efreet",
    "crystal ball of seeing",
    "air elemental fan",
    "lamp of fire",
    "stone of earth elementals",
    "lantern of shadows",
    "horn of Geryon",
    "box of beasts",
    "crystal ball of energy",
    "empty ebony casket",
    "crystal ball of fixation",
    "disc of storms",
    "deck of escape",
    "deck of destruction",
    "deck of dungeons",
    "deck of summonings",
    "deck of wonders",
    "deck of punishment",
    "deck of war",
    "deck of changes",
    "deck of defense",
});
// The table stops just before the rune, so its length equals the rune's number. A new kind placed
// before the rune raises that number and needs a word here.
static_assert(misc_names.size() == MISC_RUNE_OF_ZOT);

constexpr auto food_names = std::to_array<const char*>({
    "meat ration", "bread ration", "pear",       "apple",      "choko",     "honeycomb",
    "royal jelly", "snozzcumber",  "slice of pizza", "apricot", "orange",   "banana",
    "strawberry",  "rambutan",     "lemon",      "grape",      "sultana",   "lychee",
    "beef jerky",  "cheese",       "sausage",
});
// A plain 21 rather than NUM_FOODS, which is 22, because the chunk is the last food kind and has
// no word in this table.
static_assert(food_names.size() == 21);

// Keeping name and look in one row means the two public lookups cannot drift apart for the same
// artefact.
struct fixed_artefact_words {
    const char* name;
    const char* appearance;
};

// The size works out as 195 - 181 + 1 = 15. Too many rows would not compile, but a missing row
// would leave null pointers at the end, and no check here would report it, so change the rows
// together with the first and last numbers.
constexpr std::array<fixed_artefact_words, LAST_FIXED_ARTEFACT - FIRST_FIXED_ARTEFACT + 1>
    fixed_artefacts = {{
        {"Singing Sword", "golden long sword"},
        {"Wrath of Trog", "bloodstained battleaxe"},
        {"Scythe of Curses", "warped scythe"},
        {"Mace of Variability", "shimmering mace"},
        {"Glaive of Prune", "purple glaive"},
        {"Sceptre of Torment", "jewelled golden mace"},
        {"Sword of Zonguldrok", "bone long sword"},
        {"Sword of Cerebov", "great serpentine sword"},
        {"Staff of Dispater", "golden staff"},
        {"Sceptre of Asmodeus", "ruby sceptre"},
        {"Sword of Power", "chunky great sword"},
        {"Knife of Accuracy", "thin dagger"},
        {"Staff of Olgreb", "green glowing staff"},
        {"Vampire's Tooth", "ivory dagger"},
        {"Staff of Wucad Mu", "ephemeral quarterstaff"},
    }};

// Returns null outside the range, and both callers turn that into their fallback words. The check
// also keeps the subtraction below from producing a bad index.
const fixed_artefact_words* fixed_artefact_row(int special) {
    if (special < FIRST_FIXED_ARTEFACT || special > LAST_FIXED_ARTEFACT)
        return nullptr;
    // For example, 186 - 181 gives row 5, the Sceptre of Torment.
    return &fixed_artefacts[special - FIRST_FIXED_ARTEFACT];
}

}  // namespace

const char* wand_kind_name(int kind) { return word_of(wand_names, kind, "bugginess"); }
const char* scroll_kind_name(int kind) { return word_of(scroll_names, kind, "bugginess"); }
const char* potion_kind_name(int kind) { return word_of(potion_names, kind, "bugginess"); }
const char* staff_kind_name(int kind) { return word_of(staff_names, kind, "bugginess"); }
// The gap numbers reach this fallback through their null entries, the others through the range
// test.
const char* jewellery_kind_name(int kind) { return word_of(jewellery_names, kind, "buggy jewellery"); }
const char* book_kind_name(int kind) { return word_of(book_names, kind, "Bugginess"); }

const char* misc_kind_name(int kind) {
    // Tested before the lookup because 21 and 22 both lie past the end of the table and would
    // otherwise get the "very buggy" words.
    if (kind == MISC_RUNE_OF_ZOT || kind == NUM_MISCELLANY)
        return "buggy miscellaneous item";
    return word_of(misc_names, kind, "very buggy miscellaneous item");
}

// The rune numbers run from 3 to 63 with wide gaps, so any number in a gap, such as 4, ends at the
// default like one beyond the range.
const char* rune_kind_name(int rune) {
    switch (rune) {
    case RUNE_ELVEN: return "elven";
    case RUNE_DECAYING: return "decaying";
    case RUNE_BARNACLED: return "barnacled";
    case RUNE_SLIMY: return "slimy";
    case RUNE_SERPENTINE: return "serpentine";
    case RUNE_SILVER: return "silver";
    case RUNE_GOLDEN: return "golden";
    case RUNE_IRON: return "iron";
    case RUNE_OBSIDIAN: return "obsidian";
    case RUNE_ICY: return "icy";
    case RUNE_BONE: return "bone";
    case RUNE_DEMONIC: return "demonic";
    case RUNE_ABYSSAL: return "abyssal";
    case RUNE_GLOWING: return "glowing";
    case RUNE_MAGICAL: return "magical";
    case RUNE_FIERY: return "fiery";
    case RUNE_DARK: return "dark";
    default: return "buggy";
    }
}

// The fallback is an empty string rather than a joke word, so a caller can tell by emptiness that
// the food has no name here. Kind 21, the chunk, gets it because the table ends at 20.
const char* food_kind_name(int kind) { return word_of(food_names, kind, ""); }

const char* fixed_artefact_name(int special) {
    const fixed_artefact_words* row = fixed_artefact_row(special);
    return row != nullptr ? row->name : "Gorvane's Buggy Bola";
}

const char* fixed_artefact_appearance(int special) {
    const fixed_artefact_words* row = fixed_artefact_row(special);
    return row != nullptr ? row->appearance : "buggy bola";
}
