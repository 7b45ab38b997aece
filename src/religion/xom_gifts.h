// The chaos god's gifts: an item at the player's feet, and a replacement for the cursed things
// the player is stuck with when in danger.
#pragma once

// The class that the chaos god offers instead of a wielded item of this class: for a weapon a
// staff (one time in ten a miscellaneous item), for a staff a weapon (the same), for anything
// else a weapon, staff or miscellaneous item alike.
int xom_other_item_class(int item_class);

// A new item of the class and kind (255 any) at item_level on the player's cell as the chaos
// god's gift: "Something appears ...!" and travel stops. Without a free item slot the chaos
// god says failure_text instead and the answer is false.
bool xom_give_item(int item_class, int kind, int item_level, const char* failure_text);

// Only on a coin flip while the player is in danger: something for a cursed weapon, gloves,
// amulet or ring, or one time in five another class of thing to wield. True when it acted.
bool xom_replace_cursed_item(int severity);

// A replacement first, else body armour for a cursed cloak on a coin flip, else a gift of any
// class (acquirement when random2(256) < severity). Always acts.
bool xom_gift(int severity);
