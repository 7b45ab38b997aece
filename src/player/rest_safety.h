// Whether it is safe to rest here: no cloud on the player's cell and no monster in view.
#pragma once

// With verbose false it prints nothing.
bool safe_to_rest(bool verbose);

class monsters;
// The monster may be ignored: friendly, or worth no experience while safe_zero_exp is on;
// the user's hook "ch_mon_is_safe" (monster, verdict, moving, distance) may overrule it.
bool mon_is_safe(const monsters& monster, bool moving);
