// The in-game words of each item kind, with the fallback words for kinds outside the lists.
#pragma once

// "flame" ... "disintegration"; "bugginess" outside the list.
const char* wand_kind_name(int kind);
// "identify" ... "enchant weapon III"; "bugginess" outside the list.
const char* scroll_kind_name(int kind);
// "healing" ... "resistance"; "bugginess" outside the list.
const char* potion_kind_name(int kind);
// The word after "staff of " or "rod of "; "bugginess" outside the list.
const char* staff_kind_name(int kind);
// The whole name, "ring of regeneration" or "amulet of rage"; "buggy jewellery" for 24 to 34
// and outside the lists.
const char* jewellery_kind_name(int kind);
// The word after "book of ", or the whole name of kinds 13, 24, 35, 41 and 46; "Bugginess"
// outside the list.
const char* book_kind_name(int kind);
// "bottled efreet" ... "deck of defense"; "buggy miscellaneous item" for 21 and 22, "very buggy
// miscellaneous item" for any other kind.
const char* misc_kind_name(int kind);
// The word before " rune of Vav"; "buggy" for an unknown rune kind.
const char* rune_kind_name(int rune);
// The shown name of food kinds 0 to 20 ("slice of pizza" for pizza); empty for any other kind,
// chunks included, which are named with their monster.
const char* food_kind_name(int kind);

// The names and looks of the fixed artefacts 181 to 195; "Gorvane's Buggy Bola" and "buggy bola"
// for any other number.
const char* fixed_artefact_name(int special);
const char* fixed_artefact_appearance(int special);
