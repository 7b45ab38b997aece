// Makhleb's powers: the two destructions, whose blast is chosen at random, and the servants.
#include <optional>

#include "combat/bolt.h"
#include "combat/explosion.h"
#include "combat/zap_table.h"
#include "core/random.h"
#include "magic/summoning_spells.h"
#include "names/ability_type.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "religion/ability_effect_groups.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int lesser_servant_first = 225;  // neqoxec .. ynoxinul
constexpr int greater_servant_first = 230;  // Executioner .. Cacodemon
constexpr int no_source_monster = 201;
constexpr int thrower_player = 1;
constexpr int colour_light_cyan = 11;

// The + 1 lets each draw reach the skill level itself and keeps its range above zero at level 0.
// At level 10 the minor destruction (base 10) gets 10 to 30 and the major one (base 30) gets 30 to
// 50.
int destruction_power(int base) { return base + random2(invocations_level() + 1) + random2(invocations_level() + 1); }

bool minor_destruction() {
    bolt beam;
    if (!aim_ability(beam))
        return false;
    const int power = destruction_power(invocations_level());
    constexpr int zaps[] = {zap_puff_of_flame, zap_pain, zap_stone_arrow, zap_electric_zap};
    // Each of the five blasts is equally likely: 0 to 3 index the table, and 4 stands for acid,
    // which is zapped at half power. The range of the draw must stay one above the table's size.
    const int pick = random2(5);
    if (pick < 4)
        zap_bolt(zaps[pick], power, beam);
    else
        zap_bolt(zap_acid, power / 2, beam);
    practise_invocations(1);
    return true;
}

// The god's own lightning bursts round the player, who is shielded from it for the moment.
void lightning_strike(bolt& beam) {
    // The shield has to be up before explode_bolt, since the blast is centred on the player, and
    // it comes down again right after. A return in between would leave it on.
    you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION] = 1;
    mpr("Makhleb hurls a blast of lightning!");
    beam.source_monster = no_source_monster;
    beam.glyph = '+';
    beam.damage = dice_spec{3, 30};
    beam.colour = colour_light_cyan;
    beam.flavour = flav_electricity;
    // This overwrites the cell the player aimed at, so aiming decides whether the power is used
    // but not where the lightning bursts.
    beam.target_x = you.grid_pos.x;
    beam.target_y = you.grid_pos.y;
    beam.name = "blast of lightning";
    beam.thrower = thrower_player;
    beam.aux_source = "Makhleb's lightning strike";
    // The radius is 1 below level 8, 2 from level 8 and 3 from level 16.
    beam.explosion_radius = static_cast<signed char>(invocations_level() / 8 + 1);
    beam.is_tracer = false;
    explode_bolt(beam);
    mpr("Your divine protection wanes.");
    you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION] = 0;
}

bool major_destruction() {
    bolt beam;
    if (!aim_ability(beam))
        return false;
    const int power = destruction_power(3 * invocations_level());
    constexpr int zaps[] = {zap_bolt_of_fire, zap_fireball, zap_bolt_of_lightning, zap_bolt_of_negative_energy,
                            zap_sticky_flame, zap_iron_bolt, zap_orb_of_electricity};
    // Draws 0 to 6 pick from the table and 7 calls the lightning, one chance in eight each. The
    // lightning takes no account of the power worked out above.
    const int pick = random2(8);
    if (pick < 7)
        zap_bolt(zaps[pick], power, beam);
    else
        lightning_strike(beam);
    practise_invocations(3 + random2(5));
    return true;
}

// Picks one of five consecutive monster types, so the numbering behind both constants matters: 225
// to 229 for the lesser servants, 230 to 234 for the greater. Practice is given whatever comes of
// the summoning.
bool servant(int first_type, int times) {
    cast_summon_creature(3 * invocations_level() + 20, first_type + random2(5), true);
    practise_invocations(times);
    return true;
}

}  // namespace

// An empty result tells the caller that the ability is not Makhleb's; false means that the player
// called off the aiming.
std::optional<bool> perform_makhleb_power(int ability) {
    switch (ability) {
    case ABIL_MAKHLEB_MINOR_DESTRUCTION: return minor_destruction();
    case ABIL_MAKHLEB_MAJOR_DESTRUCTION: return major_destruction();
    case ABIL_MAKHLEB_LESSER_SERVANT: return servant(lesser_servant_first, 2 + random2(3));
    case ABIL_MAKHLEB_GREATER_SERVANT: return servant(greater_servant_first, 6 + random2(6));
    default: return std::nullopt;
    }
}
