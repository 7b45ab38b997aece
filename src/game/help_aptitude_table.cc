/*
 * Builds the aptitude table as plain text. The columns are cut into runs of twelve, and table_text
 * writes each run as a heading line, one row for each species and a key that spells out the
 * headings. Each run picks its species by the same tests, so the rows agree from one table to the
 * next. The experience factor travels as an ordinary column and is told apart by its skill number
 * where a value or a key line is made.
 */
#include "game/help_aptitude_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "names/skill_names.h"
#include "player/skill_table.h"
#include "names/species.h"

namespace {

// A column of the table; skill -1 is the experience factor.
struct aptitude_column {
    int skill;
    const char* heading;
};

// The size is written out, so a new column needs it raised. A size larger than the list would
// leave entries with a null heading, which the printing cannot take.
constexpr std::array<aptitude_column, 35> aptitude_columns = {{
    {-1, "Exp"},
    {SKILL_FIGHTING, "Fgt"},      {SKILL_SHORT_BLADES, "SBl"},  {SKILL_LONG_BLADES, "LBl"},
    {SKILL_AXES, "Axe"},          {SKILL_MACES_FLAILS, "M&F"},  {SKILL_POLEARMS, "Pol"},
    {SKILL_STAVES, "Stf"},        {SKILL_SLINGS, "Slg"},        {SKILL_BOWS, "Bow"},
    {SKILL_CROSSBOWS, "Xbw"},     {SKILL_DARTS, "Drt"},         {SKILL_THROWING, "Thr"},
    {SKILL_ARMOUR, "Arm"},        {SKILL_DODGING, "Dge"},       {SKILL_STEALTH, "Stl"},
    {SKILL_STABBING, "Stb"},      {SKILL_SHIELDS, "Shd"},       {SKILL_TRAPS_DOORS, "T&D"},
    {SKILL_UNARMED_COMBAT, "UC"}, {SKILL_SPELLCASTING, "Spc"},  {SKILL_CONJURATIONS, "Cnj"},
    {SKILL_ENCHANTMENTS, "Enc"},  {SKILL_SUMMONINGS, "Sum"},    {SKILL_NECROMANCY, "Nec"},
    {SKILL_TRANSLOCATIONS, "Tlc"}, {SKILL_TRANSMIGRATION, "Tmg"}, {SKILL_DIVINATIONS, "Div"},
    {SKILL_FIRE_MAGIC, "Fir"},    {SKILL_ICE_MAGIC, "Ice"},     {SKILL_AIR_MAGIC, "Air"},
    {SKILL_EARTH_MAGIC, "Ear"},   {SKILL_POISON_MAGIC, "Poi"},  {SKILL_INVOCATIONS, "Inv"},
    {SKILL_EVOCATIONS, "Evo"},
}};

// A row is 18 characters of name and 12 cells of 5, which makes 78; a thirteenth column would need
// 83 and no longer fit 80.
constexpr std::size_t columns_per_table = 12;
constexpr int name_width = 18;
// Draconian colours show from this experience level on.
constexpr int named_colour_level = 27;

std::string row_name(int species) { return species_name(species, named_colour_level); }

// Five characters, right-aligned like the headings in table_text, so that numbers stand under
// their names.
std::string cell(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%5d", value);
    return buffer;
}

std::string column_value(const aptitude_column& column, int species) {
    // The factor is held in tenths of the percentage shown: 10 becomes 100, the average.
    if (column.skill == -1)
        return cell(species_experience_factor(species) * 10);
    return cell(species_skill_aptitude(column.skill, species));
}

// Writes the columns from first up to, but not including, last.
std::string table_text(std::size_t first, std::size_t last) {
    char buffer[64];
    std::string text;
    std::snprintf(buffer, sizeof buffer, "%-*s", name_width, "Species");
    text += buffer;
    for (std::size_t c = first; c < last; ++c) {
        std::snprintf(buffer, sizeof buffer, "%5s", aptitude_columns[c].heading);
        text += buffer;
    }
    text += "\n";
    // The names of the rows already written, fresh for each table; a species whose name is in it
    // gets no second row.
    std::vector<std::string> names;
    for (int species = 1; species < NUM_SPECIES; ++species) {
        // The spare draconian numbers share one name; the first row stands for them all.
        // Vampires are never offered at character creation.
        const std::string name = row_name(species);
        if (!species_is_selectable(species) || species == SPECIES_VAMPIRE ||
            std::find(names.begin(), names.end(), name) != names.end())
            continue;
        names.push_back(name);
        // The width pads a short name but does not cut a long one, so a name over 18 characters
        // would push its row's cells to the right.
        std::snprintf(buffer, sizeof buffer, "%-*s", name_width, name.c_str());
        text += buffer;
        for (std::size_t c = first; c < last; ++c)
            text += column_value(aptitude_columns[c], species);
        text += "\n";
    }
    text += "\n";
    // The key follows the rows and covers just this table's columns, so each table can be read by
    // itself.
    for (std::size_t c = first; c < last; ++c) {
        const aptitude_column& column = aptitude_columns[c];
        const std::string name = column.skill == -1 ? "experience needed" : skill_name(column.skill);
        std::snprintf(buffer, sizeof buffer, "  %-4s %s\n", column.heading, name.c_str());
        text += buffer;
    }
    return text;
}

}  // namespace

std::string aptitude_table_text() {
    std::string text =
        "Table of aptitudes\n"
        "\n"
        "Each number says how much practice a species needs to learn a skill, as a\n"
        "percentage of the usual amount: 100 is average, lower numbers learn faster and\n"
        "higher numbers learn slower. The column Exp does the same for experience\n"
        "levels: it is the percentage of the usual experience a species needs to gain\n"
        "a level.\n";
    for (std::size_t first = 0; first < aptitude_columns.size(); first += columns_per_table) {
        // The last table is shorter: 35 columns are cut at 0, 12, 24 and 35, which leaves it
        // eleven.
        const std::size_t last = std::min(first + columns_per_table, aptitude_columns.size());
        text += "\n";
        text += table_text(first, last);
    }
    return text;
}
