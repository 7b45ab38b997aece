// The acts of the angry gods, one per god, and the means they share: sending monsters, the
// smiting and the roll that decides how strong an act is.
#pragma once

#include <functional>
#include <string>

// Each act is true when the player was struck; the divine experience may follow.
bool punish_zin();
bool punish_shining_one();
bool punish_kikubaaqudgha();
bool punish_yredelemnul();
bool punish_vehumet();
bool punish_okawaru();
bool punish_makhleb();
bool punish_sif_muna();
bool punish_trog();
bool punish_nemelex();
bool punish_beogh();

// random2 (XL) > 7 and not one_chance_in (5), drawn in that order.
bool strong_wrath_roll();
// Sends count permanent hostile monsters after the player, the type of each drawn just before
// it is placed; the number that came. A monster that finds no cell is simply missing.
int send_monsters(int count, const std::function<int()>& type);
int send_monsters(int count, int type);
// One leader sent with its band; true when the leader came.
bool send_band(int leader_type);
// " sends ..." when any came, else the god's excuse; both spoken by the god.
void announce_sent(int god, int sent, const char* came, const char* missing);
// The player's own god holds the wrath back: not under penance and random2 (400) < piety.
bool wrath_averted();
// "Mortal, I have averted the wrath of <name>... this time." from the player's own god.
void say_wrath_averted(const std::string& name);
// 10 + random2 (10) + five draws of random2 (XL) damage, after " smites you!".
void smite_player_for(int god, int death_type);
// A miscast of the school at XL + level_bonus with failure random2avg (failure_max, 3).
void wrathful_miscast(unsigned school, int level_bonus, int failure_max, const char* cause);
