// The decisions of a melee attack beside its arithmetic: stabs, shield blocks and misses, and
// the texts that name the two sides.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "combat/melee_attack.h"
#include "core/random.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "player/player_monster_visibility.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int mev_attacked = 4;
constexpr int reaching_brand = 17;

// Views, so that a verb's text is copied without measuring it first.
constexpr std::array<std::string_view, 17> attack_verbs = {
    "", "hit", "bite", "sting", "hit", "touch", "engulf", "claw", "tail-slap",
    "gore", "slice", "lop", "chop", "hack", "rip", "tear", "claw",
};

// An unseen actor's real name never gets into the text: the same level code picks a matching
// anonymous form instead.
std::string actor_name_if_seen(const actor* who, int level, bool visible, bool in_view) {
    return visible ? who->name(level) : anonymous_name(level, in_view);
}

// The pieces of a line joined into one text sized once: a fight in view says a line a blow.
// The pieces are copied straight into the sized text, without an append's checks per piece.
std::string line_of(std::initializer_list<std::string_view> pieces) {
    // The first pass adds up the sizes and the second fills exactly that many characters. The
    // views may point into temporary strings, so callers have to build the pieces within the call
    // itself.
    std::size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    std::string line(size, ' ');
    char* out = line.data();
    for (const std::string_view piece : pieces) {
        // An empty view may hold a null pointer, which memcpy does not accept even for a length of
        // zero.
        if (!piece.empty())
            std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    }
    return line;
}

// Batty monsters count as facing the player whatever their foe is, so they never give the stab
// bonus for a distracted target.
bool sees_the_player_as_foe(const monsters& monster) {
    return monster.foe == FOE_PLAYER || monster_is_batty(monster);
}

}  // namespace

std::string attack_type_verb(int attack_type) {
    if (attack_type < 0 || attack_type >= static_cast<int>(attack_verbs.size()))
        return {};
    return std::string(attack_verbs[attack_type]);
}

std::string anonymous_name(int level, bool in_view) {
    // The possessive levels ignore in_view. Level 7 is what shield_blocks_attack asks for in front
    // of " attack.", so an unperceived attacker gives "its attack".
    switch (level) {
    case 0:
    case 2: return in_view ? "It" : "Something";
    case 4: return "Its";
    case 5:
    case 7: return "its";
    case 12: return "";
    default: return in_view ? "it" : "something";
    }
}

std::string anonymous_pronoun(int kind) {
    switch (kind) {
    case 1: return "it";
    case 2: return "Its";
    case 3: return "its";
    case 4: return "itself";
    default: return "It";
    }
}

// Each step may overwrite the last one's bonus; a sleeper is stabbed without a roll.
void melee_attack::check_stab() {
    // stab_bonus serves as a divisor in apply_defender_ac, so a smaller value is a better stab: 3
    // for a distracted monster, 1 for a sleeper. The steps run from weakest to strongest, and the
    // last one that applies sets the value.
    monsters& monster = *defender_monster;
    int range = 155;
    bool roll = true;
    if (!sees_the_player_as_foe(monster))
        stab_attempt = true, stab_bonus = 3;
    if (monster_has_enchantment(monster, ench_confusion) && !monster_type_flag(monster.type, mf_erratic))
        stab_attempt = true, stab_bonus = 2;
    if (monster.behaviour == BEH_FLEE)
        stab_attempt = true, stab_bonus = 2;
    if (you.is_invisible() && !monster.sees_invisible()) {
        stab_attempt = true, stab_bonus = 2;
        // The smaller range makes the roll easier. With Stabbing and dexterity adding up to 30, 31
        // of 155 draws succeed normally, but 31 of 140 here.
        if (!monster_has_keen_senses(monster))
            range = 140;
    }
    if (monster.behaviour == BEH_SLEEP)
        stab_attempt = true, stab_bonus = 1, roll = false;
    if (monster.is_stationary())
        stab_attempt = false;
    if (stab_attempt && roll)
        stab_attempt = you.skills[SKILL_STABBING] + you.dex >= random2(range);
    // The question stands last in the condition, so it is asked only once the stab roll has
    // succeeded and the god, berserk and holiness tests apply. Refusing drops the stab and also
    // sets cancel_attack.
    if (stab_attempt && you.religion == GOD_SHINING_ONE && you.duration[DURATION_BERSERK] == 0 &&
        (monster.holiness() == MH_HOLY || monster.holiness() == MH_NATURAL) &&
        !ask_yes_no("Really attack this helpless creature?", false, 'n')) {
        stab_attempt = false;
        cancel_attack = true;
    }
    if (!player_monster_visible(monster)) {
        stab_attempt = false;
        stab_bonus = 0;
    }
}

