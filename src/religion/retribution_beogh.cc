// Beogh's wrath: his smiting, dancing weapons of orc slaying, deserting followers and orc armies,
// and his anger at a destroyed idol.
#include "religion/divine_retribution.h"
#include "religion/retribution_acts.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "items/random_item.h"
#include "monsters/monster_equipment.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_setup.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/death_type.h"
#include "player/player_monster_visibility.h"
#include "religion/god_reactions.h"
#include "religion/god_speech.h"
#include "religion/penance.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// The mark the view gives an orc it has considered for conversion; every follower carries it.
constexpr unsigned converted_orc_mark = 0x800;
// A dancing weapon with this flag vanishes with its weapon when destroyed.
constexpr unsigned vanishes_with_weapon = 0x400;
// Asks the placement for a dancing weapon without a weapon of its own.
constexpr int unarmed_dancer = 1;
// Cells in each direction, so the search covers at most a square of 19 by 19 around the player.
constexpr int follower_reach = 9;
constexpr int mev_alert = 3;
constexpr int hand_weapon_kinds = 13;
constexpr int idol_conduct_level = 8;

void smite_or_avert() {
    // An averted smiting leaves the penance as it was; one that lands works off a point of it.
    if (wrath_averted()) {
        say_wrath_averted(god_name(GOD_BEOGH));
        return;
    }
    smite_player_for(GOD_BEOGH, KILLED_BY_BEOGH_SMITING);
    reduce_penance(GOD_BEOGH, 1);
}

// A weapon of orc slaying, made known by kind; NO_ITEM when no slot was free.
int make_orc_slaying_weapon() {
    const int index = make_random_item(0, ICLASS_WEAPON, random2(hand_weapon_kinds), true, you.experience_level,
                                       MAKE_RANDOM);
    if (index == NO_ITEM)
        return NO_ITEM;
    item_record& weapon = current_level.items[index];
    // Overwrites whatever ego and bonuses the random item came with; each bonus ends up from 0 to
    // 2.
    set_item_ego(weapon, ICLASS_WEAPON, SPWPN_ORC_SLAYING);
    weapon.plus = static_cast<short>(random2(3));
    weapon.plus2 = static_cast<short>(random2(3));
    if (coinflip())
        weapon.flags |= IFLAG_CURSED;
    return index;
}

// A dancing weapon sent to wield the item; without one the item is erased.
bool send_dancing_weapon(int weapon) {
    const int slot = summon_near_player(MONS_DANCING_WEAPON, 0, beh_hostile, FOE_PLAYER, unarmed_dancer);
    // The weapon already lies in the level's item list, so it is removed here rather than left
    // behind without a wielder.
    if (slot == -1) {
        destroy_level_item(weapon, false);
        return false;
    }
    monsters& dancer = current_level.mons[slot];
    if (!give_item_to_monster(dancer, weapon, false))
        return false;
    set_ident_bits(current_level.items[weapon], IFLAG_KIND_KNOWN);
    dancer.colour = current_level.items[weapon].colour;
    if (coinflip())
        dancer.flags |= vanishes_with_weapon;
    return true;
}

bool throw_weapons_of_orc_slaying() {
    const int count = coinflip() ? 2 : 1;
    int came = 0;
    for (int i = 0; i < count; ++i) {
        const int weapon = make_orc_slaying_weapon();
        if (weapon != NO_ITEM && send_dancing_weapon(weapon))
            ++came;
    }
    // False lets punish_beogh go on to another punishment, so the roll is not wasted when nothing
    // could be placed.
    if (came == 0)
        return false;
    god_speaks(std::string(" throws ") + (came == 1 ? "an implement" : "implements") + " of orc slaying at you.",
               GOD_BEOGH);
    return true;
}

int orc_leader_type() {
    const int level = you.experience_level;
    // At level 1 this is 4 to 6, always a plain orc. At level 10 it runs from 13 to 42, anything
    // from a warrior to a warlord, and at level 27 it starts at 30, always a warlord.
    const int v = level + 3 + random2(3 * level);
    if (v > 29) return MONS_ORC_WARLORD;
    if (v > 23) return MONS_ORC_HIGH_PRIEST;
    if (v > 17) return MONS_ORC_KNIGHT;
    if (v > 10) return MONS_ORC_WARRIOR;
    return MONS_ORC;
}

void send_orc_army() {
    const bool came = send_band(orc_leader_type());
    god_speaks(came ? " sends forth an army of orcs." : " is still gathering forces against you.", GOD_BEOGH);
}

bool is_follower(const monsters& monster) {
    return monster.is_alive() && monster_is_friendly(monster) && monster_type_species(monster.type) == MONS_ORC &&
           (monster.flags & converted_orc_mark) != 0;
}

// A follower that is confused, paralysed or unable to see an invisible player stays, though it
// still counts among the followers.
bool may_leave(const monsters& monster) {
    return !monster_is_confused(monster) && !monster_is_paralysed(monster) && monster_sees_invisible_player(monster);
}

// The follower's loyalty against the god's anger and the player's standing with him.
bool decides_to_leave(const monsters& follower) {
    // Each draw has its own statement because C++ does not fix the order in which the operands of
    // a sum are evaluated, and another order would change the result for a given seed.
    const int standing = random2((you.piety - you.penance[GOD_BEOGH]) / 18);
    const int anger = standing + random2(you.skills[SKILL_INVOCATIONS] - 6);
    const int steadiness = follower.hit_dice + random2(follower.hit_dice);
    const int loyalty = steadiness + random2(5);
    // The follower leaves when its own roll reaches the player's, ties included, so more hit dice
    // make leaving likelier. With piety 180, no penance and Invocations 16 the player rolls 0 to
    // 18, while a follower of 4 hit dice rolls 4 to 11.
    return loyalty >= anger;
}

