/*
 * Turns species and class numbers into names, abbreviations and game numbers, and turns text back
 * into numbers. The forward functions index constant tables or switch on the number, while the
 * reverse ones scan upward through the same names, so enumeration order decides between equal
 * entries. Both full-name look-ups go through species_name with a fixed level, because a
 * draconian's name depends on the level. Experience thresholds come from a base curve scaled by a
 * species factor. Nothing here keeps state between calls.
 */
#include "names/species.h"

#include <iterator>

#include "core/string_util.h"

namespace {

// The index is the species number. Numbers 16 to 27 share "Dr", so a search for it stops at 16,
// the red draconian.
constexpr const char* species_abbreviations[] = {
    "XX", "Hu", "HE", "GE", "DE", "SE", "MD", "Ha", "HO", "Ko", "Mu", "Na", "Gn",
    "Og", "Tr", "OM", "Dr", "Dr", "Dr", "Dr", "Dr", "Dr", "Dr", "Dr", "Dr", "Dr",
    "Dr", "Dr", "Ce", "DG", "Sp", "Mi", "DS", "Gh", "Ke", "Mf", "Vp", "HD", "El",
};
// Checks the count only; two swapped entries would still compile.
static_assert(std::size(species_abbreviations) == NUM_SPECIES);

constexpr const char* class_names[] = {
    "Fighter",          "Wizard",          "Priest",           "Thief",
    "Gladiator",        "Necromancer",     "Paladin",          "Assassin",
    "Berserker",        "Hunter",          "Conjurer",         "Enchanter",
    "Fire Elementalist", "Ice Elementalist", "Summoner",        "Air Elementalist",
    "Earth Elementalist", "Crusader",      "Death Knight",     "Venom Mage",
    "Chaos Knight",     "Transmuter",      "Healer",           "Quitter",
    "Reaver",           "Stalker",         "Monk",             "Warper",
    "Wanderer",
};
static_assert(std::size(class_names) == NUM_CLASSES);

constexpr const char* class_abbreviations[] = {
    "Fi", "Wz", "Pr", "Th", "Gl", "Ne", "Pa", "As", "Be", "Hu", "Cj", "En", "FE", "IE", "Su",
    "AE", "EE", "Cr", "DK", "VM", "CK", "Tm", "He", "XX", "Re", "St", "Mo", "Wr", "Wn",
};
static_assert(std::size(class_abbreviations) == NUM_CLASSES);

// The index is the species number less SPECIES_RED_DRACONIAN: 0 for 16 up to 8 for 24. Numbers 25
// to 27 are draconians without an entry here.
constexpr const char* draconian_colour_names[] = {
    "Red Draconian",    "White Draconian",  "Green Draconian",
    "Yellow Draconian", "Grey Draconian",   "Black Draconian",
    "Purple Draconian", "Mottled Draconian", "Pale Draconian",
};
static_assert(std::size(draconian_colour_names) == 9);

bool is_draconian(int species) {
    return species >= SPECIES_RED_DRACONIAN && species <= SPECIES_DRACONIAN_27;
}

// Numbers 2 to 5, and 37, which lies apart from them and has no name of its own beyond "Elf".
bool is_elf(int species) {
    return (species >= SPECIES_HIGH_ELF && species <= SPECIES_SLUDGE_ELF) || species == SPECIES_37;
}

// The first two characters of text and abbreviation are equal, letters without case.
bool abbreviation_matches(const std::string& text, const char* abbreviation) {
    if (text.size() < 2)
        return false;
    // Only two characters count: "Human" finds "Hu", but "Conjurer" gives "co" and does not find
    // "Cj".
    std::string head = lowercase_copy(text.substr(0, 2));
    return head == lowercase_copy(abbreviation);
}

}  // namespace

