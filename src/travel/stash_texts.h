// The words the stash tracker shows for what it remembers.
#pragma once

#include <string>

#include "travel/stash_store.h"

// "a potion of ..." with its inscription.
std::string stash_item_name(const item_record& item);
// "%s (%u gold)", named as if identified when the shop identifies its stock.
std::string shop_item_line(const shop_info& shop, const shop_info_item& entry);
// The item as the shop lists it: fully identified when the shop identifies its stock.
item_record shop_item_as_listed(const shop_info& shop, const item_record& item);
// The known specials of an artefact, trimmed, each further line indented by one space; empty
// for any other item.
std::string stash_item_specials(const item_record& item);
