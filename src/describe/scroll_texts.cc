/*
 * Builds the constant table of scroll descriptions, one sentence or more for a row, indexed by a
 * number that other code supplies. The bound and the includes the table needs come from the one
 * header named here. No code runs on the texts: a reader picks a row and gets a pointer to a
 * string literal, which lives as long as the program.
 */
#include "describe/item_text_tables.h"

// The position of a row is its only link to a scroll, so inserting, removing or swapping rows
// shifts what later indexes mean. Neighbouring literals without a comma between them join into one
// row: row 7, on weapon accuracy, spans two source lines. A comma lost between rows would merge
// them and leave a null pointer at the end.
const std::array<const char*, NUM_SCROLL_TEXTS> scroll_kind_texts = {
    "This useful magic scroll allows you to determine the properties of any object. ",
    "This scroll teleports its reader to a random place on the level after a short delay. ",
    "This scroll fills the nearby creatures with terror, making them flee from its reader. ",
    "This scroll gives out a loud noise when read, waking and drawing creatures from all around. ",
    "This scroll lifts the curses from the items its reader is wearing and wielding. ",
    "This scroll reveals which of the items its reader carries are cursed. ",
    "This scroll calls forth a horrible creature to fight at the side of its reader. ",
    "This scroll places an enchantment on a weapon, making it more accurate in combat. It may fail to "
    "affect weapons already heavily enchanted. ",
    "This scroll places an enchantment on a piece of worn armour, making it protect better. It may fail "
    "to affect armour already heavily enchanted. ",
    "This scroll calls up a wave of agony that tears at every living creature in sight of its reader, "
    "the reader included. ",
    "This scroll makes something happen when read, though hardly ever anything of use. ",
    "This scroll places a curse on the weapon its reader wields. ",
    "This scroll places a curse on a piece of armour its reader wears. ",
    "This scroll explodes in its reader's hands in a great burst of flame. ",
    "This scroll lets its reader blink to a place of their choice nearby. ",
    "Apart from a label, this scroll is blank. ",
    "This scroll reveals the layout of the surrounding part of the level to its reader. ",
    "This scroll makes its reader forget much of the layout of the level they are on. ",
    "This scroll brings forth a useful item of its reader's choice of class. ",
    "This scroll places an enchantment on a weapon, making it deal more damage in combat. It may fail "
    "to affect weapons already heavily enchanted. ",
    "This scroll gives a lasting keenness to an unbranded weapon its reader wields, making it deal "
    "extra damage. ",
    "This scroll restores the charges of any magical wand wielded by its reader. ",
    "This scroll places a strong enchantment on a weapon, improving both its accuracy and its damage, "
    "and removes any curse on it. ",
};