bool melee_attack::shield_blocks_attack(bool verbose) {
    // A monster needs a shield to block. The player is not turned away here without one;
    // shield_block_value() then decides.
    if (defender_monster && !defender_shield)
        return false;
    if (defender->is_incapacitated())
        return false;
    const int con = random2(attacker->shield_bypass(to_hit) + defender->repeat_block_penalty());
    // An attacker the defender cannot see cuts the block value to a third, rounded down: 20
    // becomes 6. A tie with con still blocks.
    int pro = defender->shield_block_value();
    if (attacker->is_invisible() && !defender->sees_invisible())
        pro /= 3;
    if (pro < con)
        return false;
    // Set even when no message is printed, because monster_vs_player and monster_vs_monster read
    // it to decide whether anyone reacts.
    perceived_attack = true;
    if (needs_message && verbose)
        mpr(defender_name(0) + " " + defender->conjugate_verb("block") + " " + attacker_name(7) + " attack.");
    defender->note_shield_block();
    return true;
}

void melee_attack::player_miss() {
    did_hit = false;
    monsters& monster = *defender_monster;
    // A sleeping monster is not told of the miss, so this event does not rouse it.
    if (monster.behaviour != BEH_SLEEP)
        monster_react_event(monster, mev_attacked, FOE_PLAYER, 0, 0);
    // Half the penalty is added back to see whether it made the difference. With to_hit 8, a
    // penalty of 5 and evasion 10, 8 + 2 reaches 10 and the armour is blamed.
    const bool armour_cost_it = to_hit + armour_penalty / 2 >= monster.evasion;
    mpr(std::string(armour_cost_it ? "Your armour prevents you from hitting " : "You miss ") + monster.name(1) + ".");
}

const char* melee_attack::attack_punctuation() const {
    // Monsters have two grades, split at 7 damage. The player has four: 17 damage gives "!", 18
    // gives "!!" and 36 gives "!!!".
    if (attacker->actor_kind() != ACTOR_KIND_PLAYER)
        return damage_done < 7 ? "." : "!";
    return damage_done < 7 ? "." : damage_done < 18 ? "!" : damage_done < 36 ? "!!" : "!!!";
}

std::string melee_attack::attacker_name(int level) const {
    return actor_name_if_seen(attacker, level, attacker_visible, attacker_in_view_unseen);
}

std::string melee_attack::defender_name(int level) const {
    return actor_name_if_seen(defender, level, defender_visible, defender_in_view_unseen);
}

std::string melee_attack::defender_name_or_self() const {
    // Comparing the pointers catches a creature that strikes itself, so the line says "itself"
    // instead of repeating its name.
    if (attacker == defender)
        return attacker_visible ? attacker->pronoun(4) : anonymous_pronoun(4);
    return defender_name(1);
}

void melee_attack::announce_no_damage(const monster_attack_record& attack) {
    if (needs_message)
        mpr(line_of({attacker_name(0), " ", attacker->conjugate_verb(attack_type_verb(attack.type)), " ",
                     defender_name_or_self(), " but doesn't do any damage."}));
}

std::string melee_attack::monster_weapon_text() const {
    // An unseen attacker's weapon is not named, and a dancing weapon gets no "with" clause.
    // attacker_monster is read here, so this works only for a monster's attack.
    if (!attacker_visible || !weapon || attacker_monster->type == MONS_DANCING_WEAPON)
        return {};
    std::string text;
    const coord_def a = attacker->position();
    const coord_def d = defender->position();
    const int dx = std::abs(a.x - d.x);
    const int dy = std::abs(a.y - d.y);
    // The larger of the two distances must be exactly 2: offsets (2, 0) and (2, 2) read "from
    // afar", while (1, 1) does not, even with the reaching brand.
    if (weapon_brand(*weapon) == reaching_brand && ((dx == 2 && dy < 3) || (dy == 2 && dx < 3)))
        text = " from afar";
    return text + " with " + item_display_name(*weapon, DESC_NOCAP_A);
}

void melee_attack::announce_monster_hit(const monster_attack_record& attack) {
    if (water_attack && attacker_visible && attacker != defender)
        mpr(attacker->name(0) + " uses the watery terrain to its advantage.");
    if (needs_message)
        mpr(line_of({attacker_name(0), " ", attacker->conjugate_verb(attack_type_verb(attack.type)), " ",
                     defender_name_or_self(), monster_weapon_text(), attack_punctuation()}));
}

void melee_attack::flush_no_damage_message() {
    if (no_damage_message.empty())
        return;
    // The text is cleared once printed, so a second flush says nothing.
    // print_special_damage_message leaves its text in place and would print it again.
    mpr(no_damage_message);
    no_damage_message.clear();
}

void melee_attack::print_special_damage_message() const {
    if (!special_damage_message.empty())
        mpr(special_damage_message);
}
