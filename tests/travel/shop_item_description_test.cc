// A shop's stock description: only an artefact with known properties has one, laid out as the
// dump lays it out, without its indent, and with one space after every line break.
#include <gtest/gtest.h>

#include <string>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "travel/stash_store.h"

namespace {

class shop_item_description : public clean_globals {};

}  // namespace

TEST_F(shop_item_description, a_known_artefact_is_described_on_spaced_lines) {
    shop_info shop;
    shop.shop_type = 1;
    item_record cerebov = make_item(ICLASS_WEAPON, WPN_GREAT_SWORD, {IFLAG_FULLY_KNOWN});
    cerebov.special = SPWPN_SWORD_OF_CEREBOV;
    shop.add_item(cerebov, 1000);
    const std::string text = shop.item_description(shop.items[0]);
    EXPECT_EQ(shop.item_description(shop.items[0]), "It burns with the fire of its demon lord, searing those it strikes.");

    item_record olgreb = cerebov;
    olgreb.special = SPWPN_STAFF_OF_OLGREB;
    shop.add_item(olgreb, 1000);
    EXPECT_EQ(shop.item_description(shop.items[1]),
              "It protects its wielder from poison, poisons those it strikes and \n"
              "    strengthens poison magic.");

    shop.add_item(make_item(ICLASS_WEAPON, WPN_GREAT_SWORD, {IFLAG_FULLY_KNOWN}), 100);
    EXPECT_EQ(shop.item_description(shop.items[2]), "");
}
