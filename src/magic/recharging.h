// Recharging the wielded wand or rod.
#pragma once

struct item_record;

// The wielded wand gains 1 + random2avg(3c - 2, 3) charges up to 3c (c by kind, 3 to 8) and
// counts as recharged; a wielded rod's capacity grows by 100 up to 1700 and it fills. False
// when nothing is wielded, it is no wand or rod, or a rod could not change.
bool recharge_wand();

// The charge base of a wand kind: its most charges after recharging are three times this.
int wand_charge_base(int wand_kind);
// The rod's capacity and charge as recharging leaves them; true when anything changed.
bool recharge_rod_capacity(item_record& rod);
