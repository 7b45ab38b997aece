// The skill numbers and the names the skill table gives them.
#include "names/skill_names.h"

#include <array>

namespace {

// The highest skill number; it sizes the table and bounds the look-up.
constexpr int last_skill = SKILL_EVOCATIONS;

// The index is the skill number, so the empty strings hold the places of 3 and 20 to 24. Dropping
// one would shift every later name, and the list would still compile, with a null pointer at the
// end.
constexpr std::array<const char*, last_skill + 1> skill_names = {
    "Fighting",     "Short Blades",   "Long Blades",    "",          "Axes",
    "Maces & Flails", "Polearms",     "Staves",         "Slings",         "Bows",
    "Crossbows",    "Darts",          "Throwing",       "Armour",         "Dodging",
    "Stealth",      "Stabbing",       "Shields",        "Traps & Doors",  "Unarmed Combat",
    "",        "",          "",          "",          "",
    "Spellcasting", "Conjurations",   "Enchantments",   "Summonings",     "Necromancy",
    "Translocations", "Transmigration", "Divinations",  "Fire Magic",     "Ice Magic",
    "Air Magic",    "Earth Magic",    "Poison Magic",   "Invocations",    "Evocations",
};

}  // namespace

const char* skill_name(int skill) {
    // 39 gives "Evocations"; -1 and 40 give an empty string, never null.
    if (skill < 0 || skill > last_skill)
        return "";
    return skill_names[skill];
}
