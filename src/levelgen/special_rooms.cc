// The special room an ordinary level may get: orcs, kobolds, treasure, a beehive, a slime pit or a crypt.
#include "levelgen/special_rooms.h"

#include <array>

#include "world/level_state.h"
#include "core/random.h"
#include "items/item_colour.h"
#include "items/level_item_slots.h"
#include "items/level_items.h"
#include "items/random_item.h"
#include "names/feature_names.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/themed_rooms.h"

namespace {

// Monster types of the rooms.
constexpr int killer_bee = 10, killer_bee_larva = 11, orc = 14, kobold = 36, guardian_naga = 39,
              ogre = 40, queen_bee = 42, troll = 45, orc_warrior = 52, orc_knight = 55,
              big_kobold = 58;
constexpr int honeycomb = 5, royal_jelly = 6;
constexpr int item_slots_kept = 50;
constexpr int any_kind = 255, no_race = 250;

using monster_list = std::array<int, 10>;

// The ten entries weigh the same, since fill_from_list draws an index from 0 to 9; one warrior at
// level 9 thus means one monster in 10. From level 25 on there are 2 orcs, 3 warriors, 2 knights,
// 2 ogres and a troll.
monster_list orc_list(int level_number) {
    monster_list list;
    list.fill(orc);
    if (level_number <= 9) {
        list[9] = orc_warrior;
    } else if (level_number <= 15) {
        list[8] = list[9] = orc_warrior;
    } else if (level_number <= 24) {
        list[6] = orc_knight;
        list[7] = list[8] = orc_warrior;
        list[9] = ogre;
    } else {
        list[2] = list[3] = list[4] = orc_warrior;
        list[5] = list[6] = orc_knight;
        list[7] = list[8] = ogre;
        list[9] = troll;
    }
    return list;
}

int kobold_tier(int level_number) {
    return level_number <= 3 ? 0 : level_number <= 5 ? 1 : level_number <= 8 ? 2 : 3;
}

monster_list kobold_list(int level_number) {
    monster_list list;
    list.fill(kobold);
    // Tier 0 fills entries 7 to 9, so 3 monsters in 10 are big kobolds; tier 3 fills 4 to 9, which
    // makes 6 in 10.
    for (int i = 7 - kobold_tier(level_number); i <= 9; ++i)
        list[i] = big_kobold;
    return list;
}

// x then y, each over the interior's span without its far edge.
coord_def draw_room_cell(const special_room& room) {
    const int x = room.x1 + random2(room.x2 - room.x1);
    return coord_def(x, room.y1 + random2(room.y2 - room.y1));
}

template <typename F>
void for_interior(const special_room& room, F f) {
    for (int x = room.x1; x <= room.x2; ++x)
        for (int y = room.y1; y <= room.y2; ++y)
            f(coord_def(x, y));
}

void fill_from_list(const special_room& room, const monster_list& list, const coord_def& skip) {
    for_interior(room, [&](const coord_def& c) {
        // Three cells in four get a monster. The skipped cell uses up no random draw, as the test
        // stops there; the orc room passes (-1, -1), which matches no interior cell.
        if (c != skip && !one_chance_in(4))
            place_sleeping_monster(list[random2(10)], c.x, c.y);
    });
}

void kobold_room(int level_number, const special_room& room) {
    // The leader's cell is drawn first and left out of the filling, so that it is still free when
    // the leader is placed.
    const coord_def leader = draw_room_cell(room);
    fill_from_list(room, kobold_list(level_number), leader);
    place_sleeping_monster(big_kobold, leader.x, leader.y);
}

// roll must lie between 0 and 10, as the index is not checked. Classes 2 and 0 stand in the table
// twice and so come up 2 times in 11 each, the others once.
int treasure_class(int roll) {
    static constexpr std::array<int, 11> classes = {8, 11, 10, 7, 6, 3, 1, 2, 2, 0, 0};
    return classes[roll];
}

void treasure_room(int level_number, const special_room& room) {
    for_interior(room, [&](const coord_def& c) {
        int index = make_random_item(1, treasure_class(random2(11)), any_kind, true, 3 * level_number, no_race);
        if (index != NO_ITEM)
            move_item_to_grid(index, c.x, c.y);
    });
    // y is drawn before x here, the reverse of draw_room_cell. Calling that function instead would
    // put the guardian elsewhere for the same random sequence.
    const int y = room.y1 + random2(room.y2 - room.y1);
    const int x = room.x1 + random2(room.x2 - room.x1);
    place_sleeping_monster(guardian_naga, x, y);
}

void place_bee_food(const coord_def& c) {
    const int slot = get_free_item_slot(item_slots_kept);
    if (slot == NO_ITEM)
        return;
    item_record& item = current_level.items[slot];
    // Clears what an earlier item may have left in the slot; fields not set below keep their
    // defaults.
    item = item_record();
    item.quantity = 1;
    item.item_class = ICLASS_FOOD;
    item.kind = one_chance_in(25) ? royal_jelly : honeycomb;
    set_item_colour(item);
    int index = slot;
    move_item_to_grid(index, c.x, c.y);
}

}  // namespace

