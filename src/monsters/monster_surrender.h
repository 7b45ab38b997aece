// An orc beaten by a hill orc follower of Beogh may surrender instead of dying.
#pragma once

class monsters;

// True when the orc became the player's follower and so does not die.
bool monster_surrender(monsters& monster, int killer);
