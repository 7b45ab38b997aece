/*
 * Keeps four global maps of notable features the player has come across and turns them into
 * colour-tagged text for a scrolling screen. seen_notable_feature adds or replaces entries,
 * forget_overview_entry removes them, and the section builders just read the maps. Each builder
 * returns its own piece of text, which dungeon_overview_text joins in a fixed order. The builders
 * that go through cells compare an entry with the one before it, so cells of one level are grouped
 * as far as the map's key order keeps them together. All four maps are emptied together by
 * reset_dungeon_overview, which is also registered as a global reset.
 */
#include "travel/dungeon_overview.h"

#include "core/branch.h"
#include "core/global_resets.h"
#include "core/string_util.h"
#include "core/game_state.h"
#include "items/shop_lookup.h"
#include "leveldesign/dungeon_events.h"
#include "world/shop_record.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "names/god_names.h"
#include "ui/console/console.h"
#include "ui/formatted_scroller.h"
#include "ui/redraw_everything.h"
#include "ui/tagged_wrap.h"

// Keyed by branch alone, so a later sighting of an entrance on another level replaces the earlier
// level.
std::map<int, level_id> overview_branch_stairs;
std::map<level_pos, int> overview_shops;
std::map<level_pos, int> overview_altars;
std::map<level_pos, int> overview_portals;

