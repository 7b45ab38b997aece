// Whether it is safe to rest here: no harmful cloud on the player's cell and no threat in
// view; the automatic prayer that asks the same question.
#pragma once

// With verbose false it prints nothing. moving says the caller is about to move (travel,
// exploration, a run), which the "ch_mon_is_safe" hook is told.
bool safe_to_rest(bool verbose, bool moving = false);

class monsters;
// The monster may be ignored: friendly, or worth no experience while safe_zero_exp is on;
// the user's hook "ch_mon_is_safe" (monster, verdict, moving, distance) may overrule it.
bool mon_is_safe(const monsters& monster, bool moving);

// May a prayer start automatically now: the option on, a god other than the card god, no
// prayer running, no altar underfoot and nothing in view. A previous automatic prayer that
// did not take switches the option off ("Autoprayer failed, deactivating.") and gives false.
bool autoprayer();
// Once per input cycle and activity step: false when the turn is already over; otherwise
// prays when autoprayer allows it and says whether it prayed.
bool autoprayer_turn();
