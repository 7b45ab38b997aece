// The order and the title texts of the drop menu.
#pragma once

#include <string>
#include <vector>

class Menu;
class MenuEntry;

// True when pack slot a comes before b: unequipped items by slot, then equipped ones by
// equipment slot.
bool drop_menu_order(int slot_a, int slot_b);
// " (n turns)" for the selected entries, with "+" when one is worn other than the weapon;
// empty when nothing is selected.
std::string drop_menu_turns_text(const std::vector<MenuEntry*>& selected);
// "(Inv: carried[>left]/limit aum)" in tenths of aum.
std::string drop_menu_weight_text(const Menu& menu);
// The weight text and the title, with "[Multidrop] " in front for a multiple selection.
std::string drop_menu_title(const Menu& menu, const std::string& title);
