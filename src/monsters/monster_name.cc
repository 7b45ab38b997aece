/*
 * Turns a monster into the text that messages show for it, and supplies pronouns and verb forms to
 * go with it. One function first decides which kind of name applies, testing visibility before any
 * disguise, and the name is then built from an item, a ghost record or the type records.
 * Possessive levels are handled outside that choice, by wrapping the finished name. Ordinary names
 * and conjugated verbs are kept in two small global rings, which a registered reset empties.
 */
#include "monsters/monster_name.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/english.h"
#include "core/global_resets.h"
#include "world/level_state.h"
#include "core/text_helpers.h"
#include "items/item_name.h"
#include "monsters/mimic_disguise.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "monsters/monster_type_name.h"
#include "monsters/monster_type_predicates.h"
#include "player/player_monster_visibility.h"

// The verbs conjugated lately with their forms. A form follows from its verb's text alone, so a
// kept one never goes stale; the few slots are taken over in turn.
struct conjugated_verb_memo {
    static constexpr int slots = 16;
    std::array<std::string, slots> verbs;
    std::array<std::string, slots> forms;
    int filled = 0;
    int next = 0;
};
conjugated_verb_memo conjugated_verbs;

// The names built lately from a type, its number and the level. The type records are constant,
// so a kept name never goes stale; the few slots are taken over in turn.
struct built_name_memo {
    static constexpr int slots = 16;
    struct entry {
        // All three form the key: the number gives a zombie its base type and a draconian class
        // its colour, and the level changes the article.
        int type = 0;
        int number = 0;
        int level = 0;
        std::string name;
    };
    std::array<entry, slots> entries;
    int filled = 0;
    int next = 0;
};
built_name_memo built_names;

namespace {

void reset_name_memos() {
    conjugated_verbs = conjugated_verb_memo();
    built_names = built_name_memo();
}

const global_reset_registration name_memos_registration(200, reset_name_memos, {"conjugated_verbs", "built_names"});

// The class test is a range test, so the ids between these two must all be draconian classes.
constexpr int first_draconian_class = MONS_DRACONIAN_CALLER;
constexpr int last_draconian_class = MONS_DRACONIAN_SCORCHER;
constexpr int first_draconian_colour = MONS_BLACK_DRACONIAN;

// A unique that is not listed here counts as male.
constexpr int female_uniques[] = {MONS_JESSICA, MONS_PSYCHE, MONS_EROLCHA, MONS_ERICA, MONS_JOSEPHINE,
        MONS_AGNES, MONS_MAUD, MONS_LOUISE, MONS_FRANCES, MONS_MARGERY, MONS_TIAMAT};

// The values are the column numbers of the table in monster_pronoun_word, so their order must
// match it.
enum gender : int { neuter, male, female };

// Indexed by the monster's number less first_draconian_colour, so the order follows the type ids:
// an offset of 2 gives "yellow ". The trailing space separates the colour from the name.
constexpr const char* draconian_colours[] = {"black ", "mottled ", "yellow ", "green ",
                                             "purple ", "red ",     "white ",  "pale "};

gender type_gender(int type) {
    if (type == MONS_PLAYER_GHOST || !monster_type_is_unique(type))
        return neuter;
    const bool listed = std::find(std::begin(female_uniques), std::end(female_uniques), type) !=
                        std::end(female_uniques);
    return listed ? female : male;
}

// monster_name replaces the possessive levels before they get here; passed straight to
// monster_name_base, they end in the default.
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
    case MONS_SMALL_ZOMBIE: case MONS_LARGE_ZOMBIE: case MONS_SMALL_SKELETON: case MONS_LARGE_SKELETON:
    case MONS_SMALL_SIMULACRUM: case MONS_LARGE_SIMULACRUM: case MONS_SPECTRAL_THING:
        return monster.number;
    default:
        return monster.type;
    }
}

// A spectral thing gets no suffix, as build_name marks it with a prefix instead.
const char* kind_suffix(int type) {
    switch (type) {
    case MONS_SMALL_SKELETON: case MONS_LARGE_SKELETON: return " skeleton";
    case MONS_SMALL_ZOMBIE: case MONS_LARGE_ZOMBIE: return " zombie";
    case MONS_SMALL_SIMULACRUM: case MONS_LARGE_SIMULACRUM: return " simulacrum";
    default: return "";
    }
}

std::string build_name(const monsters& monster, int level) {
    std::string text = monster_type_is_unique(monster.type) ? "" : monster_name_article(level);
    if (monster.type >= first_draconian_class && monster.type <= last_draconian_class) {
        const int colour = monster.number - first_draconian_colour;
        // A number outside the colour table adds no colour, and the class name stands alone.
        if (colour >= 0 && colour < static_cast<int>(std::size(draconian_colours)))
            text += draconian_colours[colour];
    } else if (monster.type == MONS_SPECTRAL_THING) {
        text += "spectral ";
    }
    const monster_type_record* base = monster_record(base_type_of(monster));
    text += base ? base->name : monster_record_or_fallback(-1).name;
    text += kind_suffix(monster.type);
    // Comes last, because the word after the article may be a colour, "spectral" or the base name,
    // and is settled only now.
    fix_indefinite_article(text);
    return text;
}

