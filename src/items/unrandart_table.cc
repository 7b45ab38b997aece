// The constant table of the 52 unrandom artefacts, with the dummy row 0.
#include <array>
#include <initializer_list>
#include <utility>

#include "items/artefact.h"

namespace {

using property_row = std::array<short, NUM_ARTEFACT_PROPERTIES>;

// Every property not listed is 0.
constexpr property_row props(std::initializer_list<std::pair<artefact_property_type, short>> values) {
    // The empty braces set every element to 0 before the list is applied, and the unlisted
    // properties rely on that. An empty list is valid and leaves the whole row at 0, as for the
    // dummy row, the ring of Shaolin and the ring of Robustness. A property set to 0 cannot be
    // told from one left out.
    property_row row{};
    // Each pair names its own place, so the order within a list does not matter: the shield of
    // Ignorance puts 2 at ARTP_AC, 2 at ARTP_EVASION, -6 at ARTP_INTELLIGENCE and 1 at two further
    // places, and the rest stay 0. Values are assigned, not added, so if a property is listed
    // twice the later one wins. The index is not range-checked here, so it must be a real property
    // below NUM_ARTEFACT_PROPERTIES and not the count itself.
    for (const auto& [index, value] : values)
        row[index] = value;
    // The row is returned by value, so each table entry holds its own full-length copy. That
    // matters because the braced list it was built from lives only for the call, and nothing may
    // keep a reference to it.
    return row;
}

// Fills all three numbers after the class in row 0. The real rows stay far below it, with 45 as
// their largest there, so the dummy matches none of them. Row 0 keeps the real artefacts counting
// from 1: "Bloodbane" is row 1 and the blowgun of the Assassin row 52, which makes 53 rows in all.
// A row's position is its index, so a row added in the middle moves every later artefact up by
// one, while one added at the end leaves the others where they are.
constexpr int dummy_kind = 250;

}  // namespace

