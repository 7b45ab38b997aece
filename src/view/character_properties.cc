/*
 * Fills one record with the character's resistances, abilities, defences and play time. The
 * caller's choice about unidentified items is handed on to the queries that take it, while the
 * species, levitation, defence and hit point figures are read without it. The record is a snapshot
 * and does not follow later changes of the player, so it has to be gathered again before each
 * display.
 */
#include "view/character_properties.h"

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "player/hit_points.h"
#include "player/play_clock.h"
#include "world/player.h"
#include "player/player_armour_class.h"
#include "player/player_equipment.h"
#include "player/player_evasion.h"
#include "player/player_shield.h"
#include "player/player_resistances.h"
#include "names/species.h"
#include "names/god_names.h"
#include "magic/spell_list.h"

namespace {

constexpr int piety_for_third_power = 75;

int flag(bool b) { return b ? 1 : 0; }

}  // namespace

int species_saprovore_level(int species) {
    switch (species) {
    case SPECIES_HILL_ORC: case SPECIES_OGRE: return 1;
    case SPECIES_KOBOLD: case SPECIES_TROLL: return 2;
    case SPECIES_GHOUL: return 3;
    default: return 0;
    }
}

character_properties current_character_properties(bool unid) {
    character_properties p;
    p.fire = player_fire_resistance(unid);
    p.cold = player_cold_resistance(unid);
    p.life = player_negative_energy_resistance(unid);
    p.poison = player_poison_resistance(unid);
    p.electricity = player_electricity_resistance(unid);
    p.sustain = player_sustain_abilities(unid);
    p.resist_mutation = flag(amulet_effect_active(AMU_RESIST_MUTATION, unid));
    p.resist_slowing = flag(amulet_effect_active(AMU_RESIST_SLOWING, unid));
    p.clarity = flag(amulet_effect_active(AMU_CLARITY, unid));
    p.see_invisible = player_see_invisible(unid);
    // Vehumet's protection counts as warding only while a prayer is running, with no penance
    // towards him and piety of at least 75. It shares one flag with the amulet, so having both
    // still gives 1, not 2.
    const bool vehumet_wards = you.religion == GOD_VEHUMET && you.duration[DURATION_PRAYER] != 0 &&
                               you.penance[GOD_VEHUMET] == 0 && you.piety >= piety_for_third_power;
    p.warding = flag(amulet_effect_active(AMU_WARDING, unid) || vehumet_wards);
    p.conservation = flag(amulet_effect_active(AMU_CONSERVATION, unid));
    p.resist_corrosion = flag(amulet_effect_active(AMU_RESIST_CORROSION, unid));
    p.gourmand = amulet_effect_active(AMU_THE_GOURMAND, unid);
    p.saprovore = species_saprovore_level(you.species);
    // The property is summed over the artefacts, and a sum other than zero forbids teleporting.
    p.prevent_teleport = sum_artefact_property(ARTP_PREVENT_TELEPORTATION, unid) != 0;
    p.random_teleport = player_teleportation_level(unid) > 0;
    p.teleport_control = flag(player_teleport_control(unid));
    // Airborne by whatever means counts here, and the unidentified choice plays no part.
    p.levitation = flag(you.is_airborne());
    p.controlled_flight = flag(amulet_effect_active(AMU_CONTROLLED_FLIGHT, unid));
    p.shield_class = player_shield_class();
    p.spell_levels_left = player_spell_levels_left();
    p.armour_class = player_armour_class();
    p.evasion = player_evasion();
    p.rotted_hit_points = rotted_hit_points();
    p.seconds_played = seconds_played();
    return p;
}