namespace {

constexpr int enter_hell = 71;
constexpr int enter_shop = 80;
constexpr int enter_labyrinth = 81;
constexpr int enter_abyss = 96;
constexpr int enter_pandemonium = 99;
constexpr int floor_feature = 67;
constexpr int num_portal_kinds = 5;
constexpr int last_god = 14;

struct portal_kind {
    int feature;
    const char* label;
};

// Kind 0 is never stored.
constexpr portal_kind portal_kinds[num_portal_kinds] = {
    {floor_feature, "<lightred>Buggy:</lightred>"},
    {enter_labyrinth, "<cyan>Labyrinth:</cyan>"},
    {enter_hell, "<red>Hell:</red>"},
    {enter_abyss, "<magenta>Abyss:</magenta>"},
    {enter_pandemonium, "<blue>Pan:</blue>"},
};

// A kind outside 1 to 4 falls back to entry 0, so a bad stored value never indexes past the table.
const portal_kind& kind_of(int kind) {
    return portal_kinds[kind >= 1 && kind < num_portal_kinds ? kind : 0];
}

// The search starts at kind 1, so 0 is free to mean "no portal", which seen_notable_feature relies
// on.
int portal_kind_of(int feature) {
    for (int kind = 1; kind < num_portal_kinds; ++kind)
        if (portal_kinds[kind].feature == feature)
            return kind;
    return 0;
}

// Some glyphs carry colour tags: the string is longer than the one column it takes on screen, so
// its size must not be used for layout.
std::string shop_glyph(int type) {
    static constexpr const char* glyphs[12] = {
        "(", "[", "<yellow>(</yellow>", "<yellow>[</yellow>", "<yellow>*</yellow>", "=",
        "/", "+", "%", "!", "?", "*",
    };
    return type >= 0 && type < 12 ? glyphs[type] : "x";
}

std::string short_description(const level_id& id) { return id.describe(false, true); }

// False only when no game has started and the scores are being updated; then the key hints are
// left out and the closing line is in the past tense.
bool hints_on() { return game_state.game_started || !game_state.updating_scores; }

std::string heading(const char* title, const char* hint) {
    std::string text = std::string("\n<green>") + title + "</green>";
    if (hint && hints_on())
        text += hint;
    return text + "\n";
}

std::string branches_section() {
    std::string text;
    int count = 0;
    // Going through the branch table instead of the map lists the entrances in table order,
    // whatever their ids.
    for (int i = 0; i < NUM_BRANCHES; ++i) {
        const auto found = overview_branch_stairs.find(branches[i].id);
        if (found == overview_branch_stairs.end())
            continue;
        if (count == 0)
            text += heading("Branches:", " (use <white>Ctrl-G</white> to reach them)");
        // A null abbreviation must not reach the %s below.
        const char* abbreviation = branches[i].abbreviation ? branches[i].abbreviation : "";
        // With short texts an entry is 32 characters: 17 of tags, 6 and 7 of padded text and 2 for
        // the colon and space. The cap of 99 therefore cuts only very long ones.
        text += format_to_string("<yellow>%-6s</yellow>: %-7s", abbreviation,
                                 short_description(found->second).c_str())
                    .substr(0, 99);
        // Four entries to a row. With five, the fourth ends the first row and the fifth is
        // followed by spaces, so the check after the loop adds the last line break; with four it
        // adds nothing.
        text += ++count % 4 == 0 ? "\n" : "   ";
    }
    if (count % 4 != 0)
        text += "\n";
    return text;
}

// One line for a god, or an empty string when no altar is his. The first altar brings the name,
// and a further altar on the same level adds just a star: two on level A and one on B give "Name:
// A*, B".
std::string god_altars(int god, const std::map<level_pos, int>& altars) {
    std::string text;
    // Points at a key inside the map, which stays in place because the map is not changed during
    // the loop.
    const level_id* previous = nullptr;
    for (const auto& [where, altar_god] : altars) {
        if (altar_god != god)
            continue;
        if (!previous)
            text += god_name(god, false) + ": " + short_description(where.id);
        else if (*previous == where.id)
            text += "*";
        else
            text += ", " + short_description(where.id);
        previous = &where.id;
    }
    return text.empty() ? text : text + "\n";
}

std::string altars_section() {
    // Temple altars are dropped before the emptiness test, so knowing only those gives no heading
    // at all.
    std::map<level_pos, int> altars;
    for (const auto& entry : overview_altars)
        if (entry.first.id.branch != BRANCH_TEMPLE)
            altars.insert(entry);
    if (altars.empty())
        return {};
    std::string text = heading("Altars:", " (use <white>Ctrl-F \"altar\"</white> to reach them)");
    // The player's own god comes first and is skipped in the loop below. A religion outside 1 to
    // 14 matches nothing there, so the gods are then listed in plain number order.
    const int own = you.religion;
    if (own >= 1 && own <= last_god)
        text += god_altars(own, altars);
    for (int god = 1; god <= last_god; ++god)
        if (god != own)
            text += god_altars(god, altars);
    return text;
}

std::string shops_section() {
    std::string text;
    if (!overview_shops.empty())
        text += heading("Shops:", " (use <white>Ctrl-F \"shop\"</white> to reach them)");
    // Compared before a level's group is added, not after. With 80 columns the limit is 63: a
    // group still starts on the row at column 63 and goes to a new row from 64. The shops of one
    // level are never split here.
    const int width = console_columns() - 17;
    int col = 0;
    const level_id* previous = nullptr;
    for (const auto& [where, type] : overview_shops) {
        if (!previous || !(*previous == where.id)) {
            if (col > width) {
                text += "\n";
                col = 0;
            } else if (col != 0) {
                text += "  ";
                col += 1;
            }
            const std::string description = short_description(where.id);
            text += "<brown>" + description + "</brown>: ";
            // Counts the visible text and the colon and space after it, but not the colour tags.
            col += static_cast<int>(description.size()) + 2;
        }
        text += shop_glyph(type);
        col += 1;
        previous = &where.id;
    }
    // The line break is added even without shops, so this text is never empty and callers must
    // test the map itself.
    return text + "\n";
}

std::string portals_section() {
    if (overview_portals.empty())
        return {};
    std::string text = "\n<green>Portals:</green>\n";
    // One pass over the whole map for each kind. The label is written at the first match, so a
    // kind without portals leaves its line empty and is left out.
    for (int kind = 0; kind < num_portal_kinds; ++kind) {
        std::string line;
        const level_id* previous = nullptr;
        for (const auto& [where, portal] : overview_portals) {
            if (portal != kind)
                continue;
            if (!previous)
                line += kind_of(kind).label;
            if (previous && *previous == where.id)
                line += "*";
            else
                line += " " + short_description(where.id);
            previous = &where.id;
        }
        if (!line.empty())
            text += line + "\n";
    }
    return text;
}

// Does nothing once something was removed, so a chain of calls takes an entry from one map at
// most.
template <typename Map>
void erase_if_there(Map& map, const level_pos& where, bool& removed) {
    if (!removed)
        removed = map.erase(where) > 0;
}

}  // namespace

