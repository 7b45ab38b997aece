/*
 * Turns monster specifications into slots of weighted choices and draws monsters from them.
 * add_mons and set_mons parse through parse_mons_spec, which separates tags from the name, tries
 * the mimics and passes other names to mons_by_name. Parsing reports trouble through the list's
 * error member, so both clear it first and store the slot only if it is still empty. get_monster
 * hands a slot to pick_monster, which may rewrite the slot so that later draws repeat the outcome.
 */
#include "leveldesign/monster_spec.h"

#include <cstdlib>

#include "core/random.h"
#include "core/string_util.h"
#include "core/tag_words.h"
#include "leveldesign/item_spec.h"
#include "monsters/monster_family_pickers.h"
#include "world/monster_species.h"
#include "options/colour_names.h"

namespace {

// The mark of a failed name lookup: parse_mons_spec reports this type as an unrecognised monster.
constexpr int no_type = 250;
// The weapon mimic has the same number. fix_mons tells them apart: pick_monster redraws the kind
// when it is false and leaves the weapon mimic alone when it is true.
constexpr int plain_mimic = 390;

struct named_type {
    const char* name;
    int type;
};

// Looked up before the undead forms, so that "small zombie" is not read as the zombie of a monster
// called "small", nor "spectral thing" as the spectral form of "thing".
constexpr named_type fixed_names[] = {
    {"nothing", spec_no_monster},
    {"pandemonium demon", 401},
    {"random", spec_random_monster},
    {"random monster", spec_random_monster},
    {"any demon", spec_random_demon},
    {"demon", spec_random_demon},
    {"random demon", spec_random_demon},
    {"any lesser demon", spec_random_lesser_demon},
    {"lesser demon", spec_random_lesser_demon},
    {"random lesser demon", spec_random_lesser_demon},
    {"any common demon", spec_random_common_demon},
    {"common demon", spec_random_common_demon},
    {"random common demon", spec_random_common_demon},
    {"any greater demon", spec_random_greater_demon},
    {"greater demon", spec_random_greater_demon},
    {"random greater demon", spec_random_greater_demon},
    {"small zombie", 25},
    {"large zombie", 51},
    {"small skeleton", 107},
    {"large skeleton", 108},
    {"spectral thing", MONS_SPECTRAL_THING},
    {"small simulacrum", 191},
    {"large simulacrum", 192},
    {"small abomination", 23},
    {"large abomination", 49},
};

struct mimic_row {
    const char* name;
    int type;
    bool fix;
};

constexpr mimic_row mimics[] = {
    {"mimic", plain_mimic, false},   {"gold mimic", 389, true},   {"weapon mimic", 390, true},
    {"armour mimic", 391, true},     {"scroll mimic", 392, true}, {"potion mimic", 393, true},
};

// Small and large form of each undead ending, in the order they are tried.
struct undead_row {
    const char* ending;
    int small;
    int large;
};

constexpr undead_row undead_forms[] = {
    {" zombie", 25, 51},
    {" skeleton", 107, 108},
    {" simulacrum", 191, 192},
};

bool mimic_choice(const std::string& name, monster_choice& choice) {
    for (const mimic_row& row : mimics) {
        if (name == row.name) {
            choice.type = row.type;
            choice.fix_mons = row.fix;
            return true;
        }
    }
    return false;
}

monster_choice hydra_choice(const std::string& name) {
    // "5-headed hydra" gives 5 and "25-headed hydra" is cut to 19; a number below 1 becomes 250.
    int heads = leading_int(name.c_str());
    if (heads < 1)
        heads = 250;
    else if (heads > 19)
        heads = 19;
    monster_choice choice;
    choice.type = MONS_HYDRA;
    choice.number = heads;
    return choice;
}

// The type of the undead form with the base type as its number; type 250 when the name
// is no such form or its base cannot be raised.
bool undead_form(const std::string& name, monster_choice& choice) {
    for (const undead_row& row : undead_forms) {
        if (!ends_with(name, row.ending))
            continue;
        const std::string base = trimmed_string(name.substr(0, name.size() - std::string(row.ending).size()));
        const int base_type = monster_type_by_name(base, true);
        const int size = base_type == no_type ? 0 : monster_type_zombie_size(base_type);
        // The base's size picks the form: for " zombie", size 1 gives 25 and size 2 gives 51.
        // Other sizes, and an unknown base, give type 250 and still return true, so mons_by_name
        // stops there and the spec is refused.
        choice.type = size == 1 ? row.small : size == 2 ? row.large : no_type;
        choice.number = base_type;
        return true;
    }
    if (name.starts_with("spectral ")) {
        // The prefix with its blank is 9 characters long. Both sizes share one spectral type, so
        // the size just decides whether the base qualifies.
        const int base_type = monster_type_by_name(name.substr(9), true);
        const int size = base_type == no_type ? 0 : monster_type_zombie_size(base_type);
        choice.type = size == 1 || size == 2 ? MONS_SPECTRAL_THING : no_type;
        choice.number = base_type;
        return true;
    }
    return false;
}

}  // namespace

