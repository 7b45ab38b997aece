/*
 * Writes the sections about the character's state and history, reading mostly the global player
 * record and appending to the shared text. A non-null score entry means the game is over, and it
 * switches the wording to the past tense. dump_misc chains six of the sections in a fixed order,
 * though they can also be called singly. Some sections add nothing when there is nothing to tell,
 * while others still add their closing blank lines. The overview and screenshot come through hooks
 * that may be unset.
 */
#include "records/dump_sections.h"

#include <cstdio>
#include <string>

#include "core/game_state.h"
#include "core/place.h"
#include "core/string_util.h"
#include "names/god_names.h"
#include "names/species.h"
#include "options/option_values.h"
#include "player/mutation_screen_text.h"
#include "player/player_burden.h"
#include "player/player_checks.h"
#include "player/transformation_type.h"
#include "records/kill_listing.h"
#include "records/notes.h"
#include "records/score_entry.h"
#include "religion/god_queries.h"
#include "travel/dungeon_overview.h"
#include "ui/formatted_text.h"
#include "ui/message.h"
#include "world/place_stats.h"
#include "world/player.h"

namespace {

bool past(const dump_params& params) { return params.entry != nullptr; }
const char* were(const dump_params& params) { return past(params) ? "were" : "are"; }

// "You were " or "You are ".
std::string you_were(const dump_params& params) { return std::string("You ") + were(params) + " "; }

// One line of visits to a special level type, or nothing when it was never visited.
void append_special_visits(dump_params& params, int level_type, const char* format, const char* plural_tail) {
    // The format must take the "have " text and then the count, in that order, and must end with
    // the counted noun, because the plural "s" is added directly after it. Two visits to type 1
    // give "You have visited 2 Labyrinths." in a running game.
    const place_stats& stats = you.special_place_stats(level_type);
    if (stats.arrivals == 0)
        return;
    params.text += format_to_string(format, past(params) ? "" : "have ", stats.arrivals);
    if (stats.arrivals >= 2)
        params.text += "s";
    params.text += plural_tail;
}

}  // namespace

const char* hunger_state_word() {
    // The tests run upwards, so each one needs only its upper bound. The first two bounds are
    // inclusive and the last two are not: 2600 is hungry, 2601 not hungry, 6999 still not hungry
    // and 7000 full.
    const int n = you.nutrition;
    if (n <= 1000)
        return "starving";
    if (n <= 2600)
        return "hungry";
    if (n < 7000)
        return "not hungry";
    if (n < 11000)
        return "full";
    return "completely stuffed";
}

void dump_header(dump_params& params) {
    params.text += " Dungeon Quarn Emberwell Hex version 0.3-3 (hexquarn) character file.\n\n";
}

void dump_stats(dump_params& params) {
    // The overview is drawn by the front; without it (a bare records run) the lines are left out.
    if (game_state.character_overview_text_hook) {
        // -1 tells the hook that there is no final score, which keeps a running game apart from
        // one that ended with 0 points.
        const long points = params.entry ? static_cast<long>(params.entry->score) : -1;
        params.text += game_state.character_overview_text_hook(params.full_id, points);
    }
    params.text += "\n\n";
}

void dump_location(dump_params& params) {
    // All three values together mark the escape. Depth -1 on another level type or branch still
    // goes through the place name. The escape line reads the same in both tenses.
    if (you.depth == -1 && you.level_type == 0 && you.branch == 0)
        params.text += "You escaped";
    else
        params.text += you_were(params) + current_prep_place_name();
    params.text += ".\n";
}

void dump_religion(dump_params& params) {
    if (you.religion == 0)
        return;
    params.text += std::string(past(params) ? "You worshipped " : "You worship ") + god_name(you.religion) + ".\n";
    // Penance takes the place of the piety line, so the two never appear together.
    if (player_under_penance())
        params.text += god_name(you.religion) + " " + (past(params) ? "was" : "is") + " demanding penance.\n";
    else
        params.text += piety_description() + "\n";
}

void dump_burden(dump_params& params) {
    // Any other burden state adds no line.
    if (you.burden_state == BS_BURDENED)
        params.text += std::string("You ") + were(params) + " encumbered.\n";
    else if (you.burden_state == BS_OVERLOADED)
        params.text += std::string("You ") + were(params) + " overloaded with stuff.\n";
}

void dump_hunger(dump_params& params) { params.text += you_were(params) + hunger_state_word() + ".\n\n"; }

