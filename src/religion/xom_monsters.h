// The monsters of the chaos god's acts: the demons it sends for or against the player, and the
// monster in view that it may toy with.
#pragma once

class monsters;

// r = random2(730 + 10 x the player's level): greater (class 2) above 849, common above 339,
// else lesser; greater becomes common unless allowed. The type of random_demon_type; the
// severity plays no part.
int xom_random_demon(int severity, bool allow_greater);
// xom_random_demon (severity, true), drawn again while it gives a hellion to a player below
// level 12 unless one_chance_in((12 - level) / 2 + 3) lets it stand; at most 100 draws.
int xom_random_hostile_demon(int severity);

// A live, unsubmerged monster in the player's sight, each equally likely; null when none.
monsters* xom_random_visible_monster();
// A cell within 9 rows and columns of the player that the player sees holds an unsubmerged
// monster.
bool xom_monster_in_view();

// A demon of the type near the player for the act: behaviour, summon degree and foe as
// summon_monster_near takes them. True when it came ("You see a puff of smoke." when not).
bool xom_summon_demon(int type, int summon_degree, int behaviour, int foe);
