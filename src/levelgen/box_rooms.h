// Boxes of storage cells with walls and doors, octagonal fills, the big room and octagonal pools.
#pragma once

#include "levelgen/builder_state.h"

// A cell of a box edge: 2 a door (made here when a neighbour is a door between walls), 1 a
// possible doorway (walls on two opposite sides only), else 0.
int box_edge_door_state(int x, int y);

// Nothing (0) for a box whose perimeter exceeds 200. n = 0: the doors on its edge; n > 0:
// up to n doors added at possible doorways, and the number added.
int add_box_doors(int x1, int x2, int y1, int y2, int n);

// The floor cells of the box outline become wall, with one to three doors in all.
void walled_box_room(int x1, int x2, int y1, int y2, int wall);

// An octagon with corners cut by o: rock becomes the feature, floor shallow water when it is
// shallow water, doors floor when it is not solid. False, changing nothing, when it would
// touch builder_special_wall.
bool octagon_fill(const special_room& box, int o, int feature);

// A large room, sometimes an octagon or a liquid, sometimes with boxes nested in it.
void big_room_layout(int level_number);

// One to ten octagonal pools (or wall blocks deeper down) in the rock.
void octagon_pools(int level_number);