// The rules run in order and a later one overrides an earlier one, so moving a step changes the
// odds of every type.
int draw_special_room_type(int level_number) {
    if (level_number <= 6)
        return 1;
    int type = random2(6);
    if (level_number <= 22 && one_chance_in(4))
        type = 3;
    // Types too deep or too shallow for the level turn into orcs: kobolds below level 13, slime
    // pits down to 13, crypts down to 15. The last test turns one in 4 of the remaining draws into
    // orcs as well, down to level 16.
    if ((level_number > 13 && type == 1) || (level_number <= 15 && type == 5) ||
        (level_number <= 13 && type == 4) || (level_number <= 16 && one_chance_in(4)))
        type = 0;
    if (level_number > 19 && coinflip())
        type = 5;
    if (level_number > 13) {
        // n is 6 on levels 14 to 18, 5 on 19 to 23 and 4 from 24 on. At level 20 a slime pit thus
        // replaces one draw in 5, even a crypt the coin has just chosen.
        const int n = (level_number > 23 ? 5 : 6) - (level_number > 18 ? 1 : 0);
        if (one_chance_in(n))
            type = 4;
    }
    return type;
}

void special_room_builder(int level_number, special_room& room) {
    // The corner is at most (62, 52) and a side adds 4 to 9, so the box ends by (71, 61). Its
    // interior is 3 to 8 cells wide and high, which keeps the spans in draw_room_cell above 0.
    const int x1 = 8 + random2(55);
    const int y1 = 8 + random2(45);
    const int x2 = x1 + 4 + random2avg(6, 2);
    const int y2 = y1 + 4 + random2avg(6, 2);
    draw_box(x1, y1, x2, y2, feat::builder_special_floor, feat::builder_special_wall, 0);
    room = special_room{true, false, x1 + 1, y1 + 1, x2 - 1, y2 - 1};
    switch (draw_special_room_type(level_number)) {
    case 0: fill_from_list(room, orc_list(level_number), coord_def(-1, -1)); break;
    case 1: kobold_room(level_number, room); break;
    case 2: treasure_room(level_number, room); break;
    case 3: beehive_room(room); break;
    case 4: fill_slime_pit(level_number, room.x1, room.y1, room.x2, room.y2); break;
    // Type 5 is the one value left for this branch.
    default: fill_crypt_room(room.x1, room.y1, room.x2, room.y2); break;
    }
}

void beehive_room(special_room& room) {
    for_interior(room, [](const coord_def& c) {
        if (!coinflip())
            place_bee_food(c);
    });
    // The queen's cell is kept out of the second pass and filled last, so no bee can take it. Food
    // may lie under her, since the first pass covers the whole interior.
    const coord_def queen = draw_room_cell(room);
    for_interior(room, [&](const coord_def& c) {
        if (c != queen)
            place_sleeping_monster(one_chance_in(7) ? killer_bee_larva : killer_bee, c.x, c.y);
    });
    place_sleeping_monster(queen_bee, queen.x, queen.y);
}