// Builds the name into the next slot; out of line, so that finding a kept name needs no frame.
[[gnu::noinline]] const std::string& keep_new_name(const monsters& monster, int level) {
    built_name_memo& memo = built_names;
    built_name_memo::entry& slot = memo.entries[memo.next];
    // Key and name are replaced together. A reference handed out earlier for this slot reads the
    // new name from here on, so callers must use or copy the text at once.
    slot = {monster.type, monster.number, level, build_name(monster, level)};
    // Filling slot 15 brings filled to 16 and next back to 0; from then on the maximum holds
    // filled at 16 while next goes round.
    memo.filled = std::max(memo.filled, memo.next + 1);
    memo.next = (memo.next + 1) % built_name_memo::slots;
    return slot.name;
}

// The memo's own text, kept until its slot is taken over.
const std::string& built_name(const monsters& monster, int level) {
    const built_name_memo& memo = built_names;
    // Stops at filled because an untouched entry has type, number and level 0 and could pass for a
    // real key.
    for (int i = 0; i < memo.filled; ++i) {
        const built_name_memo::entry& kept = memo.entries[i];
        if (kept.type == monster.type && kept.number == monster.number && kept.level == level)
            return kept.name;
    }
    return keep_new_name(monster, level);
}

// Where monster_name_base takes the name from, in the order it asks.
enum class name_source { nothing, unseen, mimic, dancing_weapon, ghost, lord, built };

name_source name_source_of(const monsters& monster, int level, bool force_visible) {
    if (level == DESC_NONE)
        return name_source::nothing;
    // Asked before the disguises, so an unseen mimic is still only "it". force_visible skips this
    // test alone.
    if (!force_visible && !player_monster_visible(monster))
        return name_source::unseen;
    if (monster_type_is_mimic(monster.type) && monster.type != MONS_PILE_OF_GOLD_COINS)
        return name_source::mimic;
    const int weapon = monster.inventory[MSLOT_WEAPON];
    // A dancing weapon without a valid item index falls through to its built name, so
    // monster_name_base can index the item array unchecked.
    if (monster.type == MONS_DANCING_WEAPON && weapon >= 0 && weapon < MAX_ITEMS)
        return name_source::dancing_weapon;
    if (monster.type == MONS_PLAYER_GHOST)
        return name_source::ghost;
    if (monster.type == MONS_PANDEMONIUM_LORD)
        return name_source::lord;
    return name_source::built;
}

bool possessive_level(int level) { return level == DESC_NOCAP_YOUR || level == DESC_NOCAP_ITS; }

}  // namespace

std::string monster_name(const monsters& monster, int level, bool force_visible) {
    if (possessive_level(level))
        return possessive_name(monster_name_base(monster, DESC_NOCAP_THE, force_visible));
    return monster_name_base(monster, level, force_visible);
}

void append_monster_name(std::string& text, const monsters& monster, int level) {
    // Adds the kept text directly, without a temporary string; the result is the same as through
    // monster_name.
    if (!possessive_level(level) && name_source_of(monster, level, false) == name_source::built)
        text += built_name(monster, level);
    else
        text += monster_name(monster, level, false);
}

std::string monster_name_base(const monsters& monster, int level, bool force_visible) {
    switch (name_source_of(monster, level, force_visible)) {
    case name_source::nothing: return "";
    case name_source::unseen: return unseen_name(level);
    case name_source::mimic: {
        item_record item;
        mimic_disguise_item(monster, item);
        return item_display_name(item, level);
    }
    case name_source::dancing_weapon: {
        // Works on a copy: the name is made as if curse and pluses were unknown, while the item on
        // the level keeps its flags.
        item_record item = current_level.items[monster.inventory[MSLOT_WEAPON]];
        item.flags &= ~(IFLAG_CURSE_KNOWN | IFLAG_PLUSES_KNOWN);
        return item_display_name(item, level);
    }
    // The level plays no part in the names of ghosts and lords, so they get no article.
    case name_source::ghost: return (monster.ghost ? monster.ghost->name : std::string()) + "'s ghost";
    case name_source::lord: return monster.ghost ? monster.ghost->name : std::string();
    case name_source::built: break;
    }
    // Returned by value, so the caller's text outlives the reuse of the memo's slot.
    return built_name(monster, level);
}

// The kind picks the row and the gender the column: kind 2 for a listed female unique gives "Her".
// Other kinds give an empty string.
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
    // A leading '!' marks a verb to be used as written, without the mark.
    if (!verb.empty() && verb[0] == '!')
        return verb.substr(1);
    if (verb == "are")
        return "is";
    conjugated_verb_memo& memo = conjugated_verbs;
    for (int i = 0; i < memo.filled; ++i)
        if (memo.verbs[i] == verb)
            return memo.forms[i];
    static constexpr const char* of_only[] = {" of ", nullptr};
    // The third person ending is borrowed from the noun plural, which is why "are" is dealt with
    // beforehand.
    std::string form = make_plural(verb, of_only);
    memo.verbs[memo.next] = verb;
    memo.forms[memo.next] = form;
    memo.filled = std::max(memo.filled, memo.next + 1);
    memo.next = (memo.next + 1) % conjugated_verb_memo::slots;
    return form;
}
