#include "player/food_commands.h"

#include "world/item_record.h"
#include "world/player.h"
#include "ui/message.h"

namespace {

constexpr int too_full_nutrition = 11000;

}  // namespace

// TODO: the diets of species, mutations and forms, and the gourmand amulet with reqid.
bool can_ingest(int item_class, int, bool quiet, bool, bool check_hunger) {
    if (item_class == ICLASS_POTION)
        return true;
    if (item_class != ICLASS_FOOD) {
        if (!quiet)
            mpr("You can't eat.", MSGCH_PLAIN);
        return false;
    }
    if (check_hunger && you.nutrition >= too_full_nutrition) {
        if (!quiet)
            mpr("You're too full to eat anything.", MSGCH_PLAIN);
        return false;
    }
    return true;
}

// TODO: the eating commands, their prompts, the food effects and the "c_eat" hook.
bool eat_food(bool) { return false; }
bool eat_from_floor() { return false; }
bool eat_from_inventory() { return false; }
void eat_pack_item(int) {}
void eat_floor_item(int) {}
