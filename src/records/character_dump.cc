/*
 * Builds the dump's text section by section, then writes three files that share one base path. The
 * option list of section names drives it: write_character_dump puts a name into the shared params,
 * run_dump_section looks it up in the table, and the chosen function appends to the same string,
 * so sections come out in list order and a repeated name is printed again. The finished text goes
 * to write_dump_files, which has the stash list and the map written first. The map is drawn from
 * map memory while the display symbols are swapped for plain ones.
 */
#include "records/character_dump.h"

#include <algorithm>

#include "core/hex_geometry.h"
#include "core/file_name_text.h"
#include "lua/lua_state_manager.h"
#include "names/feature_display.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "records/dump_items.h"
#include "records/dump_places.h"
#include "records/dump_sections.h"
#include "save/file_writer.h"
#include "travel/stash_list.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/map_memory.h"

namespace {

void dump_empty_line(dump_params& params) { params.text += "\n"; }
void dump_separator(dump_params& params) { params.text += std::string(79, '-') + "\n"; }

struct dump_section {
    const char* name;  // null for the last row, which takes every other name
    void (*write)(dump_params&);
};

// Names are compared whole and with their case, from the top. The null row must stay last, because
// it is what ends the search. An empty name in the options gives a blank line, and "-" gives a
// rule of 79 dashes.
constexpr dump_section dump_section_table[] = {
    {"header", dump_header},
    {"stats", dump_stats},
    {"location", dump_location},
    {"religion", dump_religion},
    {"burden", dump_burden},
    {"hunger", dump_hunger},
    {"transform", dump_transform},
    {"visits", dump_visits},
    {"misc", dump_misc},
    {"turns_by_place", dump_turns_by_place},
    {"notes", dump_notes},
    {"inventory", dump_inventory},
    {"skills", dump_skills},
    {"spells", dump_spells},
    {"mutations", dump_mutations},
    {"messages", dump_messages},
    {"screenshot", dump_screenshot},
    {"kills_by_place", dump_kills_by_place},
    {"kills", dump_kills},
    {"overview", dump_overview},
    {"hiscore", dump_hiscore},
    {"", dump_empty_line},
    {"-", dump_separator},
    {nullptr, dump_lua_section},
};

// The map is drawn in the plain characters whatever the display uses; the player's
// symbols come back when it is done.
class plain_symbols {
public:
    // The symbols are saved before the load replaces them. The feature table is rebuilt after the
    // symbols change, here and again in the destructor, so the two stay in step.
    plain_symbols() : saved(current_symbols) {
        load_charset_symbols(0);
        build_feature_display_table();
    }
    ~plain_symbols() {
        current_symbols = saved;
        build_feature_display_table();
    }
    // A copy would put the symbols back a second time when it was destroyed.
    plain_symbols(const plain_symbols&) = delete;
    plain_symbols& operator=(const plain_symbols&) = delete;

private:
    FixedArray1D<unsigned, NUM_SYMBOLS> saved;
};

}  // namespace

bool write_character_dump(const std::string& base, bool show_prices, bool full_id, const score_entry* entry) {
    std::string text;
    text.reserve(8000);
    dump_params params{text, "", show_prices, full_id, entry};
    for (const std::string& name : current_options.dump_order) {
        params.section = name;
        run_dump_section(params);
    }
    return write_dump_files(base, params);
}

void run_dump_section(dump_params& params) {
    const dump_section* row = std::begin(dump_section_table);
    while (row->name && params.section != row->name)
        ++row;
    row->write(params);
}

void dump_lua_section(dump_params& params) {
    // The options file and its scripts are the player's own: a section word names the
    // function, and the guarded interpreter runs it as any other of the player's hooks.
    std::string result;
    // Cleared first, so that a message left by an earlier call is not printed as this section's
    // error. A failed call that leaves no message adds nothing.
    user_lua.error.clear();
    if (user_lua.call_lua_function(params.section.c_str(), ">s", &result)) {
        params.text += result;
        return;
    }
    if (!user_lua.error.empty())
        params.text += "Lua dump error: " + user_lua.error + "\n";
}

std::string dump_directory() {
    std::string dir = current_options.morgue_dir;
    if (dir.empty())
        dir = startup_environment.data_dir;
    // "morgue" becomes "morgue/", while an empty directory stays empty, so that the files get
    // relative names rather than landing in the root.
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

bool write_dump_files(const std::string& base, dump_params& params) {
    // The name is the character's: cleaned of separators and control characters, so
    // every file stays inside the dump directory.
    const std::string name = strip_unsafe_filename_chars(base);
    if (name.empty())
        return false;
    const std::string path_base = dump_directory() + name;
    // A failed list or map does not stop the text file from being written; it only turns the
    // result false at the end.
    const bool list_written = stash_dump_all(path_base + ".lst", params.full_id);
    const bool map_written = dump_map_file(path_base + ".map");
    const std::string text_path = path_base + ".txt";
    if (!write_file_atomically(text_path, params.text)) {
        mpr("Error opening file '" + text_path + "'");
        return false;
    }
    return list_written && map_written;
}

std::string dump_map_text() {
    const plain_symbols plain;
    // The bounds start inside out, so a level with no known cell leaves low above high, both loops
    // below are skipped and the text is empty.
    int low_x = hex_array_size - 1, low_y = hex_array_size - 1, high_x = 0, high_y = 0;
    for (int y = 0; y < hex_array_size; ++y) {
        for (int x = 0; x < hex_array_size; ++x) {
            if (!map_memory_known(x, y))
                continue;
            low_x = std::min(low_x, x);
            low_y = std::min(low_y, y);
            high_x = std::max(high_x, x);
            high_y = std::max(high_y, y);
        }
    }
    std::string text;
    for (int y = low_y; y <= high_y; ++y) {
        // A cell takes two columns, its glyph and a blank, so one extra blank shifts the even rows
        // by half a cell.
        if (y % 2 == 0)
            text += ' ';
        for (int x = low_x; x <= high_x; ++x) {
            const unsigned glyph = remembered_glyph(x, y);
            text += glyph == 0 ? ' ' : static_cast<char>(glyph);
            text += ' ';
        }
        text += "\n";
    }
    return text;
}

bool dump_map_file(const std::string& path) { return write_file_atomically(path, dump_map_text()); }
