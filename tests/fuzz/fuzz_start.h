// The start of a key fuzzer's game, as a record: a species and class with the kit's answers,
// and for a share of the seeds a place of any branch to go down to, with experience, a god,
// mutations, spells, a form and a pack of items of every class. A start is chosen from its
// seed and written as one line of text that a fault report carries and a replay reads back;
// fuzz_start_game.h builds it in the game.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/branch.h"
#include "core/place.h"
#include "core/text_helpers.h"
#include "game/new_game_choices.h"
#include "items/item_kinds.h"
#include "names/feature_names.h"
#include "names/god_names.h"
#include "names/species.h"
#include "player/experience.h"
#include "world/item_record.h"

// One item of a start's pack: a class, a kind (-1: any the item maker picks) and whether it is
// made a random artefact.
struct fuzz_kit_item {
    int item_class = ICLASS_POTION;
    int kind = -1;
    bool artefact = false;
    bool operator==(const fuzz_kit_item&) const = default;
};

// A start. No race letter means the fixture character of the older replay cases.
struct fuzz_start {
    char race = 0;  // the species letter of the species screen
    char cls = 0;   // the class letter
    // The kit screens' answers, as the options give them.
    int weapon = 1000;
    int book = 0;
    int priest = 0;
    int death_knight = 0;
    int chaos_knight = 0;
    // Empty: the first level. "Lair:3" a level of a branch; "Abyss:12", "Pan:12", "Lab:12" and
    // "Bazaar:12" the special level entered from that level of the Dungeon.
    std::string place;
    int experience_level = 0;
    int god = GOD_NONE;
    int piety = 0;
    int penance_god = GOD_NONE;
    int penance = 0;
    int form = 0;
    int mutations = 0;
    std::vector<fuzz_kit_item> kit;
    std::vector<int> spells;  // learnt as memorising learns them

    bool is_fixture() const { return race == 0; }
    bool operator==(const fuzz_start&) const = default;
};

