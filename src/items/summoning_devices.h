// The devices that call creatures: the bottled efreet, the box of beasts and the three
// elemental devices (the air elemental fan, the lamp of fire and the stone of earth elementals).
#pragma once

// Each acts on the wielded device and is true when it worked and Evocations is to be trained.
// The efreet comes out, friendly or not, if it finds room; the flask is used up either way.
bool open_efreet_flask();
// A small beast leaps out, mostly friendly; or nothing, and sometimes the box is left an empty
// ebony casket.
bool open_box_of_beasts();
// The elemental of that type (air, fire or earth) rises from the material the player points
// at, unless the Evocations roll fails ("Nothing appears to happen."). The exercise count.
int evoke_elemental_device(int elemental_type);
