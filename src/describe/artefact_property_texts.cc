/*
 * Holds the wording of artefact properties and picks lines by value. Two tables are handed out as
 * spans for the caller to walk, so their row order is the order of the lines in a description. The
 * remaining functions choose a line by level and return null when there is nothing to say. Tables
 * and literals live as long as the program, so callers may keep the spans and pointers.
 */
#include "describe/artefact_property_texts.h"

#include <array>

#include "items/artefact.h"

namespace {

// Each opening stops at the bracket, and the caller adds the number and the closing. The array
// size is written out, so a row removed without lowering it leaves a zeroed row with a null
// opening.
constexpr std::array<artefact_value_line, 7> value_lines = {{
    {ARTP_AC, "$It affects your AC ("},
    {ARTP_EVASION, "$It affects your evasion ("},
    {ARTP_STRENGTH, "$It affects your strength ("},
    {ARTP_INTELLIGENCE, "$It affects your intelligence ("},
    {ARTP_DEXTERITY, "$It affects your dexterity ("},
    {ARTP_ACCURACY, "$It affects your accuracy ("},
    {ARTP_DAMAGE, "$It affects your damage-dealing abilities ("},
}};

// Each text is written as it stands for any non-zero value, so a stronger level of such a property
// reads the same as a weak one.
constexpr std::array<artefact_flag_line, 12> flag_lines = {{
    {ARTP_EYESIGHT, "$It enhances your eyesight. "},
    {ARTP_INVISIBLE, "$It lets you turn invisible. "},
    {ARTP_LEVITATE, "$It lets you levitate. "},
    {ARTP_BLINK, "$It lets you blink. "},
    {ARTP_CAN_TELEPORT, "$It lets you teleport. "},
    {ARTP_BERSERK, "$It lets you go berserk. "},
    {ARTP_MAPPING, "$It lets you sense your surroundings. "},
    {ARTP_NOISES, "$It makes noises. "},
    {ARTP_PREVENT_SPELLCASTING, "$It prevents spellcasting. "},
    {ARTP_CAUSE_TELEPORTATION, "$It causes teleportation. "},
    {ARTP_PREVENT_TELEPORTATION, "$It prevents most forms of teleportation. "},
    {ARTP_ANGRY, "$It makes you angry. "},
}};

// Levels -3 and below to 3 and above; the middle row (0) writes nothing.
constexpr std::array<const char*, 7> fire_lines = {
    "$It makes you extremely vulnerable to fire. ",
    "$It makes you very vulnerable to fire. ",
    "$It makes you vulnerable to fire. ",
    nullptr,
    "$It protects you from fire. ",
    "$It greatly protects you from fire. ",
    "$It renders you almost immune to fire. ",
};
// Keeps the same level order as fire_lines, since resistance_line works out one row number for
// both tables.
constexpr std::array<const char*, 7> cold_lines = {
    "$It makes you extremely vulnerable to cold. ",
    "$It makes you very vulnerable to cold. ",
    "$It makes you vulnerable to cold. ",
    nullptr,
    "$It protects you from cold. ",
    "$It greatly protects you from cold. ",
    "$It renders you almost immune to cold. ",
};

}  // namespace

std::span<const artefact_value_line> artefact_value_lines() { return value_lines; }
std::span<const artefact_flag_line> artefact_flag_lines() { return flag_lines; }

const char* resistance_line(int property, int value) {
    // Clamping to -3..3 keeps the row within the tables' seven entries: -5 becomes -3 and gives
    // row 0, 0 gives the null row 3, and 2 gives row 5.
    const int row = (value < -3 ? -3 : value > 3 ? 3 : value) + 3;
    if (property == ARTP_FIRE)
        return fire_lines[row];
    if (property == ARTP_COLD)
        return cold_lines[row];
    return nullptr;
}

// Unlike fire and cold, a negative level has no line of its own; levels of 3 and above share the
// last one.
const char* negative_energy_line(int value) {
    if (value <= 0)
        return nullptr;
    if (value == 1)
        return "$It partially protects you from negative energy. ";
    if (value == 2)
        return "$It protects you from negative energy. ";
    return "$It renders you almost immune to negative energy. ";
}

// The bounds of 20 belong to the milder lines: -20 is "less stealthy" and -21 "much less", 20 is
// "more stealthy" and 21 "much more".
const char* stealth_line(int value) {
    if (value < -20)
        return "$It makes you much less stealthy. ";
    if (value < 0)
        return "$It makes you less stealthy. ";
    if (value == 0)
        return nullptr;
    if (value <= 20)
        return "$It makes you more stealthy. ";
    return "$It makes you much more stealthy. ";
}

// Levels 1 and 2 share the milder line; the stronger one starts at 3.
const char* metabolism_line(int value) {
    if (value >= 3)
        return "$It greatly speeds your metabolism. ";
    return value != 0 ? "$It speeds your metabolism. " : nullptr;
}

// The stronger line starts at 4 here, one level later than for metabolism.
const char* mutagenic_line(int value) {
    if (value >= 4)
        return "$It glows with mutagenic radiation.";
    return value != 0 ? "$It emits mutagenic radiation." : nullptr;
}
