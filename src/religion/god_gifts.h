// The gifts of the gods after a piety gain or a prayer, and Okawaru's gift of missiles.
#pragma once

#include "world/item_record.h"

bool okawaru_missile_gift_due();
// The first pack launcher used with the skill, or null.
const item_record* find_launcher_for_skill(int skill);
// The pack's missiles for the launcher (darts without one).
int count_missiles_for_launcher(const item_record* launcher);
constexpr int max_gift_timeout = 200;
// The gift timeout grows, never past 200.
void inc_gift_timeout(int amount);
// The book Kikubaaqudgha or Vehumet would give now, or -1 when none is left to give.
int god_gift_book_kind(int god);
