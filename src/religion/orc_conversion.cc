#include "religion/orc_conversion.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_reactions.h"
#include "player/player_monster_visibility.h"
#include "ui/message.h"

namespace {

constexpr int mev_alert = 3;

void kneel_text(const monsters& orc, const std::string& name) {
    const std::string his = orc.pronoun(3);
    const std::array<std::string, 3> acts = {" stares at you in amazement and kneels.",
                                             " relaxes " + his + " fighting stance and smiles at you.",
                                             " falls on " + his + " knees before you."};
    mpr(name + acts[static_cast<std::size_t>(random2(3))], MSGCH_MONSTER_ENCHANT);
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
    mpr(orc.pronoun(0) + pleas[static_cast<std::size_t>(random2(3))], MSGCH_TALK);
}

}  // namespace

void convert_orc_to_follower(monsters& monster, bool surrendered) {
    if (player_monster_visible(monster)) {
        const std::string name = monster.name(0);
        if (surrendered || monster.hit_points < 1)
            surrender_text(monster, name);
        else
            kneel_text(monster, name);
    }
    monster.attitude = ATT_FRIENDLY;
    monster.flags |= MF_CREATED_FRIENDLY | MF_GOD_GIFT;
    if (monster.hit_points < 1)
        monster.hit_points = std::min(random_range(1, 4), monster.max_hit_points);
    monster_react_event(monster, mev_alert, NO_MONSTER, 0, 0);
}
