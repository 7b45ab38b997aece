// The status command's report ('@'): every condition, speed, fighting, magic resistance, stealth.
#include "view/character_status_lines.h"

#include "names/species.h"
#include "player/magic_contamination.h"
#include "player/player_water.h"
#include "player/transformation_type.h"
#include "ui/message.h"
#include "view/status_words.h"
#include "world/player.h"

namespace {

struct duration_line {
    int duration;
    const char* text;
};

// The report follows the order of this table. The regeneration line is printed between this table
// and the next, which is why the durations are split in two.
constexpr duration_line protections[] = {
    {DURATION_BREATH_WEAPON, "You are short of breath."},
    {DURATION_REPEL_UNDEAD, "You have a holy aura protecting you from undead."},
    {DURATION_LIQUID_FLAMES, "You are covered in liquid flames."},
    {DURATION_ICY_ARMOUR, "You are protected by an icy shield."},
    {DURATION_REPEL_MISSILES, "You are protected from missiles."},
    {DURATION_DEFLECT_MISSILES, "You deflect missiles."},
    {DURATION_PRAYER, "You are praying."},
};

constexpr duration_line conditions[] = {
    {DURATION_SWIFTNESS, "You can move swiftly."},
    {DURATION_INSULATION, "You are insulated."},
    {DURATION_STONE_MAIL, "You are covered in scales of stone."},
    {DURATION_CONTROLLED_FLIGHT, "You can control your flight."},
    {DURATION_TELEPORT, "You are about to teleport."},
    {DURATION_TELEPORT_CONTROL, "You can control teleportation."},
    {DURATION_DEATH_CHANNEL, "You are channeling the dead."},
    {DURATION_FOREWARNED, "You are forewarned."},
    {DURATION_SILENCE, "You radiate silence."},
    {DURATION_STONESKIN, "Your skin is tough as stone."},
    {DURATION_SEE_INVISIBLE, "You can see invisible."},
    {DURATION_INVISIBLE, "You are invisible."},
    {DURATION_CONFUSED, "You are confused."},
    {DURATION_PARALYSED, "You are paralysed."},
    {DURATION_EXHAUSTED, "You are exhausted."},
};

// Walks the rows from first up to, but not including, last, and adds the text of each duration
// that runs. Rows are independent, so several lines can result, or none.
void add_durations(std::vector<std::string>& lines, const player& p, const duration_line* first, const duration_line* last) {
    for (const duration_line* row = first; row != last; ++row)
        if (runs(p, row->duration))
            lines.emplace_back(row->text);
}

// Being undead is tested first, so an undead character is not told about death's door.
std::string life_line(const player& p) {
    if (p.undead_state != 0)
        return "You are undead.";
    return runs(p, DURATION_DEATHS_DOOR) ? "You are standing in death's doorway." : "You are alive.";
}

// Returns null when the current form has no line, and the caller must test for that before adding
// it. A new form needs a case here to be reported.
const char* form_line(const player& p) {
    switch (p.attribute[ATTR_TRANSFORMATION]) {
    case TRAN_SPIDER: return "You are in spider-form.";
    case TRAN_BLADE_HANDS: return "You have blades for hands.";
    case TRAN_STATUE: return "You are a statue.";
    case TRAN_ICE_BEAST: return "You are an ice creature.";
    case TRAN_DRAGON: return "You are in dragon-form.";
    case TRAN_LICH: return "You are in lich-form.";
    case TRAN_SERPENT_OF_HELL: return "You are a huge demonic serpent.";
    case TRAN_AIR: return "You are a cloud of diffuse gas.";
    case TRAN_BAT: return p.species == SPECIES_VAMPIRE ? "You are in vampire bat-form." : "You are in bat-form.";
    default: return nullptr;
    }
}

void add_speed_effects(std::vector<std::string>& lines, const player& p) {
    const bool slow = runs(p, DURATION_SLOW), haste = runs(p, DURATION_HASTE);
    if (slow && haste)
        lines.emplace_back("You are under both slowing and hasting effects.");
    else if (slow)
        lines.emplace_back("Your actions are slowed.");
    else if (haste)
        lines.emplace_back("Your actions are hasted.");
}

// Unlike the speed effects, these states do not exclude one another, and each adds its own line.
void add_body_states(std::vector<std::string>& lines, const player& p, const status_report_facts& f) {
    if (runs(p, DURATION_MIGHT)) lines.emplace_back("You are mighty.");
    if (runs(p, DURATION_BERSERK)) lines.emplace_back("You are possessed by a berserker rage.");
    if (f.summary.airborne) lines.emplace_back("You are hovering above the floor.");
    if (p.attribute[ATTR_HELD]) lines.emplace_back("You are held in a net.");
    if (runs(p, DURATION_POISONED))
        lines.push_back(std::string("You are ") + poison_adverb(p.duration[DURATION_POISONED]) + " poisoned.");
    // No space stands before "diseased", so disease_adverb has to supply its own trailing space.
    // The poison line above adds the space itself.
    if (p.disease > 0)
        lines.push_back(std::string("You are ") + disease_adverb(p.disease) + "diseased.");
}

// A ghoul gets a line even with no rot at all; others need a rotting value other than 0. The steps
// begin above 4, 8 and 15: 5 is "badly", 9 is "away quickly", 16 is "before your eyes!". From 1 to
// 4 a ghoul rots "faster than usual" and others get the plain sentence.
void add_rot(std::vector<std::string>& lines, const player& p) {
    const bool ghoul = p.species == SPECIES_GHOUL;
    if (p.rotting == 0 && !ghoul)
        return;
    const int r = p.rotting;
    const char* how = r > 15 ? " before your eyes!" : r > 8 ? " away quickly." : r > 4 ? " badly."
                    : (ghoul && r > 0) ? " faster than usual." : ".";
    lines.push_back(std::string("Your flesh is rotting") + how);
}

// Lower numbers are faster, with 10 as the average. The tests run upwards, so their order matters.
const char* speed_word(int s) {
    if (s <= 7) return "very quick";
    if (s <= 9) return "quick";
    if (s == 10) return "average";
    if (s <= 12) return "slow";
    return "very slow";
}

std::string speed_line(const player& p, const status_report_facts& f) {
    // The product is divided by 10 in whole numbers: a delay of 7 and a movement time of 9 give 63
    // / 10 = 6, "very quick". Slowing doubles the result after that rounding, so 7 becomes 14,
    // "very slow".
    int s = f.summary.action_delay * f.summary.movement_time / 10;
    if (runs(p, DURATION_SLOW))
        s *= 2;
    const bool swift = runs(p, DURATION_SWIFTNESS);
    // Swimming is tested before wading, and both before flight, so an airborne character counted
    // as in water is not described as flying.
    const char* kind = f.swimming ? "swimming" : f.in_water ? "wading"
                     : f.summary.airborne ? (f.controlled_flight ? "flying" : "levitating") : "movement";
    const char* prefix = f.in_water && !f.swimming ? "uncertain and " : swift ? "aided by the wind" : "";
    // On dry land with swiftness, a speed of 9 reads "aided by the wind and quick" and a speed of
    // 10 "aided by the wind, but still average".
    const char* joint = swift && !f.in_water ? (s <= 9 ? " and " : ", but still ") : "";
    return std::string("Your ") + kind + " speed is " + prefix + joint + speed_word(s) + ".";
}

std::string touch_line(int level) {
    const char* how = level <= 20 ? "a soft" : level <= 40 ? "bright" : "an extremely bright";
    return std::string("Your hands are glowing ") + how + " red.";
}

// The words carry their own trailing space, so the middle range of 6 to 15 can be empty and still
// read "a bond with your blade".
std::string bond_line(int level) {
    const char* how = level <= 5 ? "weak " : level <= 15 ? "" : "strong ";
    return std::string("You have a ") + how + "bond with your blade.";
}

status_report_facts current_report_facts() {
    status_report_facts f;
    f.summary = current_status_summary_facts();
    f.in_water = player_in_water();
    f.swimming = you.is_swimming();
    f.controlled_flight = runs(you, DURATION_CONTROLLED_FLIGHT);
    return f;
}

}  // namespace