void reset_dungeon_overview() {
    overview_branch_stairs.clear();
    overview_shops.clear();
    overview_altars.clear();
    overview_portals.clear();
}

static const global_reset_registration reset_dungeon_overview_registration(
    270, reset_dungeon_overview,
    {"overview_branch_stairs", "overview_shops", "overview_altars", "overview_portals"});

int branch_of_stairs(int feature) {
    // A feature outside these ranges is refused before the table is searched, even if some branch
    // names it as its entry stairs.
    if (!((feature >= 110 && feature <= 126) || (feature >= 92 && feature <= 95)))
        return -1;
    for (const branch_info& b : branches)
        if (b.entry_stairs == feature)
            return b.id;
    return -1;
}

void seen_notable_feature(int feature, int x, int y) {
    // Fired before the level type is tested, so listeners hear of the feature on levels where the
    // overview records nothing.
    dungeon_events.fire_position_event(DET_PLAYER_IN_LOS, coord_def(x, y));
    const level_id here = current_level_id();
    if (here.level_type != LEVEL_DUNGEON)
        return;
    const level_pos key(here, coord_def(x, y));
    if (const int god = feature_altar_god(feature)) {
        // Assignment by key means that seeing the same cell again overwrites its entry instead of
        // adding another.
        overview_altars[key] = god;
    } else if (const int branch = branch_of_stairs(feature); branch >= 0) {
        overview_branch_stairs[branch] = here;
    } else if (feature == enter_shop) {
        // A shop feature without a shop record is left out, as there is no type to store.
        if (const shop_record* shop = shop_at(x, y))
            overview_shops[key] = shop->type;
    } else if (const int kind = portal_kind_of(feature)) {
        overview_portals[key] = kind;
    }
}

bool forget_overview_entry(const level_pos& where) {
    bool removed = false;
    erase_if_there(overview_portals, where, removed);
    erase_if_there(overview_altars, where, removed);
    erase_if_there(overview_shops, where, removed);
    if (removed || !inside_array_margin(where.pos.x, where.pos.y, 0))
        return removed;
    // Branch entrances are not keyed by cell, so the branch has to be found from the terrain still
    // standing there. The grid is that of the current level, so the position must belong to it.
    const int branch = branch_of_stairs(current_level.feature_grid(where.pos));
    return branch >= 0 && overview_branch_stairs.erase(branch) > 0;
}

bool portal_feature_known(int feature) {
    for (const auto& entry : overview_portals)
        if (kind_of(entry.second).feature == feature)
            return true;
    return false;
}

std::string dungeon_overview_text() {
    std::string text = "                    <white>Overview of the Dungeon</white>\n";
    const std::string branches_text = branches_section();
    const std::string altars_text = altars_section();
    const std::string portals_text = portals_section();
    text += branches_text + altars_text + shops_section() + portals_text;
    // Shops are tested through their map because their section always holds at least a line break.
    if (branches_text.empty() && altars_text.empty() && overview_shops.empty() && portals_text.empty())
        text += hints_on() ? "You haven't discovered anything interesting yet."
                           : "You didn't discover anything interesting.";
    return text;
}

void show_dungeon_overview() {
    std::string text = dungeon_overview_text();
    const int columns = console_columns();
    // The text is wrapped in place before the scroller is given it; on 80 columns the two limits
    // are 75 and 79.
    wrap_tagged_text_between(text, columns - 5, columns - 1);
    formatted_scroller screen(0x08 | 0x1000, text);
    screen.show();
    redraw_everything();
}
