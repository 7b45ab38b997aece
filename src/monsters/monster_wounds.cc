/*
 * Turns a monster's remaining hit points into a one-line description of its condition and sends it
 * to the damage channel. The share of hit points left picks both the adverb and the numeric
 * degree, while holiness picks the wording for things that do not live.
 */
#include "monsters/monster_wounds.h"

#include <string>

#include "world/monster.h"
#include "monsters/monster_messages.h"
#include "world/monster_species.h"
#include "monsters/monster_state.h"
#include "ui/message_channel.h"

bool monster_type_is_undead_like(int type) {
    const int holiness = monster_type_holiness(type);
    return holiness == 2 || holiness == 4 || holiness == 5;
}

void print_monster_wounds(const monsters& monster) {
    // The type is tested first because the lookups below need a real monster type.
    if (monster.type < 0 || monster.hit_points >= monster.max_hit_points || monster.hit_points <= 0)
        return;
    if (monster_type_trait(monster.type, MTRAIT_NO_WOUND_TEXT))
        return;
    const bool undead = monster_type_is_undead_like(monster.type);
    const int hp = monster.hit_points;
    const int most = monster.max_hit_points;
    std::string text = " is ";
    int degree = 1;
    // No "horribly " band (degree 4): without a bound of its own it would swallow every milder one.
    if (hp <= most / 6) {
        text += undead ? "almost destroyed" : "almost dead";
        degree = 5;
    } else {
        if (hp <= most / 3) {
            text += "heavily ";
            degree = 3;
        } else if (hp <= 3 * (most / 4)) {
            text += "moderately ";
            degree = 2;
        } else {
            text += "lightly ";
        }
        text += undead ? "damaged" : "wounded";
    }
    monster_text_message(monster, text + ".", MSGCH_MONSTER_DAMAGE, degree);
}
