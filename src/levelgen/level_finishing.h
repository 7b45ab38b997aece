// The passes that finish every built level: the stairs at the ends of a branch and the wall material of some branches.
#pragma once

// The first level of a branch with an exit leads out by its up stairs (the first stone up
// staircase keeps a marker of itself); the last level of a branch other than Hell leads
// nowhere further down; the Hall of Blades has no stairs at all.
void fix_branch_stairs();

// The rock of Dis, the Crypt and the deeper Vaults becomes their own wall.
void apply_wall_material();
// The wall of the Vaults at a depth in the branch; from depth 7 one chance in 10 of green
// crystal.
int vaults_wall_material(int depth_in_branch);
