/*
 * Keeps the sentences for weapon kinds, fixed artefacts and brands in three private tables, and
 * turns a number into its row through three lookup functions. A row's position is its meaning, so
 * a row added or moved out of step with the enum gives every row after it to the wrong weapon. The
 * array sizes come from the enums: a surplus row fails to compile, but a missing one silently
 * leaves a null pointer at the end. Indexing a std::array is unchecked, so each lookup tests its
 * range first.
 */
#include "describe/weapon_texts.h"

#include <array>

#include "items/artefact.h"
#include "items/item_kinds.h"

namespace {

// One row per kind, in kind order.
constexpr std::array<const char*, NUM_WEAPONS> kind_texts = {
    "A heavy piece of wood, the simplest of bludgeons. ",
    "A heavy rod topped with a lump of metal, for crushing armour and bone. ",
    "A spiked ball on a short chain at the end of a handle. ",
    "A short blade for stabbing, light and quick in the hand. ",
    "A heavy club topped with a spiked metal ball. ",
    "A sword with a short, straight blade. ",
    "A sword with a long, straight blade. ",
    "A sword so long and heavy that it takes both hands to swing. ",
    "A sword with a long, curved blade. ",
    "A small axe, light enough to be swung with one hand. ",
    "A large axe with a double-headed blade. ",
    "A long pole with a sharp point at one end. ",
    "A long pole topped with an axe blade and a spike. ",
    "A strip of leather for hurling stones and sling bullets. ",
    "A curved stave strung with a cord, for shooting arrows. ",
    "A piece of machinery used for firing bolts, which takes some time to load and fire. It does very "
    "good damage in combat. ",
    "A small crossbow that fires darts. ",
    "A long pole topped with a single-edged blade. ",
    "A long, sturdy staff of wood. ",
    "A farm implement, usually unsuited to combat. ",
    "A tree trunk roughly shaped into a club, made for the hands of giants. ",
    "A giant's club studded with sharp spikes. ",
    "The opposite of a morningstar. ",
    "A small, light blade that strikes very swiftly. ",
    "A long, slightly curved sword of fine make, balanced for swift strokes. ",
    "A huge axe with a broad blade, made for severing heads. ",
    "A sword with a blade at each end of its hilt. ",
    "A vast sword with three blades, heavy and slow to swing. ",
    "The kind of thing you hit nails with, adapted for battle. ",
    "A heavy metal hook on a haft, once used to drive elephants. ",
    "A long lash of braided leather. ",
    "A sword with a curved, single-edged blade. ",
    "A wicked sword forged in the Hells. ",
    "A barbed lash forged in the Hells. ",
    "A three-pronged polearm forged in the Hells. ",
    "An axe with a very wide blade. ",
    "An axe made for battle rather than for felling trees. ",
    "A hafted fork with three sharp prongs. ",
    "A flail whose ball bristles with long spikes. ",
    "A massive mace that takes both hands to swing. ",
    "A long pole with a spiked ball chained to each end. ",
    "A simple cutting tool, not made for combat. ",
    "A long, light tube, open at both ends.  Doing very little damage, its main use is to fire poisoned "
    "needles from afar.  It makes very little noise. ",
    "A sword with a broad blade that is heaviest near its tip. ",
    "A sword blessed by the gods of good. ",
    "A tall bow of great power, for shooting arrows over long distances. ",
    "A staff with a crescent blade at each end. ",
    "A long pole bearing a large axe head. ",
};

// One row per fixed artefact, from the Singing Sword on.
constexpr std::array<const char*, SPWPN_STAFF_OF_WUCAD_MU - SPWPN_SINGING_SWORD + 1> artefact_texts = {
    "A sword that chatters, hums and sings to its wielder. Its voice carries a long way. ",
    "It often sends its wielder into a berserk rage in battle. ",
    "It lays curses upon the one who wields it. ",
    "It is rather unreliable. ",
    "It strikes with great force and precision. ",
    "When it strikes a foe, it often looses a torment upon everything around its wielder. ",
    "It carries an aura of terrible unholy power. ",
    "It burns with the fire of its demon lord, searing those it strikes. ",
    "It is the staff of a lord of the Hells, and hits hard in battle. ",
    "It is the sceptre of a lord of the Hells, and hits hard in battle. ",
    "It rewards the powerful with power and the meek with weakness. ",
    "It is almost unerringly accurate. ",
    "It protects its wielder from poison, poisons those it strikes and strengthens poison magic. ",
    "It is lethally vampiric. ",
    "Its power varies in proportion to its wielder's intelligence. Using it can be a bit risky. ",
};

// Brands 1 to 18 on a melee weapon; three of them read otherwise on a launcher.
constexpr std::array<const char*, LAST_WEAPON_BRAND_TEXT> brand_texts = {
    "It emits flame when wielded, causing extra injury to most foes and up to double damage against "
    "particularly susceptible opponents. ",
    "It freezes those it strikes, causing extra injury to most foes and up to double damage against "
    "particularly susceptible opponents. ",
    "It has been blessed by the gods of good, and inflicts extra damage upon the undead and demons. ",
    "Occasionally, upon striking a foe, it discharges a jolt of electricity. ",
    "It is especially good at slaying orcs. ",
    "It poisons the flesh of those it strikes. ",
    "It protects the one who wields it against injury (+5 to AC). ",
    "It drains the life of those it strikes. ",
    "It allows its wielder to attack twice when they would otherwise have struck only once. ",
    "It inflicts extra damage upon your enemies. ",
    "It turns the projectiles it fires into bolts of fire. ",
    "It turns the projectiles it fires into bolts of frost. ",
    "It heals its wielder a little with each wound it inflicts. ",
    "It is a weapon blessed by Zin, and can inflict up to fourfold damage when used against the undead. ",
    "It inflicts pain upon its foes, the more so the better its wielder knows necromancy. ",
    "It warps the space around those it strikes, sometimes tearing them away to another place. ",
    "It can strike foes that are not quite adjacent. ",
    "It is enchanted to return to its owner when thrown.",
};

}  // namespace

