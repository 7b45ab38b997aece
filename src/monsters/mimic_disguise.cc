#include "monsters/mimic_disguise.h"

#include "world/monster.h"
#include "world/monster_species.h"

// TODO: the kind, plusses and colour drawn from the mimic's position, once monster placement
// is built; until then each mimic shows the plainest item of its class.
void mimic_disguise_item(const monsters& monster, item_record& item) {
    item.reset();
    item.quantity = 1;
    switch (monster.type) {
    case MONS_PILE_OF_GOLD_COINS: item.item_class = ICLASS_GOLD; break;
    case MONS_WEAPON_MIMIC: item.item_class = ICLASS_WEAPON; break;
    case MONS_ARMOUR_MIMIC: item.item_class = ICLASS_ARMOUR; break;
    case MONS_SCROLL_MIMIC: item.item_class = ICLASS_SCROLL; break;
    case MONS_POTION_MIMIC: item.item_class = ICLASS_POTION; break;
    default: item.item_class = ICLASS_NONE; break;
    }
}

int mimic_disguise_colour(const monsters& monster) { return static_cast<int>(monster_type_colour(monster.type)); }