// std::to_array counts the rows: with one too few or too many this does not compile.
const std::array<unrandom_artefact_row, NUM_UNRANDOM_ARTEFACTS> unrandom_artefact_table =
    std::to_array<unrandom_artefact_row>({
    {"Dum", "Dum", ICLASS_NONE, dummy_kind, dummy_kind, dummy_kind, 0, props({}), {"", "", ""}},

    {"long sword \"Bloodbane\"", "blackened long sword", ICLASS_WEAPON, 6, 7, 8, 8,
     props({{ARTP_BRAND, 10}, {ARTP_BERSERK, 1}, {ARTP_ANGRY, 1}, {ARTP_STEALTH, -20}}),
     {"", "", ""}},

    {"ring of Shadows", "black ring", ICLASS_JEWELLERY, 8, 0, 0, 8,
     props({{ARTP_EVASION, 4},
            {ARTP_NEGATIVE_ENERGY, 1},
            {ARTP_EYESIGHT, 1},
            {ARTP_ACCURACY, -3},
            {ARTP_STEALTH, 10}}),
     {"", "", ""}},

    {"long sword of Flaming Death", "smoking long sword", ICLASS_WEAPON, 6, 6, 2, 4,
     props({{ARTP_BRAND, 1}, {ARTP_FIRE, 2}, {ARTP_COLD, -1}, {ARTP_POISON, 1}, {ARTP_MAGIC, 20}}),
     {"", "", ""}},

    {"shield of Ignorance", "dull large shield", ICLASS_ARMOUR, 14, 5, 0, 6,
     props({{ARTP_AC, 2},
            {ARTP_EVASION, 2},
            {ARTP_INTELLIGENCE, -6},
            {ARTP_NEGATIVE_ENERGY, 1},
            {ARTP_CURSED, 1}}),
     {"", "", ""}},

    {"Holy Armour of Zin", "glowing golden plate mail", ICLASS_ARMOUR, 7, 6, 0, 14,
     props({{ARTP_STRENGTH, 3}, {ARTP_NEGATIVE_ENERGY, 2}, {ARTP_MAGIC, 50}}),
     {"", "A suit of mail and large plates of golden metal.", ""}},

    {"robe of Augmentation", "silk robe", ICLASS_ARMOUR, 0, 4, 0, 12,
     props({{ARTP_STRENGTH, 2}, {ARTP_INTELLIGENCE, 2}, {ARTP_DEXTERITY, 2}}),
     {"", "A robe made of the finest silk.", ""}},

    {"mace of Brilliance", "brightly glowing mace", ICLASS_WEAPON, 1, 5, 5, 15,
     props({{ARTP_BRAND, 3},
            {ARTP_AC, 3},
            {ARTP_NEGATIVE_ENERGY, 1},
            {ARTP_EYESIGHT, 1},
            {ARTP_STEALTH, -20}}),
     {"", "", ""}},

    {"cloak of the Thief", "tattered cloak", ICLASS_ARMOUR, 9, 1, 0, 8,
     props({{ARTP_EVASION, 2},
            {ARTP_DEXTERITY, 2},
            {ARTP_EYESIGHT, 1},
            {ARTP_INVISIBLE, 1},
            {ARTP_LEVITATE, 1},
            {ARTP_DAMAGE, -3},
            {ARTP_STEALTH, 60}}),
     {"It allows its wearer to excel in the arts of thievery.", "", ""}},

    {"buckler \"Bullseye\"", "round buckler", ICLASS_ARMOUR, 13, 10, 0, 4,
     props({{ARTP_EVASION, -3}}), {"", "", ""}},

    {"crown of Dyrovepreva", "jewelled bronze crown", ICLASS_ARMOUR, 10, 3, 4, 6,
     props({{ARTP_INTELLIGENCE, 2}, {ARTP_ELECTRICITY, 1}, {ARTP_EYESIGHT, 1}, {ARTP_METABOLISM, 1}}),
     {"", "A large crown of dull bronze, set with a dazzling array of gemstones.", ""}},

    {"demon blade \"Leech\"", "runed demon blade", ICLASS_WEAPON, 32, 13, 4, 5,
     props({{ARTP_BRAND, 13},
            {ARTP_AC, -1},
            {ARTP_EVASION, -1},
            {ARTP_STRENGTH, -1},
            {ARTP_INTELLIGENCE, -1},
            {ARTP_DEXTERITY, -1},
            {ARTP_NEGATIVE_ENERGY, 1},
            {ARTP_CURSED, 1}}),
     {"", "", ""}},

    {"amulet of Cekugob", "crystal amulet", ICLASS_JEWELLERY, 38, 0, 0, 7,
     props({{ARTP_AC, 1},
            {ARTP_EVASION, 1},
            {ARTP_ELECTRICITY, 1},
            {ARTP_POISON, 1},
            {ARTP_NEGATIVE_ENERGY, 1},
            {ARTP_PREVENT_TELEPORTATION, 1},
            {ARTP_METABOLISM, 2}}),
     {"", "", ""}},

    {"robe of Misfortune", "fabulously ornate robe", ICLASS_ARMOUR, 0, -5, 0, 5,
     props({{ARTP_EVASION, -4},
            {ARTP_STRENGTH, -2},
            {ARTP_INTELLIGENCE, -2},
            {ARTP_DEXTERITY, -2},
            {ARTP_PREVENT_SPELLCASTING, 1},
            {ARTP_CAUSE_TELEPORTATION, 1},
            {ARTP_MUTAGENIC, 5},
            {ARTP_CURSED, 1},
            {ARTP_STEALTH, -80}}),
     {"", "A splendid flowing robe of fur and silk.", ""}},

    {"dagger of Chilly Death", "sapphire dagger", ICLASS_WEAPON, 3, 2, 6, 9,
     props({{ARTP_BRAND, 2}, {ARTP_FIRE, -1}, {ARTP_COLD, 2}, {ARTP_POISON, 1}, {ARTP_MAGIC, 20}}),
     {"", "A dagger made of one huge piece of sapphire.", ""}},

    {"amulet of the Four Winds", "jade amulet", ICLASS_JEWELLERY, 37, 0, 0, 10,
     props({{ARTP_NEGATIVE_ENERGY, 1}, {ARTP_MAGIC, 100}}), {"", "", ""}},

    {"dagger \"Morg\"", "rusty dagger", ICLASS_WEAPON, 3, -1, 4, 12,
     props({{ARTP_BRAND, 15}, {ARTP_INTELLIGENCE, 5}, {ARTP_MAGIC, 30}}),
     {"Many years ago it was the property of a powerful mage called Zadir. He got lost in the "
      "Dungeon while seeking the Orb. ",
      "An ugly rusty dagger. ", ""}},

    {"scythe \"Finisher\"", "blackened scythe", ICLASS_WEAPON, 19, 3, 5, 8,
     props({{ARTP_BRAND, 9}, {ARTP_STRENGTH, 3}, {ARTP_CURSED, 1}}),
     {"", "A long and sharp scythe, specially modified for combat purposes.", ""}},

    {"sling \"Punk\"", "blue sling", ICLASS_WEAPON, 13, 3, 4, 9,
     props({{ARTP_BRAND, 12}, {ARTP_COLD, 1}}),
     {"", "A sling made of weird blue leather.", ""}},

    {"bow of Krishna \"Sharnga\"", "golden bow", ICLASS_WEAPON, 14, 8, 8, 14,
     props({{ARTP_BRAND, 9}, {ARTP_DEXTERITY, 3}, {ARTP_EYESIGHT, 1}}),
     {"It once belonged to a foreign god. It works best with special arrows which are not "
      "generally available.",
      "A wonderful golden bow. ", ""}},

    {"cloak of Flash", "vibrating cloak", ICLASS_ARMOUR, 9, 2, 0, 4,
     props({{ARTP_EVASION, 4}, {ARTP_LEVITATE, 1}, {ARTP_CAN_TELEPORT, 1}}),
     {"", "A vibrating cloak.", ""}},

    {"giant club \"Skullcrusher\"", "brutal giant club", ICLASS_WEAPON, 20, 0, 5, 6,
     props({{ARTP_BRAND, 10}, {ARTP_STRENGTH, 5}}), {"", "", ""}},

    {"boots of the Assassin", "soft boots", ICLASS_ARMOUR, 12, 2, 0, 6,
     props({{ARTP_DEXTERITY, 3}, {ARTP_INVISIBLE, 1}, {ARTP_STEALTH, 80}}),
     {"These boots were specially designed by the Assassin's Guild.", "Some soft boots.", ""}},

    {"glaive of the Guard", "polished glaive", ICLASS_WEAPON, 17, 5, 8, 11,
     props({{ARTP_BRAND, 7}, {ARTP_EYESIGHT, 1}, {ARTP_BERSERK, 1}}),
     {"This weapon once belonged to Gar Dude, the guard of a king's treasures. According to "
      "legend he was lost somewhere in the Dungeon.",
      "", ""}},

    {"sword of Jihad", "crystal sword", ICLASS_WEAPON, 6, 4, 4, 15,
     props({{ARTP_BRAND, 3},
            {ARTP_EVASION, 3},
            {ARTP_NEGATIVE_ENERGY, 1},
            {ARTP_MAGIC, 20},
            {ARTP_ANGRY, 1},
            {ARTP_STEALTH, -50}}),
     {"This sword was The Shining One's gift to a worshipper.",
      "A long sword made of one huge piece of crystal.", ""}},

    {"Lear's chain mail", "golden chain mail", ICLASS_ARMOUR, 4, -1, 0, 14,
     props({{ARTP_DEXTERITY, -3}, {ARTP_PREVENT_SPELLCASTING, 1}, {ARTP_CURSED, 1}}),
     {"", "A chain mail made of pure gold.", ""}},

    {"skin of Zhor", "smelly skin", ICLASS_ARMOUR, 30, 4, 0, 6, props({{ARTP_COLD, 2}}),
     {"", "The skin of some strange animal.", ""}},

    {"crossbow \"Hellfire\"", "flaming crossbow", ICLASS_WEAPON, 15, 6, 9, 12,
     props({{ARTP_BRAND, 11}, {ARTP_FIRE, 2}, {ARTP_COLD, -1}}),
     {"", "A flaming crossbow, forged in the fires of the Hells.", ""}},

    {"salamander hide armour", "red leather armour", ICLASS_ARMOUR, 1, 3, 0, 4,
     props({{ARTP_FIRE, 2}}), {"", "A leather armour made of salamander's skin.", ""}},

    {"gauntlets of War", "thick gauntlets", ICLASS_ARMOUR, 11, 3, 0, 6,
     props({{ARTP_ACCURACY, 3}, {ARTP_DAMAGE, 3}}), {"", "", ""}},

    {"sword of Doom Knight", "adamantine great sword", ICLASS_WEAPON, 7, 4, 4, 1,
     props({{ARTP_BRAND, 15}, {ARTP_MAGIC, 50}, {ARTP_PREVENT_SPELLCASTING, 1}}),
     {"", "An adamantine great sword.", ""}},

    {"shield of Resistance", "bronze shield", ICLASS_ARMOUR, 8, 3, 0, 12,
     props({{ARTP_FIRE, 1}, {ARTP_COLD, 1}, {ARTP_MAGIC, 40}}), {"", "A bronze shield.", ""}},

    {"robe of Folly", "dull robe", ICLASS_ARMOUR, 0, -1, 0, 7,
     props({{ARTP_INTELLIGENCE, -5}, {ARTP_PREVENT_SPELLCASTING, 1}, {ARTP_CURSED, 1}}),
     {"", "A dull gray robe.", ""}},

    {"necklace of Bloodlust", "blood-stained necklace", ICLASS_JEWELLERY, 35, 0, 0, 4,
     props({{ARTP_STRENGTH, 2},
            {ARTP_INTELLIGENCE, -2},
            {ARTP_MAGIC, 30},
            {ARTP_ANGRY, 1},
            {ARTP_DAMAGE, 3},
            {ARTP_CURSED, 1},
            {ARTP_STEALTH, -20}}),
     {"", "", ""}},

    {"\"Eos\"", "encrusted morningstar", ICLASS_WEAPON, 4, 5, 5, 11,
     props({{ARTP_BRAND, 4}, {ARTP_ELECTRICITY, 1}, {ARTP_EYESIGHT, 1}, {ARTP_PREVENT_TELEPORTATION, 1}}),
     {"", "", ""}},

    {"ring of Shaolin", "jade ring", ICLASS_JEWELLERY, 11, 8, 0, 10, props({}), {"", "", ""}},

    {"ring of Robustness", "steel ring", ICLASS_JEWELLERY, 1, 8, 0, 7, props({}), {"", "", ""}},

    {"Pellick's patent armour", "weird-looking armour", ICLASS_ARMOUR, 7, 10, 0, 10,
     props({{ARTP_PREVENT_SPELLCASTING, 1}, {ARTP_PREVENT_TELEPORTATION, 1}, {ARTP_CURSED, 1}}),
     {"", "A weird-looking armour.", ""}},

    {"spear of Voo-Doo", "ebony spear", ICLASS_WEAPON, 11, 2, 10, 8,
     props({{ARTP_BRAND, 13},
            {ARTP_POISON, 1},
            {ARTP_NEGATIVE_ENERGY, 1},
            {ARTP_NOISES, 1},
            {ARTP_STEALTH, -30}}),
     {"It's a really dark and malign artefact and no wise man would even touch it.", "", ""}},

    {"trident of the Octopus king", "mangy trident", ICLASS_WEAPON, 37, 10, 4, 3,
     props({{ARTP_BRAND, 6}, {ARTP_POISON, 1}, {ARTP_MAGIC, 50}}),
     {"This trident was stolen many years ago from the Octopus king's garden by a really "
      "unimportant and already dead man. But beware of the Octopus king's wrath!",
      "", ""}},

    {"mask of the Dragon", "blue mask", ICLASS_ARMOUR, 10, 0, 4, 1,
     props({{ARTP_MAGIC, 40}, {ARTP_EYESIGHT, 1}, {ARTP_ACCURACY, 2}, {ARTP_DAMAGE, 2}}),
     {"", "A blue mask.", ""}},

    {"mithril axe \"Arga\"", "mithril axe", ICLASS_WEAPON, 36, 10, 6, 15,
     props({{ARTP_BRAND, 9}, {ARTP_STRENGTH, 2}, {ARTP_MAGIC, 30}}),
     {"", "A beautiful mithril axe, probably lost by some dwarven hero.", ""}},

    {"Elemental Staff", "black staff", ICLASS_WEAPON, 18, 3, 1, 8,
     props({{ARTP_BRAND, 7}, {ARTP_FIRE, 1}, {ARTP_COLD, 1}, {ARTP_MAGIC, 60}, {ARTP_NOISES, 1}}),
     {"This powerful staff used to belong to the leader of the Guild of Five Elements.",
      "A black glyphic staff.", ""}},

    {"hand crossbow \"Sniper\"", "black crossbow", ICLASS_WEAPON, 16, 10, 0, 8,
     props({{ARTP_BRAND, 6}, {ARTP_EYESIGHT, 1}}),
     {"", "A hand crossbow made of some black material.", ""}},

    {"longbow \"Piercer\"", "very long metal bow", ICLASS_WEAPON, 45, 2, 10, 3,
     props({{ARTP_BRAND, 10}, {ARTP_EVASION, -2}}),
     {"", "An exceptionally large metal longbow.", ""}},

    {"robe of Night", "black robe", ICLASS_ARMOUR, 0, 4, 0, 8,
     props({{ARTP_MAGIC, 30}, {ARTP_EYESIGHT, 1}, {ARTP_INVISIBLE, 1}, {ARTP_STEALTH, 50}}),
     {"According to legend this robe was the gift of Ratri the Goddess of the Night to one of "
      "her followers.",
      "A long black robe made of strange flossy material.", ""}},

    {"plutonium sword", "glowing long sword", ICLASS_WEAPON, 6, 5, 10, 10,
     props({{ARTP_MUTAGENIC, 6}, {ARTP_CURSED, 1}, {ARTP_STEALTH, -20}}),
     {"", "A long sword made of weird glowing metal.", ""}},

    {"mace \"Undeadhunter\"", "steel mace", ICLASS_WEAPON, 1, 4, 6, 7,
     props({{ARTP_BRAND, 14}, {ARTP_NEGATIVE_ENERGY, 1}}), {"", "", ""}},

    {"armour of the Dragon King", "shiny dragon armour", ICLASS_ARMOUR, 29, 5, 0, 14,
     props({{ARTP_MAGIC, 50}}), {"", "", ""}},

    {"hat of the Alchemist", "dirty hat", ICLASS_ARMOUR, 10, 2, 3, 5,
     props({{ARTP_FIRE, 1}, {ARTP_COLD, 1}, {ARTP_ELECTRICITY, 1}, {ARTP_MAGIC, 30}}),
     {"", "A dirty hat.", ""}},

    {"Fencer's gloves", "silk gloves", ICLASS_ARMOUR, 11, 2, 0, 15,
     props({{ARTP_EVASION, 3}, {ARTP_DEXTERITY, 3}, {ARTP_ACCURACY, 5}}),
     {"", "A pair of gloves made of white silk.", ""}},

    {"ring of the Mage", "sapphire ring", ICLASS_JEWELLERY, 16, 0, 0, 9,
     props({{ARTP_INTELLIGENCE, 3}, {ARTP_MAGIC, 50}}), {"", "", ""}},

    {"blowgun of the Assassin", "tiny blowgun", ICLASS_WEAPON, 42, 6, 6, 15,
     props({{ARTP_BRAND, 6}, {ARTP_INVISIBLE, 1}, {ARTP_STEALTH, 60}}),
     {"", "It is designed for easy concealment, but still packs a nasty punch.", ""}},
});
