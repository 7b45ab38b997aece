// The wrath of the gods of war: Okawaru's forces, and Trog's monsters, curses of the body and
// fiery rage.
#include "religion/retribution_acts.h"

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/potion_effects.h"
#include "magic/spell_schools.h"
#include "magic/stat_loss.h"
#include "names/god_names.h"
#include "player/player_conditions.h"
#include "religion/god_speech.h"
#include "religion/penance.h"
#include "ui/message.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int stat_strength = 0;
// Compared with the slowness already running: at 90 or more the exhaustion curse does nothing
// further.
constexpr int slowness_spared_above = 89;
constexpr int deep_troll_cost = 15;

// By random2 (100), the strongest kinds the rarest.
int random_okawaru_warrior() {
    // The first threshold met wins, so the tests must stay in falling order. A roll of 72 fails
    // the 85 test and gives an orc knight; 0 to 4 fall through to the titan, 5 in 100.
    const int roll = random2(100);
    if (roll >= 85) return MONS_ORC_WARRIOR;
    if (roll >= 70) return MONS_ORC_KNIGHT;
    if (roll >= 60) return MONS_NAGA_WARRIOR;
    if (roll >= 50) return MONS_CENTAUR_WARRIOR;
    if (roll >= 40) return MONS_STONE_GIANT;
    if (roll >= 30) return MONS_FIRE_GIANT;
    if (roll >= 20) return MONS_FROST_GIANT;
    if (roll >= 10) return MONS_CYCLOPS;
    if (roll >= 5) return MONS_HILL_GIANT;
    return MONS_TITAN;
}

struct priced_monster {
    int type;
    int cost;
};

// Repeated rows are weights, since each row is equally likely: an ogre comes up 3 times in 10, a
// minotaur 2 in 10, a plain troll 1 in 10. The draw in next_trog_monster uses the literal 10, so
// it must change with the array size.
constexpr priced_monster trog_monsters[10] = {
    {MONS_IRON_TROLL, 10},      {MONS_ROCK_TROLL, 10},       {MONS_TROLL, 6}, {MONS_MINOTAUR, 3},
    {MONS_MINOTAUR, 3},         {MONS_TWO_HEADED_OGRE, 4},   {MONS_TWO_HEADED_OGRE, 4},
    {MONS_OGRE, 3},             {MONS_OGRE, 3},              {MONS_OGRE, 3}};

// A deep troll on a coin flip while more than 20 points are left, else one of the list.
priced_monster next_trog_monster(int points) {
    // The coin is tossed only above 20 points, so a deep troll always leaves at least 6 behind.
    if (points > 20 && coinflip())
        return {MONS_DEEP_TROLL, deep_troll_cost};
    return trog_monsters[random2(10)];
}

// Monsters worth 3 x (XL + 1) points; every one costs at least 3, so the loop ends.
void trog_sends_monsters() {
    int points = 3 * (you.experience_level + 1);
    int sent = 0;
    while (points > 0) {
        const priced_monster chosen = next_trog_monster(points);
        // The cost is paid whether or not the monster arrives, so a crowded level cannot stall the
        // loop. The last purchase may overspend: with 2 points left an iron troll still comes,
        // leaving -8.
        points -= chosen.cost;
        sent += send_monsters(1, chosen.type);
    }
    announce_sent(GOD_TROG, sent, " sends monsters to punish you.", " has no time to punish you...now.");
}

void trog_curses_the_body() {
    god_speaks("'s voice booms out, \"Feel my wrath!\"", GOD_TROG);
    // Out of six equal rolls decay has one, strength loss two, paralysis one, and slowness (4 and
    // 5) two.
    switch (random2(6)) {
    case 0: apply_potion_effect(POT_DECAY, 100); break;
    // Strength 18 gives 18 / 5 = 3, so a loss of 1 to 3 points.
    case 1: case 2: lose_stat(stat_strength, random2(you.strength / 5) + 1, true); break;
    case 3:
        // A player already paralysed is not held longer, and the penance stays as it was; only the
        // god's words are heard.
        if (you.duration[DURATION_PARALYSED] > 0)
            break;
        reduce_penance(GOD_TROG, 3);
        mpr("You suddenly pass out!", MSGCH_WARN);
        // Lasts 2 to 7.
        you.duration[DURATION_PARALYSED] = random2(6) + 2;
        break;
    default:
        if (you.duration[DURATION_SLOW] > slowness_spared_above)
            break;
        reduce_penance(GOD_TROG, 1);
        mpr("You suddenly feel exhausted!", MSGCH_WARN);
        you.duration[DURATION_EXHAUSTED] = 100;
        slow_down_player(100);
        break;
    }
}

void trog_fiery_rage() {
    reduce_penance(GOD_TROG, 2);
    mpr("You feel Trog's fiery rage upon you!", MSGCH_WARN);
    wrathful_miscast(SCHOOL_FIRE, 8, 98, "the fiery rage of Trog");
}

}  // namespace

bool punish_okawaru() {
    // The number depends on level alone: level 14 asks for 14 / 5 + 1 = 3 warriors.
    const int sent = send_monsters(you.experience_level / 5 + 1, random_okawaru_warrior);
    announce_sent(GOD_OKAWARU, sent, " sends forces against you!", "'s forces are busy with other wars.");
    return true;
}

bool punish_trog() {
    // The second draw is made only when the coin fails, so the odds are 1/2 monsters, 1/3 a bodily
    // curse and 1/6 fiery rage.
    if (coinflip())
        trog_sends_monsters();
    else if (!one_chance_in(3))
        trog_curses_the_body();
    else
        trog_fiery_rage();
    return true;
}
