/*
 * Runs an ability by offering its number to five groups in turn until one answers, and supplies
 * the aiming, zapping, practice and refusal helpers that those groups share. An empty answer
 * passes the ability on; a held true or false ends the search and becomes the result.
 */
#include "religion/ability_effects.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/zap_table.h"
#include "core/random.h"
#include "magic/spell_targeting.h"
#include "monsters/monster_setup.h"
#include "names/skill_names.h"
#include "player/canned_messages.h"
#include "player/hunger.h"
#include "player/skills.h"
#include "religion/ability_effect_groups.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/target_result.h"

bool aim_ability(bolt& beam) {
    target_result target;
    return ask_spell_target(target, beam, 0, 1, true, nullptr);
}

bool aim_and_zap(int zap, int power) {
    bolt beam;
    if (!aim_ability(beam))
        return false;
    zap_bolt(zap, power, beam);
    return true;
}

bool breath_still_recovering() {
    if (you.duration[DURATION_BREATH_WEAPON] == 0)
        return false;
    print_canned_message(MSG_CANNOT_DO_YET);
    return true;
}

int invocations_level() { return you.skills[SKILL_INVOCATIONS]; }
void practise_invocations(int times) { exercise_skill(SKILL_INVOCATIONS, times); }

bool refused_for_hunger(const char* text) {
    // Hunger states rise towards fullness, so whatever lies below HS_SATISFIED is refused.
    if (you.hunger_state >= HS_SATISFIED)
        return false;
    mpr(text);
    return true;
}

bool perform_ability_effect(int ability) {
    for (auto group : {perform_innate_ability, perform_breath, perform_god_power, perform_makhleb_power,
                       perform_lugonu_power}) {
        const std::optional<bool> done = group(ability);
        // Tests that a value is present, not what it is: a cancelled ability holds false and must
        // stop here, or the refusal below would be printed too.
        if (done)
            return *done;
    }
    mpr("Sorry, you can't do that.");
    return false;
}