// Hostile and after the player at once.
void turn_against_player(monsters& follower) {
    // The attitude changes first, so the alert below already finds an enemy of the player.
    follower.attitude = ATT_HOSTILE;
    monster_react_event(follower, mev_alert, FOE_PLAYER, 0, 0);
}

// Tallies one desertion: followers is everyone in reach, turned decides whether the act happened
// at all, and seen_turned alone chooses the message. Each count is at most the one before it.
struct desertion_count {
    int followers = 0;
    int turned = 0;
    int seen_turned = 0;
};

void consider_leaving(monsters& follower, desertion_count& count) {
    ++count.followers;
    if (!may_leave(follower) || !decides_to_leave(follower))
        return;
    turn_against_player(follower);
    ++count.turned;
    if (player_monster_visible(follower))
        ++count.seen_turned;
}

void report_desertion(const desertion_count& count) {
    god_speaks(" booms out: \"Who do you think you are?\"", GOD_BEOGH);
    // Beogh is heard even when no deserter was in view, but the player is not told of followers
    // turning out of sight.
    if (count.seen_turned == 0)
        return;
    if (count.seen_turned == 1 && count.followers >= 2) {
        mpr("One of your followers decides to abandon you.", MSGCH_MONSTER_ENCHANT);
        return;
    }
    // Compared with all followers in reach, seen or not: 5 seen leaving out of 5 gives "Your", 3
    // out of 5 gives "Some of your".
    mpr(std::string(count.seen_turned == count.followers ? "Your" : "Some of your") +
            " followers decide to abandon you.",
        MSGCH_MONSTER_ENCHANT);
}

void taunt_for_the_idol(bool worshipper) {
    static constexpr std::array<const char*, 3> worshipper_taunts = {
        " fumes, \"This is no small sin, orc. Repent!\"", " whispers, \"You will pay for this transgression.\"",
        " rages, \"An eye for an eye...\""};
    static constexpr std::array<const char*, 2> orc_taunts = {
        "Beogh's voice booms out: \"Heretic, die!\"", "You hear Beogh's thundering voice: \"Suffer, infidel!\""};
    static constexpr std::array<const char*, 2> other_taunts = {
        " is not amused about the destruction of his idols.", " seems highly displeased."};
    // The bound of each draw must match the length of its array. The orc taunts are complete
    // sentences and go through god_message, while the others continue after the god's name.
    if (worshipper)
        god_speaks(worshipper_taunts[static_cast<std::size_t>(random2(3))], GOD_BEOGH);
    else if (you.species == SPECIES_HILL_ORC)
        god_message(GOD_BEOGH, orc_taunts[static_cast<std::size_t>(random2(2))]);
    else
        god_speaks(other_taunts[static_cast<std::size_t>(random2(2))], GOD_BEOGH);
}

}  // namespace

// Of the eight rolls, 0 and 1 smite and 3, 6 and 7 go straight to the army. A 2 tries the weapons,
// then desertion, then the army; 4 and 5 try desertion before the army. The army is the fallback,
// so something is always attempted.
bool punish_beogh() {
    const int roll = random2(8);
    if (roll <= 1) {
        smite_or_avert();
        return true;
    }
    if (roll == 2 && throw_weapons_of_orc_slaying())
        return true;
    // The call stands last because it turns followers as it runs; the roll and the religion must
    // be settled before it.
    if ((roll == 2 || roll == 4 || roll == 5) && you.religion == GOD_BEOGH && beogh_followers_abandon())
        return true;
    send_orc_army();
    return true;
}

bool beogh_followers_abandon() {
    desertion_count count;
    const int last = hex_array_size - 1;
    // Clamped to the map, so a player at x = 4 is searched from column 0 and not from -5.
    const int left = std::max(0, you.grid_pos.x - follower_reach);
    const int right = std::min(last, you.grid_pos.x + follower_reach);
    const int top = std::max(0, you.grid_pos.y - follower_reach);
    const int bottom = std::min(last, you.grid_pos.y + follower_reach);
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y) {
            const int slot = current_level.monster_grid[x][y];
            if (slot != NO_MONSTER && is_follower(current_level.mons[slot]))
                consider_leaving(current_level.mons[slot], count);
        }
    // True only when someone really turned; followers who all stayed bring no message and let the
    // caller choose another act.
    if (count.turned > 0)
        report_desertion(count);
    return count.turned > 0;
}

void beogh_idol_destroyed() {
    const bool worshipper = you.religion == GOD_BEOGH;
    // A worshipper is always answered. A hill orc of another faith is with chance 2 in 3, the coin
    // flip or else the 1 in 3, and anyone else with 1 in 3.
    if (!worshipper && !(you.species == SPECIES_HILL_ORC && coinflip()) && !one_chance_in(3))
        return;
    // Worshippers of Xom get no protection, and no roll is made for them.
    if (!worshipper && you.religion != GOD_XOM && wrath_averted()) {
        say_wrath_averted(god_name(GOD_BEOGH));
        return;
    }
    taunt_for_the_idol(worshipper);
    smite_player_for(GOD_BEOGH, KILLED_BY_BEOGH_SMITING);
    if (worshipper)
        god_conduct(conduct_attack_friend, idol_conduct_level);
}
