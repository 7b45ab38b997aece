// Whether a monster in sight notices the player: its perception against the player's
// stealth, with smoke, walls and what lies behind the player on the line between them.
#pragma once

class monsters;

// The stealth gained by skill k (species factor a) for a kind of concealment: 0 standing by
// a wall (cover), 1 an opaque cell right behind the player, 2 keeping still. Below the
// kind's base level 0; a skilled player without the condition loses a little.
int stealth_bonus(int k, int a, int kind, bool condition);

// What the lines between the monster and the player show.
struct noticing_lines {
    bool line_one = false;  // a clear ray from the monster to the player
    bool smoke = false;     // an opaque cloud on it before the player
    int background = 1;     // 1 + clear cells behind the player, at most 6
    bool wall_between = false;
    bool cover = false;     // the cell next to the player on the line is opaque
};
noticing_lines trace_noticing_lines(const monsters& monster);

// The monster's perception score against the player with strength 10 normal, 20 a stronger
// check; before the random roll.
int monster_perception(const monsters& monster, int strength, const noticing_lines& lines);

// One perception roll: random2 (stealth) at most the perception. A sleeping-enchanted
// monster never notices; a berserk player is always noticed, and one warding off undead
// by undead and demons. Quiet suppresses the stealth practice.
bool monster_notices_player(monsters& monster, int strength, bool quiet);