namespace fuzz_start_detail {

// Every species the screens list and every class it may take, ordered so that each run of
// seeds from the first on meets a species or a class not met yet, until all are met, and then
// again from the pairs left.
inline const std::vector<std::pair<char, char>>& pairs_in_cover_order() {
    static const std::vector<std::pair<char, char>> order = [] {
        std::vector<std::pair<int, int>> left;
        for (int species = SPECIES_HUMAN; species < NUM_SPECIES; ++species)
            for (int cls = 0; cls < NUM_CLASSES; ++cls)
                if (is_species_selectable(species, true) && cls != CLASS_QUITTER &&
                    species_class_allowed(species, cls))
                    left.emplace_back(species, cls);
        std::vector<std::pair<char, char>> ordered;
        std::set<int> species_met, classes_met;
        while (!left.empty()) {
            std::size_t best = 0;
            int best_gain = -1;
            for (std::size_t i = 0; i < left.size(); ++i) {
                const int gain = !species_met.count(left[i].first) + !classes_met.count(left[i].second);
                if (gain > best_gain) {
                    best_gain = gain;
                    best = i;
                }
            }
            if (best_gain == 0) {  // every species and class met: a new round
                species_met.clear();
                classes_met.clear();
                continue;
            }
            species_met.insert(left[best].first);
            classes_met.insert(left[best].second);
            ordered.emplace_back(species_to_letter(left[best].first), static_cast<char>(index_to_letter(left[best].second)));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
        }
        return ordered;
    }();
    return order;
}

// The places a deeper start goes to, one after another over the seeds: every branch that play
// can reach (the Shoals have no entrance in a new game), the Hells, and the special levels.
inline const std::vector<std::string>& place_names() {
    static const std::vector<std::string> names = {
        "D",   "Lair", "Abyss", "Orc",   "Dis",  "Swamp", "Pan", "Elf",   "Vault", "Geh",   "Snake", "Lab",
        "Hive", "Coc", "Slime", "Crypt", "Tar",  "Bazaar", "Tomb", "Hell", "Temple", "Blade", "Vav"};
    return names;
}

inline bool is_special_place(const std::string& name) {
    return name == "Abyss" || name == "Pan" || name == "Lab" || name == "Bazaar";
}

inline int special_level_stair(const std::string& name) {
    if (name == "Abyss")
        return feat::enter_abyss;
    if (name == "Pan")
        return feat::enter_pandemonium;
    if (name == "Lab")
        return feat::enter_labyrinth;
    return feat::enter_portal_vault;
}

// The pack of a deeper start: something of every class that has a command of its own.
inline std::vector<fuzz_kit_item> random_kit(std::mt19937& rng) {
    const auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<fuzz_kit_item> kit;
    for (const int item_class : {ICLASS_POTION, ICLASS_SCROLL, ICLASS_WAND, ICLASS_JEWELLERY, ICLASS_POTION,
                                 ICLASS_SCROLL, ICLASS_WAND, ICLASS_BOOK, ICLASS_MISSILE})
        kit.push_back({item_class, -1, false});
    kit.push_back({ICLASS_STAFF, STAFF_SMITING + below(NUM_STAVES - STAFF_SMITING), false});  // a rod
    kit.push_back({ICLASS_STAFF, below(STAFF_SMITING), false});
    kit.push_back({ICLASS_MISC, MISC_DECK_OF_ESCAPE + below(MISC_DECK_OF_DEFENSE - MISC_DECK_OF_ESCAPE + 1), false});
    kit.push_back({ICLASS_MISC, below(MISC_DECK_OF_ESCAPE), false});
    const int artefact_classes[] = {ICLASS_WEAPON, ICLASS_ARMOUR, ICLASS_JEWELLERY};
    for (int n = 1 + below(2); n > 0; --n)
        kit.push_back({artefact_classes[below(3)], -1, true});
    return kit;
}

inline void choose_deeper_part(fuzz_start& start, unsigned seed, std::mt19937& rng) {
    const auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string name = place_names()[(seed / 3) % place_names().size()];
    int depth = 1;
    if (is_special_place(name)) {
        depth = 3 + below(22);
    } else {
        const int row = branch_by_abbrev(name, BRANCH_DUNGEON);
        depth = 1 + below(branches[row].depth);
        if (row == BRANCH_DUNGEON || row == BRANCH_VAV)  // Vav is entered with three runes
            depth = std::max(depth, 2);
    }
    start.place = name + ":" + std::to_string(depth);
    const int level_depth = is_special_place(name) ? depth + 6 : absolute_depth(branch_by_abbrev(name, 0), depth);
    start.experience_level = std::clamp(level_depth + below(5), 2, MAX_EXPERIENCE_LEVEL);
    if (below(2) == 0) {
        start.god = 1 + below(NUM_GODS - 1);
        start.piety = 10 + below(191);
    }
    if (below(3) == 0) {
        start.penance_god = 1 + below(NUM_GODS - 1);
        start.penance = 1 + below(60);
    }
    if (below(3) == 0)
        start.form = 1 + below(9);
    start.mutations = below(2) == 0 ? 0 : 1 + below(5);
    start.kit = random_kit(rng);
    // A form to begin, and a few spells of every school.
    constexpr int forms[] = {149, 152, 153, 154, 155, 156, 194};
    constexpr int others[] = {5,  6,  11, 13, 15, 17, 22, 25, 27,  28,  30,  49,  50,  52,  57,
                              59, 66, 78, 79, 81, 82, 83, 94, 112, 117, 123, 133, 137, 146, 199};
    start.spells.push_back(forms[below(static_cast<int>(std::size(forms)))]);
    for (int n = 1 + below(4); n > 0; --n) {
        const int spell = others[below(static_cast<int>(std::size(others)))];
        if (std::find(start.spells.begin(), start.spells.end(), spell) == start.spells.end())
            start.spells.push_back(spell);
    }
}

// "key=value" words; the kit as class:kind with "*" for an artefact and "any" for kind -1.
inline std::string kit_text(const std::vector<fuzz_kit_item>& kit) {
    std::string text;
    for (const fuzz_kit_item& item : kit) {
        if (!text.empty())
            text += ",";
        text += std::to_string(item.item_class) + ":" + (item.kind < 0 ? "any" : std::to_string(item.kind)) +
                (item.artefact ? "*" : "");
    }
    return text;
}

inline std::string numbers_text(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

inline std::vector<int> numbers_from_text(const std::string& text) {
    std::vector<int> numbers;
    std::stringstream words(text);
    for (std::string word; std::getline(words, word, ',');)
        numbers.push_back(std::stoi(word));
    return numbers;
}

inline std::vector<fuzz_kit_item> kit_from_text(const std::string& text) {
    std::vector<fuzz_kit_item> kit;
    std::stringstream words(text);
    for (std::string word; std::getline(words, word, ',');) {
        fuzz_kit_item item;
        item.artefact = !word.empty() && word.back() == '*';
        if (item.artefact)
            word.pop_back();
        const std::size_t colon = word.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument("a kit item wants class:kind, not \"" + word + "\"");
        item.item_class = std::stoi(word.substr(0, colon));
        const std::string kind = word.substr(colon + 1);
        item.kind = kind == "any" ? -1 : std::stoi(kind);
        kit.push_back(item);
    }
    return kit;
}

// The deeper start's way down: the place it stands on just before, and the stair it takes.
struct descent {
    int branch = BRANCH_DUNGEON;
    int depth = 0;  // absolute
    int stair = feat::stone_stairs_down_i;
    bool bazaar = false;
    int expected_branch = BRANCH_DUNGEON;
    int expected_level_type = LEVEL_DUNGEON;
};

inline descent descent_to(const std::string& place) {
    const std::size_t colon = place.find(':');
    if (colon == std::string::npos)
        throw std::invalid_argument("a place wants name:depth, not \"" + place + "\"");
    const std::string name = place.substr(0, colon);
    const int depth = std::stoi(place.substr(colon + 1));
    descent way;
    if (is_special_place(name)) {
        way.depth = depth - 1;
        way.stair = special_level_stair(name);
        way.bazaar = name == "Bazaar";
        way.expected_level_type = name == "Abyss" ? LEVEL_ABYSS
                                  : name == "Pan" ? LEVEL_PANDEMONIUM
                                  : name == "Lab" ? LEVEL_LABYRINTH
                                                  : LEVEL_PORTAL_VAULT;
        return way;
    }
    const int row = branch_by_abbrev(name, -1);
    if (row < 0 || depth < 1 || depth > branches[row].depth)
        throw std::invalid_argument("no level " + place);
    way.expected_branch = row;
    if (depth >= 2) {  // down the stairs of the level above, in the branch
        way.branch = row;
        way.depth = absolute_depth(row, depth) - 1;
    } else if (row == BRANCH_VESTIBULE_OF_HELL) {
        way.depth = 20;
        way.stair = feat::enter_hell;
    } else {  // through the branch's entrance on its parent's level
        const int parent = branches[row].parent;
        way.branch = parent;
        way.depth = parent == BRANCH_VESTIBULE_OF_HELL ? absolute_depth(parent, 1)
                                                        : absolute_depth(parent, branches[row].start_depth);
        way.stair = branches[row].entry_stairs;
    }
    return way;
}

}  // namespace fuzz_start_detail

// The start of the seed: pairs of species and class in an order that meets every species and
// class early; the kit's answers at random; every third seed goes deeper.
inline fuzz_start choose_fuzz_start(unsigned seed) {
    using namespace fuzz_start_detail;
    const auto& pairs = pairs_in_cover_order();
    std::mt19937 rng(seed * 2654435761u + 12345u);
    const auto pick = [&rng](std::initializer_list<int> values) {
        return *(values.begin() + rng() % values.size());
    };
    fuzz_start start;
    const std::pair<char, char> pair = pairs[(seed + pairs.size() - 1) % pairs.size()];
    start.race = pair.first;
    start.cls = pair.second;
    start.weapon = pick({WPN_SHORT_SWORD, WPN_MACE, WPN_HAND_AXE, WPN_SPEAR, WPN_TRIDENT, 1001});
    start.book = pick({1, 2, 3, 4});
    // The trident is offered to Gladiators and Merfolk only; another choice shows the screen.
    if (start.weapon == WPN_TRIDENT && letter_to_class(start.cls) != CLASS_GLADIATOR &&
        start.race != species_to_letter(SPECIES_MERFOLK))
        start.weapon = 1001;
    if (start.book == 3 && letter_to_class(start.cls) != CLASS_WIZARD)  // only the Wizard has three books
        start.book = 4;
    start.priest = pick({GOD_ZIN, GOD_YREDELEMNUL, GOD_BEOGH, GOD_RANDOM});
    // Beogh takes Hill Orcs only; another species' priest would see the screen.
    if (start.priest == GOD_BEOGH && start.race != species_to_letter(SPECIES_HILL_ORC))
        start.priest = GOD_RANDOM;
    start.death_knight = pick({1, 2, 3});
    start.chaos_knight = pick({GOD_XOM, GOD_MAKHLEB, GOD_RANDOM});
    if (seed % 3 == 0)
        choose_deeper_part(start, seed, rng);
    return start;
}

// One line of key=value words; empty for the fixture character.
inline std::string fuzz_start_to_text(const fuzz_start& start) {
    if (start.is_fixture())
        return "";
    std::string text = std::string("race=") + start.race + " class=" + start.cls +
                       " weapon=" + std::to_string(start.weapon) + " book=" + std::to_string(start.book) +
                       " priest=" + std::to_string(start.priest) + " dk=" + std::to_string(start.death_knight) +
                       " ck=" + std::to_string(start.chaos_knight);
    if (start.place.empty())
        return text;
    return text + " place=" + start.place + " xl=" + std::to_string(start.experience_level) +
           " god=" + std::to_string(start.god) + " piety=" + std::to_string(start.piety) +
           " penance=" + std::to_string(start.penance_god) + ":" + std::to_string(start.penance) +
           " form=" + std::to_string(start.form) + " mutations=" + std::to_string(start.mutations) +
           " kit=" + fuzz_start_detail::kit_text(start.kit) + " spells=" + fuzz_start_detail::numbers_text(start.spells);
}

// Throws std::invalid_argument on text fuzz_start_to_text cannot have written.
inline fuzz_start fuzz_start_from_text(const std::string& text) {
    fuzz_start start;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const std::size_t eq = word.find('=');
        if (eq == std::string::npos || eq + 1 == word.size())
            throw std::invalid_argument("a start word wants key=value, not \"" + word + "\"");
        const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        try {
            if (key == "race" || key == "class") {
                if (value.size() != 1)
                    throw std::invalid_argument("one letter");
                (key == "race" ? start.race : start.cls) = value[0];
            } else if (key == "weapon") start.weapon = std::stoi(value);
            else if (key == "book") start.book = std::stoi(value);
            else if (key == "priest") start.priest = std::stoi(value);
            else if (key == "dk") start.death_knight = std::stoi(value);
            else if (key == "ck") start.chaos_knight = std::stoi(value);
            else if (key == "place") start.place = value;
            else if (key == "xl") start.experience_level = std::stoi(value);
            else if (key == "god") start.god = std::stoi(value);
            else if (key == "piety") start.piety = std::stoi(value);
            else if (key == "penance") {
                const std::size_t colon = value.find(':');
                start.penance_god = std::stoi(value.substr(0, colon));
                start.penance = colon == std::string::npos ? 0 : std::stoi(value.substr(colon + 1));
            } else if (key == "form") start.form = std::stoi(value);
            else if (key == "mutations") start.mutations = std::stoi(value);
            else if (key == "kit") start.kit = fuzz_start_detail::kit_from_text(value);
            else if (key == "spells") start.spells = fuzz_start_detail::numbers_from_text(value);
            else throw std::invalid_argument("unknown key");
        } catch (const std::logic_error& e) {
            throw std::invalid_argument("bad start word \"" + word + "\": " + e.what());
        }
    }
    if (start.race == 0 ? start.cls != 0 : start.cls == 0)
        throw std::invalid_argument("a start names both race and class, or neither");
    if (!start.place.empty())
        fuzz_start_detail::descent_to(start.place);  // throws for a place that does not exist
    return start;
}
