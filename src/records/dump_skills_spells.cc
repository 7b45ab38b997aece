/*
 * Writes the skill list and the spell table, taking levels and letters from the player's state.
 * Both sections use tensed to choose past or present by whether a score entry is set. dump_spells
 * walks the letter slots and passes each one that holds a spell to spell_line, which pads a single
 * string to fixed columns. Those columns have to agree with the heading that dump_spells prints
 * above them.
 */
#include <array>

#include "core/text_helpers.h"
#include "magic/spell_letters.h"
#include "magic/spell_list.h"
#include "magic/spell_power.h"
#include "magic/spell_table.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "records/dump_items.h"
#include "world/player.h"

namespace {

// spell_by_letter's result is compared with this to skip letters that hold no spell.
constexpr int no_spell = 250;
// The width covers the letter and " - " as well, so 20 characters remain for the title.
constexpr std::size_t title_width = 24;

// The order the dump lists a spell's schools in.
constexpr std::array<unsigned, 13> dumped_school_order = {
    SCHOOL_HOLY,       SCHOOL_POISON,      SCHOOL_FIRE,          SCHOOL_ICE,       SCHOOL_EARTH,
    SCHOOL_AIR,        SCHOOL_CONJURATION, SCHOOL_ENCHANTMENT,   SCHOOL_DIVINATION, SCHOOL_TRANSLOCATION,
    SCHOOL_SUMMONING,  SCHOOL_TRANSMIGRATION, SCHOOL_NECROMANCY,
};

const char* tensed(const dump_params& params, const char* past, const char* present) {
    return params.entry ? past : present;
}

// Spaces up to the width; a longer line stays as it is.
void pad_to(std::string& line, std::size_t width) {
    if (line.size() < width)
        line.append(width - line.size(), ' ');
}

const char* skill_marker(int skill) {
    // The maximum is tested first, so a skill at that level shows "*" whether or not it is being
    // practised.
    if (you.skills[skill] == MAX_SKILL_LEVEL)
        return " * ";
    return you.practise_skill[skill] ? " + " : " - ";
}

std::string spell_line(int letter, int spell) {
    const char* title = spell_title(spell);
    std::string line = std::string(1, static_cast<char>(letter)) + " - " + (title ? title : "");
    if (line.size() > title_width)
        line.resize(title_width);
    // After the cut at 24 this leaves at least two blanks before the schools. Columns 26, 41 and
    // 56 are where Type, Power and Success start in the heading, so change them together.
    pad_to(line, 26);
    // Tracks whether a school has been written yet, so that the slash comes between schools and
    // not before the first.
    bool first = true;
    for (unsigned school : dumped_school_order) {
        if (!spell_has_school(spell, school))
            continue;
        line += spell_school_piece(static_cast<int>(school), !first);
        first = false;
    }
    // A list of schools longer than 15 characters is not cut; it pushes the power bar to the
    // right.
    pad_to(line, 41);
    line += spell_power_bar(spell);
    pad_to(line, 56);
    line += failure_rate_word(spell_failure_chance(spell));
    pad_to(line, 68);
    line += std::to_string(spell_level(spell)) + "\n";
    return line;
}

}  // namespace

std::string spell_school_piece(int school_bit, bool with_slash) {
    return std::string(with_slash ? "/" : "") + spell_school_short_name(static_cast<unsigned>(school_bit));
}

void dump_skills(dump_params& params) {
    std::string& text = params.text;
    text += std::string(tensed(params, " You had ", " You have ")) + std::to_string(you.exp_available) +
            " experience left.\n\n   Skills:\n";
    for (int skill = 0; skill < NUM_SKILLS; ++skill) {
        // Skills at level 0 are left out, even when they are being practised.
        if (you.skills[skill] == 0)
            continue;
        text += std::string(skill_marker(skill)) + "Level " + std::to_string(you.skills[skill]) + " " +
                skill_name(skill) + "\n";
    }
    text += "\n\n";
}

void dump_spells(dump_params& params) {
    std::string& text = params.text;
    const int left = player_spell_levels_left();
    if (left == 1)
        text += std::string("You ") + tensed(params, "had", "have") + " one spell level left.";
    else if (left == 0)
        text += std::string("You ") + tensed(params, "couldn't", "cannot") + " memorise any spells.";
    else
        text += std::string(tensed(params, "You had ", "You have ")) + std::to_string(left) + " spell levels left.";
    text += "\n";
    // The line on spell levels left is already written here, so a character without spells gets
    // that line and this one, but no table.
    if (you.spell_no == 0) {
        text += std::string("You ") + tensed(params, "didn't", "don't") + " know any spells.\n\n";
        return;
    }
    text += std::string("You ") + tensed(params, "knew", "know") + " the following spells:\n\n";
    text += " Your Spells              Type           Power          Success   Level\n";
    for (int index = 0; index < ENDOFPACK; ++index) {
        const int letter = index_to_letter(index);
        const int spell = spell_by_letter(letter);
        if (spell != no_spell)
            text += spell_line(letter, spell);
    }
    text += "\n\n";
}
