// A bolt meeting the terrain and the clouds of a cell it crosses.
#pragma once

struct bolt;

// The wall effects of a bolt that acts on walls; the range it used up.
int bolt_affect_wall(bolt& beam, int x, int y);
// Fire and cold against the clouds of the cell.
void bolt_meet_clouds(bolt& beam, int x, int y);
