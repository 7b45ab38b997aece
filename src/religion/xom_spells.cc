// The chaos god's spells, cast through the player.
#include "religion/xom_spells.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "magic/spell_casting.h"
#include "names/god_names.h"
#include "religion/god_speech.h"

namespace {

constexpr int no_spell = 250;

// Blink, Confusing Touch, Magic Mapping, Detect Items, Detect Creatures, Mass Confusion,
// Metabolic Englaciation, Controlled Blink, Stoneskin, Ring of Flames, Olgreb's Toxic Radiance,
// Tukima's Vorpal Blade, Fire Brand, Freezing Aura, Poison Weapon, Stonemail, Warp Weapon,
// Alter Self, Tukima's Dance, Summon Butterflies, Summon Small Mammals, Call Imp, Summon
// Scorpions, Fly, Spider Form, Statue Form, Ice Form, Dragon Form, Summon Swarm, Summon Wraiths,
// Shadow Creatures, Summon Elemental, Summon Horrible Things, Call Canine Familiar, Conjure Ball
// Lightning, Summon Dragon, Death Channel, Necromutation.
constexpr std::array<int, xom_spell_count> xom_spells = {
    59,  166, 64,  73,  137, 44,  176, 28,  200, 31,  36,  123, 124, 125, 141, 131, 182, 144, 117,
    181, 49,  82,  51,  134, 149, 153, 154, 155, 61,  72,  165, 77,  62,  172, 202, 173, 157, 156,
};

}  // namespace

int xom_spell_at(std::size_t index) { return index < xom_spells.size() ? xom_spells[index] : no_spell; }

void xom_cast_spell(int severity) {
    const int reach = std::min(severity, static_cast<int>(xom_spell_count));
    const int index = random2(reach);
    god_message(GOD_XOM, "Xom's power flows through you!");
    dispatch_spell(xom_spell_at(static_cast<std::size_t>(index)), severity, false);
}