// The first line is added unconditionally, so the result is never empty. The order of the calls is
// the order of the report.
std::vector<std::string> status_lines_before_contamination(const player& p, const status_report_facts& f) {
    std::vector<std::string> lines{life_line(p)};
    if (const char* form = form_line(p))
        lines.emplace_back(form);
    // Only the burden states 2 and 5 have a line; other values add nothing.
    if (p.burden_state == 2)
        lines.emplace_back("You are burdened.");
    else if (p.burden_state == 5)
        lines.emplace_back("You are overloaded with stuff.");
    add_durations(lines, p, std::begin(protections), std::end(protections));
    if (regenerating(p))
        lines.emplace_back(p.disease > 0 ? "You are recuperating from your illness." : "You are regenerating.");
    add_durations(lines, p, std::begin(conditions), std::end(conditions));
    add_speed_effects(lines, p);
    add_body_states(lines, p, f);
    add_rot(lines, p);
    // Disease stops healing, and so does a hunger state below 4 for a vampire. A diseased
    // character who is regenerating gets this line as well as the one about recuperating.
    if (p.disease > 0 || (p.species == SPECIES_VAMPIRE && p.hunger_state < 4))
        lines.emplace_back("You do not heal.");
    return lines;
}

// The touch and bond lines depend on their durations; the four lines after them are added every
// time.
std::vector<std::string> status_lines_after_contamination(const player& p, const status_report_facts& f) {
    std::vector<std::string> lines;
    if (runs(p, DURATION_CONFUSING_TOUCH))
        lines.push_back(touch_line(p.duration[DURATION_CONFUSING_TOUCH]));
    if (runs(p, DURATION_BLADE_BOND))
        lines.push_back(bond_line(p.duration[DURATION_BLADE_BOND]));
    lines.push_back(speed_line(p, f));
    lines.push_back(std::string(fighting_phrase(f.summary.twice_to_hit)) + " given your current equipment.");
    lines.push_back(std::string("You are ") + magic_resistance_adverb(f.summary.magic_resistance) + " resistant to magic.");
    lines.push_back(std::string("You feel ") + stealth_adverb(f.summary.stealth) + "stealthy.");
    return lines;
}

// The report is built in two halves because contaminate_player prints its own message between
// them. The facts are gathered once, before that call, and serve both halves, while the player
// record is read again for the second half.
void display_character_status() {
    const status_report_facts facts = current_report_facts();
    for (const std::string& line : status_lines_before_contamination(you, facts))
        mpr(line);
    contaminate_player(0, true);
    for (const std::string& line : status_lines_after_contamination(you, facts))
        mpr(line);
}
