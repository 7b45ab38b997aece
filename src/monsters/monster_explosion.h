// The bursting monsters: a giant spore or a ball lightning explodes where it dies.
#pragma once

class monsters;

// The monster's blast at its cell, announced when the player has it in view; any other type
// is a diagnostic and nothing happens.
void monster_explode(monsters& monster);
