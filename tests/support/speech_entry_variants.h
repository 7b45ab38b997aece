// The variants of one entry of a speech file's text, split as the game's reader and draw split
// them, and the text of the speech file the game ships.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "describe/text/text_database.h"
#include "options/line_input.h"

inline std::string shipped_speech_text() {
    std::ifstream in(std::string(quarn_source_dir) + "/dat/descript/speak.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The entry's variants with their weights; found false when the key (in lower case) has no
// entry, well_formed false when a weight closes the entry.
struct speech_entry_variants {
    bool found = false;
    bool well_formed = true;
    std::vector<text_variant> variants;
};

inline speech_entry_variants entry_variants(const std::string& text, const std::string& key) {
    speech_entry_variants entry;
    StringLineInput input(text, "speak.txt");
    read_text_entries(input, [&](const std::string& stored_key, const std::string& stored) {
        if (stored_key != key)
            return;
        entry.found = true;
        entry.variants.clear();
        entry.well_formed = split_weighted_variants(stored, entry.variants);
    });
    return entry;
}
