// What the player's god makes of deeds and of the player's plight.
#include "religion/god_reactions.h"

#include <initializer_list>
#include <string>

#include "core/random.h"
#include "monsters/monster_queries.h"
#include "names/god_names.h"
#include "religion/god_speech.h"
#include "religion/penance.h"
#include "religion/piety.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// A god's answer to a deed: piety won (positive) or lost (negative), and penance owed.
struct verdict {
    // Kept apart from the numbers, because a god may care about a deed and still award no piety.
    bool reacted = false;
    int piety = 0;
    int penance = 0;
};

// Makes god_conduct answer false.
constexpr verdict ignored{};

// The loss is passed as a positive number and stored negated: punish(3, 6) yields piety -3 and
// penance 6.
verdict punish(int loss, int penance = 0) { return {true, -loss, penance}; }

// The god speaks its approval, then one roll decides whether a point of piety follows.
verdict approve(const char* words, int range, int above) {
    // The words come before the roll, so approval is heard even when no piety follows. With range
    // 20 and above 5, the rolls 6 to 19 earn the point, 14 of 20.
    god_speaks(words);
    return {true, random2(range) > above ? 1 : 0, 0};
}

bool one_of(int god, std::initializer_list<int> gods) {
    for (const int listed : gods)
        if (listed == god)
            return true;
    return false;
}

// The part of the player's level that tempers the evil and neutral gods' joy in a kill.
int tempered(int god, int divisor) { return is_good_god(god) ? 0 : you.experience_level / divisor; }

verdict unholy_deed(int god, int level) {
    if (!one_of(god, {GOD_ZIN, GOD_SHINING_ONE, GOD_ELYVILON}))
        return ignored;
    // At level 3 each of these gods takes 3 piety; Zin asks 6 penance, the other two 3.
    return punish(level, god == GOD_ZIN ? 2 * level : level);
}

verdict friend_attacked(int god, int level, const monsters* victim) {
    // A missing victim counts as no orc, so Beogh then ignores the attack; the null test must stay
    // ahead of the dereference.
    const bool orc_victim = victim != nullptr && monster_species(*victim) == MONS_ORC;
    if (one_of(god, {GOD_ZIN, GOD_SHINING_ONE, GOD_OKAWARU, GOD_ELYVILON}) || (god == GOD_BEOGH && orc_victim))
        return punish(level, 3 * level);
    return ignored;
}

verdict friend_died(int god, int level) {
    if (one_of(god, {GOD_ZIN, GOD_SHINING_ONE, GOD_OKAWARU}))
        return punish(level);
    // Only Elyvilon adds penance to the loss for a dead friend.
    if (god == GOD_ELYVILON)
        return punish(level, level);
    return ignored;
}

verdict corpse_offered(int god, int level) {
    if (one_of(god, {GOD_OKAWARU, GOD_MAKHLEB, GOD_TROG, GOD_LUGONU, GOD_BEOGH}))
        return approve(" accepts your offering.", level + 10, 5);
    if (god == GOD_ELYVILON) {
        god_speaks(" did not appreciate that!");
        // A fixed penalty, whatever level was passed.
        return punish(10, 10);
    }
    return ignored;
}

verdict living_killed(int god, int level) {
    if (one_of(god, {GOD_KIKUBAAQUDGHA, GOD_YREDELEMNUL, GOD_VEHUMET, GOD_OKAWARU, GOD_MAKHLEB, GOD_TROG,
                     GOD_LUGONU, GOD_BEOGH}))
        return approve(" accepts your kill.", level + 18 - you.experience_level / 2, 5);
    // Elyvilon minds the killing of the living only while a prayer lasts.
    if (god == GOD_ELYVILON && you.duration[DURATION_PRAYER] > 0) {
        god_speaks(" did not appreciate that!");
        return punish(level, 2 * level);
    }
    return ignored;
}

verdict holy_killed(int god, int level, bool by_ally) {
    // The player answers for an ally's kill as for their own; by_ally changes only the words of
    // approval. At level 5 the loss is 15, with penance 30 for Zin and 15 for the others.
    if (one_of(god, {GOD_ZIN, GOD_SHINING_ONE, GOD_ELYVILON}))
        return punish(3 * level, god == GOD_ZIN ? 6 * level : 3 * level);
    if (one_of(god, {GOD_KIKUBAAQUDGHA, GOD_YREDELEMNUL, GOD_MAKHLEB, GOD_LUGONU}))
        return approve(by_ally ? " accepts your collateral kill." : " accepts your kill.", level + 18, 2);
    return ignored;
}