// The group tests for draconians, elves and dwarves come first, then the switch handles the rest.
// Where both flags are set, adjective wins over genus_only. The level matters only to draconians.
std::string species_name(int species, int level, bool genus_only, bool adjective) {
    if (is_draconian(species)) {
        if (adjective || genus_only)
            return "Draconian";
        // The upper bound keeps the index within the nine colours; 25 to 27 stay plain "Draconian"
        // at every level. Species 18 at level 7 gives index 2, "Green Draconian", and at level 6
        // "Draconian".
        if (level >= 7 && species <= SPECIES_PALE_DRACONIAN)
            return draconian_colour_names[species - SPECIES_RED_DRACONIAN];
        return "Draconian";
    }
    if (is_elf(species)) {
        if (adjective)
            return "Elven";
        if (genus_only)
            return "Elf";
        switch (species) {
        case SPECIES_HIGH_ELF: return "High Elf";
        case SPECIES_GREY_ELF: return "Grey Elf";
        case SPECIES_DEEP_ELF: return "Deep Elf";
        case SPECIES_SLUDGE_ELF: return "Sludge Elf";
        default: return "Elf";
        }
    }
    if (species == SPECIES_MOUNTAIN_DWARF) {
        if (adjective)
            return "Dwarven";
        if (genus_only)
            return "Dwarf";
        return "Mountain Dwarf";
    }
    switch (species) {
    case SPECIES_HUMAN: return "Human";
    case SPECIES_HALFLING: return "Halfling";
    case SPECIES_HILL_ORC: return adjective ? "Orcish" : genus_only ? "Orc" : "Hill Orc";
    case SPECIES_KOBOLD: return "Kobold";
    case SPECIES_MUMMY: return "Mummy";
    case SPECIES_NAGA: return "Naga";
    case SPECIES_GNOME: return adjective ? "Gnomish" : "Gnome";
    case SPECIES_OGRE: return adjective ? "Ogreish" : "Ogre";
    case SPECIES_TROLL: return adjective ? "Trollish" : "Troll";
    case SPECIES_OGRE_MAGE: return "Ogre-Mage";
    case SPECIES_CENTAUR: return "Centaur";
    case SPECIES_DEMIGOD: return adjective ? "Divine" : "Demigod";
    case SPECIES_SPRIGGAN: return "Spriggan";
    case SPECIES_MINOTAUR: return "Minotaur";
    case SPECIES_DEMONSPAWN: return adjective ? "Demonic" : "Demonspawn";
    case SPECIES_GHOUL: return adjective ? "Ghoulish" : "Ghoul";
    case SPECIES_KENKU: return "Kenku";
    case SPECIES_MERFOLK: return adjective ? "Merfolkian" : "Merfolk";
    case SPECIES_VAMPIRE: return "Vampire";
    // Reached by 0, 38 and every number outside the enumeration, so the result is never empty.
    default: return adjective ? "Yakish" : "Yak";
    }
}

// A number read from a file may be anything: outside the tables these give "XX" and "".
const char* species_abbreviation(int species) {
    return species >= 0 && species < NUM_SPECIES ? species_abbreviations[species] : "XX";
}
const char* class_abbreviation(int cls) {
    return cls >= 0 && cls < NUM_CLASSES ? class_abbreviations[cls] : "XX";
}
const char* class_name(int cls) { return cls >= 0 && cls < NUM_CLASSES ? class_names[cls] : ""; }

// Starts at 1, so the "XX" of entry 0 is never matched.
int species_by_abbreviation(const std::string& text) {
    for (int sp = SPECIES_HUMAN; sp < NUM_SPECIES; ++sp)
        if (abbreviation_matches(text, species_abbreviations[sp]))
            return sp;
    return -1;
}

int class_by_abbreviation(const std::string& text) {
    for (int cls = 0; cls < NUM_CLASSES; ++cls) {
        // This entry's abbreviation is "XX", the same text class_abbreviation returns for an
        // unknown number; skipping it makes "XX" give -1.
        if (cls == CLASS_QUITTER)
            continue;
        if (abbreviation_matches(text, class_abbreviations[cls]))
            return cls;
    }
    return -1;
}

// A name that begins with the text returns at once, even after earlier names merely contained it.
// "elf" is found inside species 2 to 5, but the scan goes on to 37, whose whole name is "Elf", and
// returns that; species_is_selectable refuses this number. An empty text is found at position 0 of
// the first name and gives 1.
int species_by_name(const std::string& text) {
    const std::string query = lowercase_copy(text.substr(0, 80));
    int found = -1;
    for (int sp = SPECIES_HUMAN; sp < NUM_SPECIES; ++sp) {
        // Level 0 gives all draconians the same name, so "dra" returns 16 and a colour such as
        // "red" does not select one.
        const std::string name = lowercase_copy(species_name(sp, 0, false, false));
        const std::string::size_type at = name.find(query);
        if (at == 0)
            return sp;
        if (at != std::string::npos)
            found = sp;
    }
    return found;
}

