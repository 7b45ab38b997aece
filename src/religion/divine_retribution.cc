#include "religion/divine_retribution.h"

#include <cstdlib>

#include "core/random.h"
#include "religion/xom_acts.h"
#include "names/god_names.h"
#include "player/player_conditions.h"
#include "religion/penance.h"
#include "religion/retribution_acts.h"
#include "religion/xom_mood.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int slowness_spared_above = 89;

bool punish_xom() {
    xom_act_on_player(one_chance_in(10), std::abs(you.piety - xom_neutral_mood));
    return true;
}

// The god's act; true when it struck the player.
bool punish(int god) {
    switch (god) {
    case GOD_ZIN: return punish_zin();
    case GOD_SHINING_ONE: return punish_shining_one();
    case GOD_KIKUBAAQUDGHA: return punish_kikubaaqudgha();
    case GOD_YREDELEMNUL: return punish_yredelemnul();
    case GOD_XOM: return punish_xom();
    case GOD_VEHUMET: return punish_vehumet();
    case GOD_OKAWARU: return punish_okawaru();
    case GOD_MAKHLEB: return punish_makhleb();
    case GOD_SIF_MUNA: return punish_sif_muna();
    case GOD_TROG: return punish_trog();
    case GOD_NEMELEX_XOBEH: return punish_nemelex();
    case GOD_LUGONU: return punish_lugonu();
    case GOD_BEOGH: return punish_beogh();
    default: return false;
    }
}

// After a blow a mortal of low enough level may be confused or worn out by the god's touch.
void divine_experience() {
    if (!one_chance_in(5) || you.experience_level >= random2(37))
        return;
    if (coinflip()) {
        mpr("The divine experience confuses you!", MSGCH_WARN);
        add_player_confusion(random2(10) + 3, true);
    } else if (you.duration[DURATION_SLOW] <= slowness_spared_above) {
        mpr("The divine experience leaves you feeling exhausted!", MSGCH_WARN);
        slow_down_player(random2(20));
    }
}

}  // namespace

void divine_retribution(int god) {
    if (god <= GOD_NONE || god >= NUM_GODS)
        return;
    // Good gods never strike their own worshippers; the penance stays.
    if (god == you.religion && is_good_god(god))
        return;
    if (punish(god))
        divine_experience();
    reduce_penance(god, random2(3) + 1);
}