void dump_transform(dump_params& params) {
    const int form = you.attribute[ATTR_TRANSFORMATION];
    if (form == TRAN_NONE)
        return;
    const std::string v = were(params);
    switch (form) {
    case TRAN_SPIDER: params.text += "You " + v + " in spider-form."; break;
    case TRAN_BLADE_HANDS: params.text += "Your hands " + v + " blades."; break;
    case TRAN_STATUE: params.text += "You " + v + " a stone statue."; break;
    case TRAN_ICE_BEAST: params.text += "You " + v + " a creature of crystalline ice."; break;
    case TRAN_DRAGON: params.text += "You " + v + " a fearsome dragon!"; break;
    case TRAN_LICH: params.text += "You " + v + " in lich-form."; break;
    case TRAN_SERPENT_OF_HELL: params.text += "You " + v + " a huge, demonic serpent!"; break;
    case TRAN_AIR: params.text += "You " + v + " a cloud of diffuse gas."; break;
    case TRAN_BAT:
        params.text += "You " + v + " in " + (you.species == SPECIES_VAMPIRE ? "vampire " : "") + "bat-form.";
        break;
    // A form without a sentence here still gets the two newlines below, unlike no form at all,
    // which returned earlier.
    default: break;
    }
    params.text += "\n\n";
}

void dump_visits(dump_params& params) {
    const char* have = past(params) ? "" : "have ";
    const char* saw = past(params) ? "saw" : "seen";
    const std::vector<place_stats> branches = you.place_stats_list(true, true);
    // The level count is the sum over the branches in the list; Pandemonium and the other special
    // types are reported separately below.
    place_stats sum;
    for (const place_stats& branch : branches)
        sum += branch;
    const int branch_count = static_cast<int>(branches.size());
    // The sentence is put together in pieces so that the plural ending can follow the number: 3
    // gives "3 branches of the dungeon", 1 gives "1 branch of the dungeon".
    params.text += format_to_string("You %svisited %d branch", have, branch_count);
    if (branch_count >= 2)
        params.text += "es";
    params.text += format_to_string(" of the dungeon, and %s %d of its levels.\n", saw, sum.new_levels);

    // Written out here instead of through append_special_visits, because its line goes on with a
    // level count after the plural.
    const place_stats& pandemonium = you.special_place_stats(3);
    if (pandemonium.arrivals != 0) {
        params.text += format_to_string("You %svisited Pandemonium %d time", have, pandemonium.arrivals);
        if (pandemonium.arrivals >= 2)
            params.text += "s";
        params.text += format_to_string(", and %s %d of its levels.\n", saw, pandemonium.new_levels);
    }
    append_special_visits(params, 2, "You %svisited the Abyss %d time", ".\n");
    append_special_visits(params, 1, "You %svisited %d Labyrinth", ".\n");
    append_special_visits(params, 4, "You %svisited %d portal chamber", " (including bazaars).\n");
    params.text += "\n";
}

// Naming "misc" together with one of these sections in the options prints that section twice. The
// order matters for the spacing too: the first three end without a blank line and dump_hunger
// supplies it.
void dump_misc(dump_params& params) {
    dump_location(params);
    dump_religion(params);
    dump_burden(params);
    dump_hunger(params);
    dump_transform(params);
    dump_visits(params);
}

void dump_notes(dump_params& params) {
    // Notes must both exist and be switched on; otherwise even the heading is left out.
    if (note_list.empty() || !current_options.use_notes)
        return;
    params.text += "\nNotes\nTurn   | Place   | Note\n";
    params.text += std::string(62, '-') + "\n";
    for (const note_record& note : note_list)
        params.text += note_description(note, true, true, true) + "\n";
    params.text += "\n";
}

void dump_mutations(dump_params& params) {
    bool any = false;
    // Looks for any mutation above zero first, so that a character without one gets no section
    // rather than an empty screen.
    for (int i = 0; i < NUM_MUTATIONS; ++i)
        any = any || you.mutation[i] > 0;
    if (!any)
        return;
    formatted_text screen;
    mutation_screen_text(screen);
    params.text += "\n" + screen.plain_text() + "\n\n";
}

void dump_messages(dump_params& params) {
    // A count below 1 leaves out the heading as well as the messages.
    if (current_options.dump_message_count < 1)
        return;
    params.text += "Message History\n\n";
    params.text += message_history_text(current_options.dump_message_count);
}

void dump_screenshot(dump_params& params) {
    if (game_state.view_screenshot_hook)
        params.text += game_state.view_screenshot_hook();
    params.text += "\n\n";
}

// you.kills is dereferenced without a test, so it must be set before this section runs.
void dump_kills(dump_params& params) { params.text += kills_print_all(*you.kills); }

void dump_overview(dump_params& params) {
    // The markup is parsed and then reduced to plain text, so that colour tags do not end up in
    // the file. Trimming before the two newlines keeps the gap to the next section the same.
    std::string overview = formatted_text::from_markup(dungeon_overview_text(), true).plain_text();
    params.text += strip_whitespace(overview) + "\n\n";
}

void dump_hiscore(dump_params& params) {
    // A game still in progress has no entry, so naming this section then adds nothing.
    if (!params.entry)
        return;
    std::string text = long_entry_text(*params.entry, true);
    params.text += strip_whitespace(text) + "\n\n";
}
