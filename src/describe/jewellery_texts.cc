#include "describe/item_text_tables.h"

// Rings are rows 0 to 23 and amulets rows 35 to 44; the rows between name no kind.
const std::array<const char*, NUM_JEWELLERY_TEXTS> jewellery_kind_texts = {
    "This ring makes its wearer's wounds heal much faster than they otherwise would. ",
    "This ring either protects its wearer from harm or makes them more vulnerable to injury, to a "
    "degree dependent on its power. ",
    "This ring protects its wearer from heat and fire. ",
    "This ring protects its wearer from poison. ",
    "This ring protects its wearer from cold. ",
    "This ring increases or decreases the physical strength of its wearer, to a degree dependent on "
    "its power. ",
    "This ring increases the hand-to-hand and missile combat skills of its wearer.",
    "This ring lets its wearer see creatures that are invisible. ",
    "This ring can be activated to hide its wearer from the sight of others. ",
    "This accursed ring causes its wearer to hunger considerably more quickly. ",
    "This ring teleports its wearer away at random moments, and lets them teleport at will. ",
    "This ring makes its wearer better or worse at evading attacks, to a degree dependent on its power. ",
    "This ring keeps its wearer's strength, intelligence and dexterity from being drained. ",
    "This ring makes its wearer hunger more slowly. ",
    "This ring increases or decreases the dexterity of its wearer, to a degree dependent on its power. ",
    "This ring increases or decreases the intelligence of its wearer, to a degree dependent on its "
    "power. ",
    "This ring increases the power of its wearer's magical spells. ",
    "This ring increases the store of magic its wearer can draw upon to cast spells. ",
    "This ring can be activated to let its wearer float above the ground. ",
    "This ring protects its wearer from negative energy, shielding them from draining. ",
    "This ring shields its wearer from hostile enchantments, increasing their resistance to magic. ",
    "This ring strengthens its wearer's spells of fire and protects them from heat, but leaves them "
    "more vulnerable to cold. ",
    "This ring strengthens its wearer's spells of ice and protects them from cold, but leaves them "
    "more vulnerable to heat. ",
    "This ring lets its wearer choose where they land when they are teleported. ",
    "", "", "", "", "", "", "", "", "", "", "",
    "This amulet lets its wearer fly into a berserk rage at will. ",
    "This amulet protects its wearer from being slowed. ",
    "This amulet keeps its wearer's mind clear, protecting them from confusion. ",
    "This amulet repels creatures summoned against its wearer. ",
    "This amulet protects its wearer and their armour from corrosion by acid. ",
    "This amulet lets its wearer eat raw flesh, even spoiled flesh, without harm. ",
    "This amulet protects its wearer's scrolls and potions from being destroyed by fire and cold. ",
    "This amulet lets its wearer steer while levitating. ",
    "This amulet makes its wearer less accurate in hand combat. ",
    "This amulet protects its wearer from mutations. ",
};