verdict ally_killed(int god, int conduct, int level) {
    // At level 8 and experience level 9 Makhleb rolls on 18 - 3 = 15, while Zin, a good god, rolls
    // on the full 18.
    const int range = level + 10 - tempered(god, 3);
    switch (conduct) {
    case conduct_undead_slave_kill:
        if (one_of(god, {GOD_KIKUBAAQUDGHA, GOD_YREDELEMNUL, GOD_MAKHLEB, GOD_LUGONU}))
            return approve(" accepts your slave's kill.", range, 5);
        return ignored;
    case conduct_ally_kill_living:
        if (one_of(god, {GOD_KIKUBAAQUDGHA, GOD_VEHUMET, GOD_MAKHLEB, GOD_LUGONU, GOD_BEOGH}))
            return approve(" accepts your collateral kill.", range, 5);
        return ignored;
    case conduct_ally_kill_undead:
        if (one_of(god, {GOD_ZIN, GOD_SHINING_ONE, GOD_VEHUMET, GOD_MAKHLEB, GOD_LUGONU}))
            return approve(" accepts your collateral kill.", range, 5);
        return ignored;
    // Demons land here, the one remaining conduct that react passes on.
    default:
        if (one_of(god, {GOD_ZIN, GOD_SHINING_ONE}))
            return approve(" accepts your collateral kill.", range, 5);
        return ignored;
    }
}

// Turns a deed into a verdict without touching piety or penance; god_conduct applies those.
// Approvals and some rebukes are spoken on the way, so calling this merely to look up a verdict
// would print messages.
verdict react(int god, int conduct, int level, const monsters* victim) {
    switch (conduct) {
    case conduct_necromancy: case conduct_unholy: case conduct_attack_holy:
        return unholy_deed(god, level);
    case conduct_attack_friend: return friend_attacked(god, level, victim);
    case conduct_friend_died: return friend_died(god, level);
    case conduct_stab: case conduct_poison:
        return god == GOD_SHINING_ONE ? punish(level, 2 * level) : ignored;
    case conduct_corpse_offering: return corpse_offered(god, level);
    case conduct_kill_living: return living_killed(god, level);
    case conduct_kill_undead:
        if (one_of(god, {GOD_ZIN, GOD_SHINING_ONE, GOD_VEHUMET, GOD_OKAWARU, GOD_MAKHLEB, GOD_LUGONU}))
            return approve(" accepts your kill.", level + 18 - tempered(god, 2), 4);
        return ignored;
    case conduct_kill_demon:
        if (one_of(god, {GOD_ZIN, GOD_SHINING_ONE, GOD_OKAWARU, GOD_MAKHLEB}))
            return approve(" accepts your kill.", level + 18 - tempered(god, 2), 3);
        return ignored;
    case conduct_kill_wizard:
        return god == GOD_TROG ? approve(" appreciates your killing of a magic user.", level + 10, 5) : ignored;
    case conduct_kill_priest:
        return god == GOD_BEOGH ? approve(" appreciates your killing of a heretic priest.", level + 10, 5)
                                : ignored;
    case conduct_kill_holy: return holy_killed(god, level, false);
    case conduct_ally_kill_holy: return holy_killed(god, level, true);
    case conduct_undead_slave_kill: case conduct_ally_kill_living: case conduct_ally_kill_undead:
    case conduct_ally_kill_demon:
        return ally_killed(god, conduct, level);
    case conduct_spell_use: return god == GOD_TROG ? punish(level, 5 * level) : ignored;
    case conduct_spell_practice:
        // reacted is set whatever the division yields, and the god says nothing.
        return god == GOD_SIF_MUNA ? verdict{true, divide_random_round(level + 10, 80), 0} : ignored;
    case conduct_draw_card: return god == GOD_NEMELEX_XOBEH ? verdict{true, level, 0} : ignored;
    case conduct_drink_blood:
        // A loss of piety without penance.
        return one_of(god, {GOD_ZIN, GOD_SHINING_ONE, GOD_ELYVILON}) ? punish(2 * level) : ignored;
    default: return ignored;
    }
}

const char* guilt_degree(int loss) {
    // A loss of 1 is "a little", 2 to 4 has no degree, 5 to 9 is "very" and from 10 it is
    // "extremely". Each result carries its own spaces, since the sentence is joined around it.
    if (loss == 1)
        return " a little ";
    if (loss < 5)
        return " ";
    return loss < 10 ? " very " : " extremely ";
}

}  // namespace

bool god_conduct(int conduct, int level, const monsters* victim) {
    const int god = you.religion;
    if (god <= GOD_NONE || god >= NUM_GODS || god == GOD_XOM)
        return false;
    const verdict v = react(god, conduct, level, victim);
    // A gain returns early, so it never meets the test for zero piety below and can lift a
    // worshipper off 0.
    if (v.piety > 0) {
        gain_piety(v.piety);
        return v.reacted;
    }
    if (v.piety < 0) {
        mpr(std::string("You feel") + guilt_degree(-v.piety) + "guilty.");
        lose_piety(-v.piety);
    }
    // Tested after the loss, so a deed that drains the last piety ends the religion at once, and
    // its penance is then not added.
    if (you.piety == 0) {
        excommunicate();
    } else if (v.penance > 0) {
        god_message(god, "\"You will pay for your transgression, mortal!\"");
        add_penance(god, v.penance);
    }
    return v.reacted;
}
