#include "monsters/monster_name.h"

#include <algorithm>
#include <iterator>

#include "core/english.h"
#include "core/level_state.h"
#include "core/text_helpers.h"
#include "items/item_name.h"
#include "monsters/mimic_disguise.h"
#include "monsters/monster.h"
#include "monsters/monster_species.h"
#include "monsters/monster_type_name.h"
#include "monsters/monster_type_predicates.h"
#include "player/player_monster_visibility.h"

namespace {

constexpr int mons_gold_mimic = 389;
constexpr int mons_dancing_weapon = 144;
constexpr int mons_spectral_thing = 367;
constexpr int first_draconian_class = 321;
constexpr int last_draconian_class = 327;
constexpr int first_draconian_colour = 313;

constexpr int female_uniques[] = {281, 286, 287, 293, 294, 298, 299, 300, 302, 309, 329};

enum gender : int { neuter, male, female };

constexpr const char* draconian_colours[] = {"black ", "mottled ", "yellow ", "green ",
                                             "purple ", "red ",     "white ",  "pale "};

gender type_gender(int type) {
    if (type == MONS_PLAYER_GHOST || !monster_type_is_unique(type))
        return neuter;
    const bool listed = std::find(std::begin(female_uniques), std::end(female_uniques), type) !=
                        std::end(female_uniques);
    return listed ? female : male;
}

std::string unseen_name(int level) {
    switch (level) {
    case DESC_CAP_THE:
    case DESC_CAP_A: return "It";
    case DESC_NOCAP_THE:
    case DESC_NOCAP_A:
    case DESC_PLAIN: return "it";
    default: return "it (buggy)";
    }
}

int base_type_of(const monsters& monster) {
    switch (monster.type) {
    case 25: case 51: case 107: case 108: case 191: case 192: case mons_spectral_thing:
        return monster.number;
    default:
        return monster.type;
    }
}

const char* kind_suffix(int type) {
    switch (type) {
    case 107: case 108: return " skeleton";
    case 25: case 51: return " zombie";
    case 191: case 192: return " simulacrum";
    default: return "";
    }
}

std::string built_name(const monsters& monster, int level) {
    std::string text = monster_type_is_unique(monster.type) ? "" : monster_name_article(level);
    if (monster.type >= first_draconian_class && monster.type <= last_draconian_class) {
        const int colour = monster.number - first_draconian_colour;
        if (colour >= 0 && colour < static_cast<int>(std::size(draconian_colours)))
            text += draconian_colours[colour];
    } else if (monster.type == mons_spectral_thing) {
        text += "spectral ";
    }
    const monster_type_record* base = monster_record(base_type_of(monster));
    text += base ? base->name : monster_record_or_fallback(-1).name;
    text += kind_suffix(monster.type);
    fix_indefinite_article(text);
    return text;
}

}  // namespace

std::string monster_name(const monsters& monster, int level, bool force_visible) {
    if (level == DESC_NOCAP_YOUR || level == DESC_NOCAP_ITS)
        return possessive_name(monster_name_base(monster, DESC_NOCAP_THE, force_visible));
    return monster_name_base(monster, level, force_visible);
}

std::string monster_name_base(const monsters& monster, int level, bool force_visible) {
    if (level == DESC_NONE)
        return "";
    if (!force_visible && !player_monster_visible(monster))
        return unseen_name(level);
    if (monster_type_is_mimic(monster.type) && monster.type != mons_gold_mimic) {
        item_record item;
        mimic_disguise_item(monster, item);
        return item_display_name(item, level);
    }
    const int weapon = monster.inventory[MSLOT_WEAPON];
    if (monster.type == mons_dancing_weapon && weapon >= 0 && weapon < MAX_ITEMS) {
        item_record item = current_level.items[weapon];
        item.flags &= ~(IFLAG_CURSE_KNOWN | IFLAG_PLUSES_KNOWN);
        return item_display_name(item, level);
    }
    if (monster.type == MONS_PLAYER_GHOST)
        return (monster.ghost ? monster.ghost->name : std::string()) + "'s ghost";
    if (monster.type == MONS_PANDEMONIUM_DEMON)
        return monster.ghost ? monster.ghost->name : std::string();
    return built_name(monster, level);
}

std::string monster_pronoun_word(int type, int kind) {
    static constexpr const char* words[5][3] = {
        {"It", "He", "She"},       {"it", "he", "she"},   {"Its", "His", "Her"},
        {"its", "his", "her"},     {"itself", "himself", "herself"},
    };
    if (kind < 0 || kind > 4)
        return "";
    return words[kind][type_gender(type)];
}

std::string monster_conjugate_verb(const std::string& verb) {
    if (!verb.empty() && verb[0] == '!')
        return verb.substr(1);
    if (verb == "are")
        return "is";
    static constexpr const char* of_only[] = {" of ", nullptr};
    return make_plural(verb, of_only);
}
