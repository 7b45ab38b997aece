// A monster wielding and unwielding weapons, wearing and taking off armour, with what the
// player sees of it.
#pragma once

class monsters;
struct item_record;

// Whether messages about a monster's items reach the player: the caller wants them and the
// player can perceive the monster, asked at most once per operation.
class item_message_gate {
public:
    explicit item_message_gate(bool wanted) : wanted_(wanted) {}
    bool perceptible(const monsters& monster);
    bool open(const monsters& monster) { return wanted_ && perceptible(monster); }

private:
    bool wanted_;
    int known_ = -1;  // -1 not asked yet
};

// The item already lies in its slot. Only a weapon in the weapon slot (or the alternate of a
// two-weapon monster) and armour in the armour slot are equipped: a weapon is wielded ("%s wields %s.", then its brand's
// message, which makes the brand known), body armour worn: armour class grows by the base
// (and by the plus when within -19 to 19), evasion by half the evasion column, at least 1.
// Anything else: nothing.
void monster_equip(monsters& monster, item_record& item, int slot, item_message_gate& gate);
void monster_equip(monsters& monster, item_record& item, int slot, bool messages);
// Undoes monster_equip (true at once for what it did not equip); a cursed item is refused (false) unless forced. Without force a
// perceptible monster shows the item's curse status.
bool monster_unequip(monsters& monster, item_record& item, int slot, item_message_gate& gate, bool force);
bool monster_unequip(monsters& monster, item_record& item, int slot, bool messages, bool force);