// The match is exact, case included. Level 10 is tried first because the colours show from level
// 7: "Red Draconian" gives 16. A plain "Draconian" also matches there, at 25, the first draconian
// without a colour.
int species_from_score_name(const std::string& text) {
    if (text.empty())
        return SPECIES_HUMAN;
    for (int sp = SPECIES_HUMAN; sp < NUM_SPECIES; ++sp)
        if (species_name(sp, 10, false, false) == text)
            return sp;
    for (int sp = SPECIES_HUMAN; sp < NUM_SPECIES; ++sp)
        if (species_name(sp, 1, false, false) == text)
            return sp;
    return SPECIES_HUMAN;
}

// In tenths: 10 is the plain cost, and 14 makes each threshold 1.4 times as high. The 0 for other
// numbers would make every threshold 0.
int species_experience_factor(int species) {
    if (is_draconian(species))
        return 14;
    switch (species) {
    case SPECIES_MOUNTAIN_DWARF: return 13;
    case SPECIES_HUMAN: case SPECIES_HALFLING: case SPECIES_HILL_ORC: case SPECIES_KOBOLD:
        return 10;
    case SPECIES_HIGH_ELF: case SPECIES_MUMMY: case SPECIES_TROLL: case SPECIES_OGRE_MAGE:
    case SPECIES_VAMPIRE:
        return 15;
    case SPECIES_GREY_ELF: case SPECIES_DEEP_ELF: case SPECIES_OGRE: case SPECIES_CENTAUR:
    case SPECIES_MINOTAUR: case SPECIES_DEMONSPAWN:
        return 14;
    case SPECIES_SLUDGE_ELF: case SPECIES_NAGA: case SPECIES_GHOUL: case SPECIES_MERFOLK:
        return 12;
    case SPECIES_GNOME: return 11;
    case SPECIES_DEMIGOD: return 16;
    case SPECIES_SPRIGGAN: case SPECIES_KENKU: return 13;
    default: return 0;
    }
}

int species_stealth_factor(int species) {
    switch (species) {
    case SPECIES_HALFLING: case SPECIES_KOBOLD: case SPECIES_NAGA: case SPECIES_GNOME:
    case SPECIES_SPRIGGAN: case SPECIES_VAMPIRE:
        return 18;
    case SPECIES_OGRE: case SPECIES_TROLL: case SPECIES_OGRE_MAGE: case SPECIES_CENTAUR:
        return 9;
    default:
        // Draconians are a range of numbers, so they are tested here instead of being listed as
        // cases.
        if (is_draconian(species) || species == SPECIES_MINOTAUR)
            return 12;
        return 15;
    }
}

bool species_is_undead(int species) {
    return species == SPECIES_MUMMY || species == SPECIES_GHOUL || species == SPECIES_VAMPIRE;
}

bool species_is_selectable(int species) {
    return species >= SPECIES_HUMAN && species <= SPECIES_VAMPIRE;
}

namespace {

// The curve has three pieces: a table for n up to 4, a doubling term up to 12 and a quadratic
// beyond. The values run 70 at n = 4, 10 * 2 + 30 * 4 = 140 at 5, 15450 at 12 and 10500 + 3000 +
// 15500 = 29000 at 13.
int experience_base(int n) {
    if (n < 1)
        return 1;
    if (n <= 4) {
        constexpr int first[4] = {1, 10, 30, 70};
        return first[n - 1];
    }
    // The shift is at most 9 here, so the int arithmetic cannot overflow.
    if (n <= 12)
        return 10 * (n - 3) + 30 * (1 << (n - 3));
    // Computed in long long so that the cap is compared with the true value before narrowing to
    // int.
    const long long m = n - 12;
    const long long base = 10500 * m + 3000 * m * m + 15500;
    return base > 2000000000 ? 2000000000 : static_cast<int>(base);
}

}  // namespace

// With factor 10, k = 3 gives (10 - 1) * 10 / 10 = 9 points; with factor 14 it gives 126 / 10, cut
// to 12. The product is formed in long long, and multiplying before dividing keeps the tenths
// until the end.
int experience_for_level(int k, int factor) {
    const long long points = static_cast<long long>(experience_base(k - 1) - 1) * factor / 10;
    return static_cast<int>(points);
}
