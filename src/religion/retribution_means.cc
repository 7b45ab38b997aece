// The means the angry gods share.
#include "religion/retribution_acts.h"

#include <string>

#include "core/random.h"
#include "magic/miscast.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "player/damage.h"
#include "player/player_checks.h"
#include "religion/god_speech.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int no_extra = 250;
constexpr int smiting_draws = 5;

// Permanent, hostile, after the player, next to the player.
bool send_monster(int type, bool band) {
    // Turns the slot number into a plain yes or no; -1 means that no monster was placed.
    return summon_monster_near(type, 0, beh_hostile, you.grid_pos.x, you.grid_pos.y, FOE_PLAYER, no_extra, band,
                               false, false) != -1;
}

}  // namespace

// Below level 9 the first draw cannot exceed 7, so the strong act never comes and the second draw
// is not made. At level 16 the chance is 1/2 times 4/5, or 2 in 5.
bool strong_wrath_roll() { return random2(you.experience_level) > 7 && !one_chance_in(5); }

int send_monsters(int count, const std::function<int()>& type) {
    int sent = 0;
    for (int i = 0; i < count; ++i)
        sent += send_monster(type(), false) ? 1 : 0;
    return sent;
}

int send_monsters(int count, int type) {
    return send_monsters(count, [type] { return type; });
}

bool send_band(int leader_type) { return send_monster(leader_type, true); }

void announce_sent(int god, int sent, const char* came, const char* missing) {
    god_speaks(sent > 0 ? came : missing, god);
}

// Piety 200 averts half of the wrath and piety 0 none; under penance no draw is made.
bool wrath_averted() { return !player_under_penance() && random2(400) < you.piety; }

void say_wrath_averted(const std::string& name) {
    god_message(you.religion, "Mortal, I have averted the wrath of " + name + "... this time.");
}

void smite_player_for(int god, int death_type) {
    // At level 10 the total runs from 10 to 64; at level 1 the five draws add nothing, leaving 10
    // to 19.
    int damage = 10 + random2(10);
    for (int i = 0; i < smiting_draws; ++i)
        damage += random2(you.experience_level);
    god_speaks(" smites you!", god);
    damage_player(damage, 0, death_type, nullptr, true);
}

void wrathful_miscast(unsigned school, int level_bonus, int failure_max, const char* cause) {
    miscast_effect(static_cast<int>(school), you.experience_level + level_bonus, random2avg(failure_max, 3),
                   MISCAST_SEVERITY_COMPUTED, cause);
}
