// The butcher command: cutting a corpse on the player's square into chunks, with a tool found
// in the pack under easy_butcher, and the chunks and hide the finished butchering leaves.
#pragma once

struct item_record;

// The command; true when the turn is used.
bool butchery();
// Wields the first suitable cutting weapon from the pack ("Switching to a butchering
// implement."), else with prompt_if_none asks for one; true when the wielded slot changed.
bool switch_to_butchering_tool(bool prompt_if_none);
// The corpse becomes chunks; some monster types also leave a hide on its square. Draws.
void butcher_corpse(item_record& corpse);
// The hide's armour kind of a monster type that leaves one.
int hide_kind_of(int monster_type);
