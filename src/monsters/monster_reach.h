// A monster striking with a reaching weapon from two cells away.
#pragma once

class monsters;

// With a reaching weapon in slot 0, against a foe of the other side standing on its target
// cell exactly two cells off; the kind of a plain weapon seen in use becomes known. True when
// it attacked.
bool monster_reach_attack(monsters& monster);
