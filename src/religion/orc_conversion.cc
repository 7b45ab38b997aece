/*
 * Turns orcs into friendly followers of a player who worships Beogh. A struck orc passes through
 * beogh_convert_orc, which drops the dead, the friendly and those already tried, to
 * offer_orc_to_beogh, which weighs piety, penance and a roll of dice. On success
 * convert_orc_to_follower gives the messages and changes the orc's allegiance. A flag on the orc
 * records that it has had its chance, and beogh_takes_sleeping_orc answers, without changing
 * anything, whether a monster qualifies before the blow lands.
 */
#include "religion/orc_conversion.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "player/player_checks.h"
#include "player/player_monster_visibility.h"
#include "world/player.h"
#include "names/god_names.h"
#include "names/species.h"
#include "world/run_state.h"
#include "ui/message.h"

namespace {

constexpr int mev_alert = 3;
constexpr int beogh_piety_needed = 75;

// An empty hand gives a null weapon, which counts as not wielding one.
bool wields_orc_slayer() {
    const item_record* weapon = you.weapon(0);
    return weapon && weapon->item_class == ICLASS_WEAPON && weapon_brand(*weapon) == SPWPN_ORC_SLAYING;
}

// The player's piety and level against the orc's hit dice, in this order of draws.
bool conversion_roll(const monsters& orc) {
    // With 150 piety at level 12 the player draws 0 to 9 plus 0 to 7, so 0 to 16. An orc of 3 hit
    // dice gets 3 to 5 plus 0 to 4, so 3 to 9. A tie goes to the orc.
    int player_side = random2(you.piety / 15);
    player_side += random2(you.experience_level / 3 + 4);
    int orc_side = random2(orc.hit_dice) + orc.hit_dice;
    orc_side += random2(5);
    return player_side > orc_side;
}

void kneel_text(const monsters& orc, const std::string& name) {
    const std::string his = orc.pronoun(3);
    const std::array<std::string, 3> acts = {" stares at you in amazement and kneels.",
                                             " relaxes " + his + " fighting stance and smiles at you.",
                                             " falls on " + his + " knees before you."};
    mpr(name + acts[static_cast<std::size_t>(random2(3))], MSGCH_MONSTER_ENCHANT);
    // One orc in three kneels without a word; a surrendering orc, by contrast, always speaks.
    if (one_chance_in(3))
        return;
    static constexpr std::array<const char*, 4> words = {
        "shouts, \"I'll follow thee gladly!\"", "shouts, \"Surely Beogh must have sent you!\"",
        "asks, \"Are you our saviour?\"", "says, \"I'm so glad you are here now.\""};
    mpr(orc.pronoun(0) + " " + words[static_cast<std::size_t>(random2(4))], MSGCH_TALK);
}

void surrender_text(const monsters& orc, const std::string& name) {
    const std::string his = orc.pronoun(3);
    const std::array<std::string, 3> acts = {" surrenders. ", " falls to " + his + " knees. ",
                                             " raises " + his + " hands in surrender. "};
    mpr(name + acts[static_cast<std::size_t>(random2(3))], MSGCH_MONSTER_ENCHANT);
    static constexpr std::array<const char*, 3> pleas = {" shouts, \"I'll follow you, let me live!\"",
                                                         " says, \"You must be the Messiah, I see it now!\"",
                                                         " yells, \"Beogh is my god, I swear it!\""};
    // These pleas carry their own leading space, so none is added here as it is in kneel_text.
    mpr(orc.pronoun(0) + pleas[static_cast<std::size_t>(random2(3))], MSGCH_TALK);
}

}  // namespace

void convert_orc_to_follower(monsters& monster, bool surrendered) {
    // An orc out of the player's sight is converted all the same, but without messages.
    if (player_monster_visible(monster)) {
        const std::string name = monster.name(0);
        // The wording depends on hit points, so it must be chosen before they are restored below;
        // afterwards a beaten orc would seem to kneel of its own will.
        if (surrendered || monster.hit_points < 1)
            surrender_text(monster, name);
        else
            kneel_text(monster, name);
    }
    monster.attitude = ATT_FRIENDLY;
    monster.flags |= MF_CREATED_FRIENDLY | MF_GOD_GIFT;
    // A beaten orc comes back with 1 to 4 hit points, held to its maximum so that a weak one does
    // not exceed it.
    if (monster.hit_points < 1)
        monster.hit_points = std::min(random_range(1, 4), monster.max_hit_points);
    monster_react_event(monster, mev_alert, NO_MONSTER, 0, 0);
}

bool offer_orc_to_beogh(monsters& orc, bool surrendered) {
    // The mark is set before any test, so an orc refused for low piety or penance has used up its
    // chance too. The flag is not read here; callers that want a single try must check it, as
    // beogh_convert_orc does.
    orc.flags |= MF_ORC_REACTION_TRIED;
    // The roll comes last, so no random numbers are drawn when piety or penance already rules the
    // orc out.
    if (you.piety < beogh_piety_needed || you.penance[GOD_BEOGH] != 0 || !conversion_roll(orc))
        return false;
    if (wields_orc_slayer() && coinflip()) {
        mpr(orc.name(0) + " flinches from your weapon.");
        return false;
    }
    convert_orc_to_follower(orc, surrendered);
    halt_travel();
    return true;
}

bool beogh_takes_sleeping_orc(const monsters& monster) {
    return you.species == SPECIES_HILL_ORC && you.religion == GOD_BEOGH && !player_under_penance() &&
           you.piety >= beogh_piety_needed &&
           monster_type_species(monster.type) == MONS_ORC && monster_is_asleep(monster) &&
           !monster_is_friendly(monster);
}

// Neither sleep nor the player's god is tested here, so beogh_takes_sleeping_orc has to be asked
// before the blow. Since an orc without hit points is dropped, those converted this way kneel and
// do not surrender.
void beogh_convert_orc(monsters& monster, int /*hit*/) {
    if (!monster.is_alive() || monster.hit_points < 1 || monster_is_friendly(monster) ||
        (monster.flags & MF_ORC_REACTION_TRIED))
        return;
    offer_orc_to_beogh(monster, false);
}
