// The record every section of the character dump receives: the text being built and how to write it.
#pragma once

#include <string>

struct score_entry;

struct dump_params {
    std::string& text;
    std::string section;
    bool show_prices = false;
    bool full_id = false;
    const score_entry* entry = nullptr;
};
