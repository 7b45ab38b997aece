// The numbers and properties of the character that both character screens show, gathered
// once so the screens' layouts can be built and tested from a record.
#pragma once

// Resistance levels as the marks take them: -3..3 for fire, cold and life protection, 0/1
// (a count for sustain abilities) for the rest.
struct character_properties {
    int fire = 0, cold = 0, life = 0, poison = 0, electricity = 0;
    int sustain = 0, resist_mutation = 0, resist_slowing = 0, clarity = 0;
    int see_invisible = 0, warding = 0, conservation = 0, resist_corrosion = 0;
    bool gourmand = false;
    int saprovore = 0;  // 0-3 by species
    bool prevent_teleport = false;  // an artefact forbids teleporting
    bool random_teleport = false;
    int teleport_control = 0, levitation = 0, controlled_flight = 0;
    int armour_class = 0, evasion = 0, shield_class = 0;
    int spell_levels_left = 0;
    int rotted_hit_points = 0;
    long seconds_played = -1;  // -1: play time not tracked
};

// The player's properties now; count_unidentified counts the unknown properties of worn
// items.
character_properties current_character_properties(bool count_unidentified);

// The saprovore level of the species: 1 Hill Orc and Ogre, 2 Kobold and Troll, 3 Ghoul.
int species_saprovore_level(int species);
