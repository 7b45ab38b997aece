// The player and water or lava: walking on it, standing in it, and whether a feature is a danger.
#pragma once

// Not airborne, not walking on water, and the player's cell is shallow or deep water.
bool player_in_water();
// A Merfolk, or walking on water.
bool can_enter_deep_water();
// Not airborne and the feature is lava, or deep water the player cannot enter.
bool feature_endangers_player(int feature);
// The carried weight is below 70 percent of the unencumbered limit.
bool carrying_light_load();
// A Kenku flying under control while carrying a light load.
bool kenku_fast_flight();
