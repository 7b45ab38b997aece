/*
 * Turns the key maps and command macros into the text of the macro file and back. Reading goes
 * line by line through a macro_reader, which remembers the last trigger and its map until an
 * action line binds them; writing puts out each trigger directly before its action, so the saved
 * text reads back in that order.
 */
#include "ui/macro_file.h"

#include <sstream>

#include "core/string_util.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "platform/regular_file.h"
#include "save/file_writer.h"
#include "ui/macro_key_text.h"

namespace {

// The reader's state between lines: the last trigger and the map it was given for.
struct macro_reader {
    keyseq trigger;
    macromap* target = &macro_map;

    // A trigger line binds nothing by itself; the next "A:" line does, and a second "A:" line
    // rebinds the same trigger. "K2:" picks key_maps[2] and takes the keys from index 3, while
    // "K:" means the same map as "K0:".
    void read_line(std::string line) {
        strip_whitespace(line);
        if (line.starts_with("#"))
            return;
        if (line.starts_with("K:"))
            set_trigger(key_maps[keymap_default], line.substr(2));
        else if (line.size() >= 3 && line[0] == 'K' && line[2] == ':' && line[1] >= '0' && line[1] <= '3')
            set_trigger(key_maps[static_cast<std::size_t>(line[1] - '0')], line.substr(3));
        else if (line.starts_with("M:"))
            set_trigger(macro_map, line.substr(2));
        else if (line.starts_with("A:"))
            set_key_binding(*target, trigger, parse_key_text(line.substr(2)));
    }

    void set_trigger(macromap& map, const std::string& text) {
        target = &map;
        trigger = parse_key_text(text);
    }
};

void read_macro_lines(std::istream& in) {
    macro_reader reader;
    std::string line;
    while (std::getline(in, line))
        reader.read_line(line);
}

}  // namespace

std::string macro_file_path() {
    std::string dir = !current_options.macro_dir.empty() ? current_options.macro_dir
                                                         : startup_environment.data_dir;
    // An empty directory gets no slash, which leaves the relative name "macro.txt" instead of one
    // in the root directory.
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir + "macro.txt";
}

// A FIFO, device or directory at the name is taken as no file.
void load_macro_file() {
    std::string text;
    if (read_regular_file(macro_file_path(), text))
        load_macro_text(text);
}

// Bindings are added to what the maps already hold; nothing is cleared first.
void load_macro_text(const std::string& text) {
    std::istringstream in(text);
    read_macro_lines(in);
}

void write_key_bindings(std::ostream& out, const macromap& map, const std::string& prefix) {
    for (const auto& [trigger, action] : map)
        if (!action.empty())
            out << prefix << keyseq_to_text(trigger) << "\nA:" << keyseq_to_text(action) << "\n\n";
}

std::string macro_file_text() {
    std::ostringstream out;
    out << "# WARNING: This file is entirely auto-generated.\n\n# Key Mappings:\n";
    write_key_bindings(out, key_maps[keymap_default], "K:");
    // Starts at 1 because context 0 has just been written under the plain "K:" prefix.
    for (int context = 1; context < keymap_context_count; ++context)
        write_key_bindings(out, key_maps[static_cast<std::size_t>(context)], "K" + std::to_string(context) + ":");
    out << "# Command Macros:\n";
    write_key_bindings(out, macro_map, "M:");
    return out.str();
}

bool save_macro_file() { return write_file_atomically(macro_file_path(), macro_file_text()); }
