/*
 * Holds the sentences for armour kinds and armour egos, one row per number, which the description
 * code reads by item.kind and by ego. Position is the only link between a row and its number, so a
 * row inserted or removed in the middle shifts the text of all later ones. Neighbouring literals
 * without a comma join into one row, as the long sentences do; a comma lost between two rows would
 * merge them, shift the rest and leave a null pointer at the end. The non-empty texts end in a
 * space, so that another sentence can follow directly.
 */
#include "describe/item_text_tables.h"

namespace {
// Shared by rows 15 and 20 of the kind table. It does not say which dragon the skin came from, so
// the two hides read alike, while the steam, mottled, storm, golden and swamp dragon hides have
// sentences of their own. An edit here changes both rows.
constexpr const char* raw_dragon_hide =
    "The scaly skin of a dragon. I suppose you could wear it if you really wanted to. ";
}

// Helmets (10), large shields (14) and swamp dragon hides (31) add to their rows by style and
// by the wearer; studded leather armour (33) and caps (34) have no text.
const std::array<const char*, NUM_ARMOUR_KIND_TEXTS> armour_kind_texts = {
    "A loose garment of cloth. It hardly hinders its wearer, and protects them just as little. ",
    "A suit of hardened leather. It gives some protection without weighing its wearer down. ",
    "A leather suit with metal rings sewn onto it. ",
    "A leather suit covered in overlapping metal scales. ",
    "A coat of interlinked metal rings. It protects well, but its weight makes it harder to dodge. ",
    "An armour of metal strips riveted onto a leather backing. It is heavy and hinders its wearer. ",
    "An armour of overlapping metal bands laced over a padded coat. ",
    "A full suit of shaped metal plates. It protects greatly, but it is very heavy and cumbersome. ",
    "A piece of metal, to be strapped on one's arm. It is cumbersome to wear, and slightly slows the "
    "rate at which you may attack. ",
    "A length of cloth worn over the shoulders, above any body armour. ",
    "A piece of metal headgear. ",
    "A pair of gloves that protect the hands. ",
    "A pair of sturdy boots that protect the feet. ",
    "A small round shield, to be strapped to one's forearm. ",
    "Like a normal shield, only larger. ",
    raw_dragon_hide,
    "The stiff and knobbly skin of a common troll. I suppose you could wear it if you really wanted to. ",
    "A full suit of plate carved from a strange crystal. It protects better than any metal, but is even "
    "heavier. ",
    "A heavy armour made from the scales of a fire-breathing dragon. It shields its wearer from fire, but "
    "leaves them more open to cold. ",
    "A magical armour, made from the stiff and knobbly skin of a common troll. It magically regenerates "
    "its wearer's flesh at a fairly slow rate (unless already a troll). ",
    raw_dragon_hide,
    "An armour made from the scales of an ice dragon. It shields its wearer from cold, but leaves them "
    "more open to fire. ",
    "The soft, light skin of a steam dragon. I suppose you could wear it if you really wanted to. ",
    "A light armour made from the skin of a steam dragon. It barely hinders its wearer. ",
    "The mottled skin of a dragon that spits sticky flame. I suppose you could wear it if you really "
    "wanted to. ",
    "A light armour made from the skin of a mottled dragon. It keeps sticky flame from clinging to its "
    "wearer. ",
    "The crackling skin of a storm dragon. I suppose you could wear it if you really wanted to. ",
    "An armour made from the scales of a storm dragon. It shields its wearer from electricity. ",
    "The gleaming golden skin of a dragon. I suppose you could wear it if you really wanted to. ",
    "A very heavy armour made from the golden scales of a dragon. It shields its wearer from fire, cold "
    "and poison. ",
    "The skin of some beast, worn as a crude armour. It protects little, but hinders less. ",
    "The slimy skin of a swamp-dwelling dragon. I suppose you could wear it if you really wanted to. ",
    "An armour made from the slimy scales of a swamp dragon. It shields its wearer from poison. ",
    "",
    "",
    "A barding of leather and metal, shaped to cover the body of a centaur. ",
    "A barding of leather and metal, shaped to cover the long tail of a naga. ",
};

// Indexed by the ego number of a piece of armour. Row 0 is empty because ego 0 adds no line, and
// armour_description also skips any row whose text is empty. Ego 13, for example, picks the
// sentence on protection from harm, which is then written between two "$" marks. The amounts in
// the sentences, such as +3 to strength or -2 to EV, are plain text and not worked out from the
// rules, so a change to an ego's effect needs the same change here. The kind of the armour plays
// no part in the wording.
const std::array<const char*, NUM_ARMOUR_EGO_TEXTS> armour_ego_texts = {
    "",
    "It lets its wearer run faster than they otherwise could. ",
    "It protects its wearer from heat and fire. ",
    "It protects its wearer from cold. ",
    "It protects its wearer from poison. ",
    "It lets its wearer see invisible creatures. ",
    "When activated it hides its wearer from the sight of others, but also increases their metabolic rate "
    "by a large amount. ",
    "It increases the physical power of its wearer (+3 to strength). ",
    "It increases the dexterity of its wearer (+3 to dexterity). ",
    "It makes you more clever (+3 to intelligence). ",
    "It is very cumbersome (-2 to EV, slows movement). ",
    "It can be activated to let its wearer float above the ground. ",
    "It shields its wearer from hostile enchantments, increasing their resistance to magic. ",
    "It protects its wearer from harm (+3 to AC). ",
    "It muffles its wearer's steps and lets them move more stealthily. ",
    "It protects its wearer from heat, fire and cold alike. ",
    "It protects its wearer from negative energy, shielding them from draining. ",
    "It greatly increases the power of its wearer's magical spells, but is only intended for those who "
    "have very little left to learn. ",
    "It protects its wearer's armour from corrosion and their belongings from being destroyed. ",
};
