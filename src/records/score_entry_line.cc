// The line form of a score entry: its key=value fields, written and read back.
#include "records/score_entry.h"

#include "core/end_program.h"
#include "core/place.h"
#include "names/class_by_name.h"
#include "monsters/monster_type_name.h"
#include "options/option_value_syntax.h"
#include "player/death_type.h"
#include "names/skill_names.h"
#include "player/skill_table.h"
#include "player/skills.h"
#include "names/species.h"
#include "records/entry_names.h"
#include "records/line_time.h"

namespace {

// The version of the line format.
constexpr const char* line_format_version = "0.1";

// Narrows a looked-up number or a number from a line to the width of the entry's small fields.
// Only -128 to 127 keep their value; 200 would turn into -56.
signed char to_byte(int value) {
    return static_cast<signed char>(value);
}

}  // namespace

std::string score_entry::killer_description() const {
    if (death_kind != KILLED_BY_MONSTER && death_kind != KILLED_BY_BEAM)
        return "";
    // A stored name wins over the monster type. An entry read from a line depends on this, since
    // killer_source has no key and does not come back.
    if (!killer_text.empty())
        return killer_text;
    return monster_type_name(killer_source, MONS_NAME_A);
}

void score_entry::fill_common_fields(field_list& f) const {
    // An entry read from a line keeps the version it was read with, so writing the score file
    // again does not restamp older entries; only an entry without a version gets the current one.
    f.add("v", "%s", version.empty() ? score_version : version.c_str());
    f.add("lv", "%s", line_format_version);
    f.add("name", "%s", character_name.c_str());
    f.add("uid", "%d", user_id);
    f.add("race", "%s", species_name(species, experience_level, false, false).c_str());
    f.add("cls", "%s", class_name(character_class));
    f.add("char", "%s%s", entry_species_abbreviation(species).c_str(),
          entry_class_abbreviation(character_class).c_str());
    f.add("xl", "%d", experience_level);
    f.add("sk", "%s", skill_name(top_skill));
    f.add("sklev", "%d", top_skill_level);
    // The title is worked out from other fields and is not read back, and the same goes for "lv",
    // "char" and "place". take_line_fields rebuilds the place from "br", "lvl" and "ltyp" instead.
    f.add("title", "%s",
          skill_title(top_skill, top_skill_level, species, strength, dexterity, god).c_str());
    f.add("place", "%s", place_name(pack_place(branch, depth, level_type), false, true).c_str());
    f.add("br", "%s", branch_key(branch).c_str());
    f.add("lvl", "%d", depth);
    f.add("ltyp", "%s", level_type_key(level_type).c_str());
    f.add("hp", "%d", end_hp);
    f.add("mhp", "%d", end_max_hp);
    f.add("mmhp", "%d", end_unrotted_max_hp);
    f.add("str", "%d", strength);
    f.add("int", "%d", intelligence);
    f.add("dex", "%d", dexterity);
    if (god != -1)
        f.add("god", "%s", entry_god_name(god).c_str());
    if (wizard_flag != 0)
        f.add("wiz", "%d", wizard_flag);
    f.add("start", "%s", format_line_time(start_time).c_str());
    f.add("dur", "%d", play_seconds);
    f.add("turn", "%d", turns);
    if (rune_kinds != 0)
        f.add("urune", "%d", rune_kinds);
    if (rune_count != 0)
        f.add("nrune", "%d", rune_count);
}

void score_entry::fill_score_fields(field_list& f) const {
    f.add("sc", "%d", score);
    f.add("ktyp", "%s", death_kind_key(death_kind).c_str());
    // Writes the resolved name, not killer_text itself, so that a killer known only by its monster
    // type can still be named once the line is read back.
    f.add("killer", "%s", killer_description().c_str());
    f.add("kaux", "%s", death_detail.c_str());
    // Piety of 0 and the reset value -1 both leave no key, so a reader of the line cannot tell
    // them apart.
    if (piety >= 1)
        f.add("piety", "%d", piety);
    if (penance >= 1)
        f.add("pen", "%d", penance);
    f.add("end", "%s", format_line_time(end_time).c_str());
}

void score_entry::fill_line_fields() {
    // Starts from a new list each time; adding to the old one would repeat every key when an entry
    // is written twice or was read from a line.
    field_list& fields = line_fields.replace(std::make_unique<field_list>());
    fill_common_fields(fields);
    fill_score_fields(fields);
}

// Not const, because it rebuilds line_fields from the current values; fields changed since the
// last call or since parsing are therefore in the line.
std::string score_entry::to_line() {
    fill_line_fields();
    return line_fields->to_line();
}

bool score_entry::parse_line(const std::string& line) {
    if (!line.empty() && line[0] == ':')
        end_program(1, false, "Cannot read 4.0-style scorefiles");
    // The entry owns the parsed list before the values are taken from it, so the reference passed
    // on stays valid for the whole call.
    take_line_fields(line_fields.replace(std::make_unique<field_list>(line)));
    return true;
}

// Overwrites every data field except killer_source, which keeps what it held before;
// read_score_line resets the entry first for that reason.
void score_entry::take_line_fields(const field_list& f) {
    version = f.get_text("v");
    score = f.get_int("sc");
    character_name = f.get_text("name");
    user_id = f.get_int("uid");
    species = to_byte(species_from_score_name(f.get_text("race")));
    character_class = to_byte(class_by_name(f.get_text("cls")));
    experience_level = to_byte(f.get_int("xl"));
    top_skill = to_byte(skill_by_name(f.get_text("sk")));
    top_skill_level = to_byte(f.get_int("sklev"));
    death_kind = death_kind_from_key(f.get_text("ktyp"));
    killer_text = f.get_text("killer");
    death_detail = f.get_text("kaux");
    branch = branch_by_abbrev(f.get_text("br"), BRANCH_DUNGEON);
    depth = to_byte(f.get_int("lvl"));
    level_type = level_type_from_key(f.get_text("ltyp"));
    end_hp = f.get_int("hp");
    end_max_hp = f.get_int("mhp");
    end_unrotted_max_hp = f.get_int("mmhp");
    last_damage = f.get_int("dam");
    strength = f.get_int("str");
    intelligence = f.get_int("int");
    dexterity = f.get_int("dex");
    std::string god_text = f.get_text("god");
    god = parse_god_choice(god_text);
    piety = f.get_int("piety");
    penance = f.get_int("pen");
    wizard_flag = to_byte(f.get_int("wiz"));
    start_time = parse_line_time(f.get_text("start"));
    end_time = parse_line_time(f.get_text("end"));
    play_seconds = f.get_int("dur");
    turns = f.get_int("turn");
    rune_kinds = f.get_int("urune");
    rune_count = f.get_int("nrune");
}
