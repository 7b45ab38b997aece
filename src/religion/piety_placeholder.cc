#include "religion/piety.h"

#include <algorithm>

#include "world/player.h"

void gain_piety(int amount) { you.piety = static_cast<unsigned char>(std::clamp(you.piety + amount, 0, 255)); }
void lose_piety(int amount) { you.piety = static_cast<unsigned char>(std::clamp(you.piety - amount, 0, 255)); }
void god_time_passes() {}
bool passive_piety_due() { return false; }