// Kind 0 gives the first row, the heavy piece of wood, and NUM_WEAPONS itself is already out of
// range. The result points at a string literal, so it stays valid for the whole run and must not
// be freed. Callers have to test for null before appending it to a string.
const char* weapon_kind_text(int kind) {
    if (kind < 0 || kind >= NUM_WEAPONS)
        return nullptr;
    return kind_texts[kind];
}

// Takes the artefact's own number, not a row number, and gives null for anything outside the run
// from the Singing Sword to the Staff of Wucad Mu. The description code relies on that null to
// leave the story out.
const char* fixed_artefact_text(int special) {
    if (special < SPWPN_SINGING_SWORD || special > SPWPN_STAFF_OF_WUCAD_MU)
        return nullptr;
    // Subtracting the first artefact's number turns the number into a row: the Singing Sword reads
    // row 0, and the artefact two after it reads row 2, the one that lays curses.
    return artefact_texts[special - SPWPN_SINGING_SWORD];
}

// Gives a string rather than a pointer because one sentence is put together with the ammunition's
// name. A brand without a text gives an empty string, which the caller takes to mean that there is
// no brand sentence and no mark to add.
std::string weapon_brand_text(int brand, bool launcher, const std::string& ammo_name) {
    // Tested before the launcher cases, so a brand number outside the table gives an empty string
    // for launchers as well.
    if (brand < FIRST_WEAPON_BRAND_TEXT || brand > LAST_WEAPON_BRAND_TEXT)
        return "";
    if (launcher) {
        // Only the brands whose table sentence speaks of striking or attacking in a way that would
        // misdescribe shooting are replaced here. Other brands on a launcher leave the switch and
        // use the shared table, where the rows about bolts of fire and frost already speak of
        // projectiles.
        switch (brand) {
        case SPWPN_VENOM: return "It poisons the unbranded ammo it fires. ";
        case SPWPN_SPEED: return "It allows its wielder to fire twice when they would otherwise have fired only once. ";
        // The one place where ammo_name is used; for other brands, and for melee weapons, its
        // value makes no difference.
        case SPWPN_VORPAL: return "Any " + ammo_name + " fired from it inflicts extra damage.";
        default: break;
        }
    }
    // Brands start at 1 and rows at 0, so brand 1 reads row 0, the flame sentence, and brand 18
    // reads row 17, the one about returning when thrown. The row is copied into a std::string,
    // which must not be built from null, so every row in the range needs a text.
    return brand_texts[brand - FIRST_WEAPON_BRAND_TEXT];
}