int resolve_demon_class(int type) {
    // Values from -1 up are not demon classes and come back unchanged.
    if (type >= -1)
        return type;
    if (type == spec_random_demon)
        return random_demon_type(random2(3));
    // The distance below spec_random_lesser_demon is the class number: that value itself gives 0,
    // the one beneath it 1.
    return random_demon_type(spec_random_lesser_demon - type);
}

monster_choice mons_by_name(std::string name) {
    // Lower case and blanks for underscores come first, since the comparisons below are exact:
    // "Small_Zombie" must become "small zombie" to match its row.
    lowercase_in_place(name);
    name = replace_all(name, "_", " ");
    monster_choice choice;
    for (const named_type& row : fixed_names) {
        if (name == row.name) {
            choice.type = row.type;
            return choice;
        }
    }
    if (ends_with(name, "-headed hydra"))
        return hydra_choice(name);
    if (undead_form(name, choice))
        return choice;
    choice.type = monster_type_by_name(name, true);
    return choice;
}

std::string map_monster_list::add_mons(const std::string& spec, bool fix) {
    error.clear();
    monster_slot slot = parse_mons_spec(spec);
    if (error.empty()) {
        // Adds to a fix_slot tag in the text; passing false does not cancel the tag.
        if (fix)
            slot.fix = true;
        slots.push_back(slot);
    }
    return error;
}

std::string map_monster_list::set_mons(int index, const std::string& spec) {
    error.clear();
    if (index < 0) {
        error = format_to_string("Index out of range: %d", index);
        return error;
    }
    monster_slot slot = parse_mons_spec(spec);
    if (error.empty()) {
        // Grows the list as needed, filling gaps with default slots: index 4 in a list of 2 makes
        // it 5 long, with 2 and 3 left at their defaults. A failed parse leaves the old slot in
        // place.
        if (index >= size())
            slots.resize(static_cast<std::size_t>(index) + 1);
        slots[static_cast<std::size_t>(index)] = slot;
    }
    return error;
}

monster_choice map_monster_list::get_monster(int index) {
    if (index < 0 || index >= size())
        return monster_choice{};
    return pick_monster(slots[static_cast<std::size_t>(index)]);
}

monster_choice map_monster_list::pick_monster(monster_slot& slot) {
    monster_choice result;
    int total = 0;
    for (monster_choice& choice : slot.choices) {
        // Each choice replaces the result with a chance of its weight over the running total, so
        // weights 10 and 10 end up even.
        total += choice.weight;
        if (random2(total) >= choice.weight)
            continue;
        result = choice;
        // With fix_mons the demon is settled in the slot itself, so later draws of this choice
        // give the same demon. This happens as soon as the choice leads, even if a later one then
        // replaces it.
        if (choice.type < 0 && choice.fix_mons) {
            choice.type = resolve_demon_class(choice.type);
            result.type = choice.type;
        }
    }
    if (result.type < 0) {
        monster_choice resolved;
        resolved.type = resolve_demon_class(result.type);
        result = resolved;
    }
    // Reduces the slot to the monster just drawn, so that later calls find a single choice.
    if (slot.fix) {
        slot.choices = {result};
        slot.fix = false;
    }
    // Runs after the slot is settled, so a fixed slot holding the plain mimic keeps it plain and
    // still draws a kind from 389 to 393 on each call.
    if (result.type == plain_mimic && !result.fix_mons)
        result.type = random_range(389, 393);
    return result;
}

monster_slot map_monster_list::parse_mons_spec(std::string text) {
    monster_slot slot;
    // Taken from the whole text before splitting, because it applies to the slot and not to one
    // alternative.
    slot.fix = strip_tag(text, "fix_slot");
    for (const std::string& alternative : split_string("/", text)) {
        std::string rest = alternative;
        monster_choice choice;
        const int weight = spec_weight(rest, TAG_UNFOUND);
        // A missing weight and one below 1 both become 10.
        choice.weight = weight == TAG_UNFOUND || weight < 1 ? 10 : weight;
        choice.fix_mons = strip_tag(rest, "fix_mons");
        choice.generate_awake = strip_tag(rest, "generate_awake");
        const std::string colour = extract_tag_value(rest, "col:");
        if (!colour.empty()) {
            choice.colour = str_to_colour(colour, 0);
            // Zero is the value asked for on failure, so a colour that resolves to 0 is refused as
            // well. The half-filled slot returned with an error is dropped by the callers.
            if (choice.colour == 0) {
                error = format_to_string("bad monster colour \"%s\" in \"%s\"", colour.c_str(), alternative.c_str());
                return slot;
            }
        }
        strip_whitespace(rest);
        if (rest == "8") {
            choice.level = -8;
        } else if (rest == "9") {
            // A match in mimic_choice has already filled the choice, and "0" keeps the default
            // type, so neither goes through the name lookup.
            choice.level = -9;
        } else if (!mimic_choice(rest, choice) && rest != "0") {
            const monster_choice named = mons_by_name(rest);
            if (named.type == no_type) {
                error = format_to_string("unrecognised monster \"%s\"", rest.c_str());
                return slot;
            }
            // Type and number are copied singly to keep the weight, flags and colour read from the
            // tags above.
            choice.type = named.type;
            choice.number = named.number;
        }
        slot.choices.push_back(choice);
    }
    return slot;
}
