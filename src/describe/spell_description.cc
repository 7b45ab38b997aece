/*
 * Joins a spell's title to the description stored under it in the text database and shows the
 * result full screen until a key is read.
 */
#include "describe/spell_description.h"

#include "describe/description_printer.h"
#include "describe/text/text_database_files.h"
#include "magic/spell_table.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"

std::string spell_description_text(int spell) {
    const char* title = spell_title(spell);
    // A null title is replaced first, since building a std::string from a null pointer is
    // undefined.
    return spell_description_text(std::string(title ? title : ""));
}

std::string spell_description_text(const std::string& title) {
    const std::string text = lookup_description_text(title);
    return title + "$$" +
           (text.empty() ? "This spell has no description. Casting it may therefore be unwise. "
                           "Please file a bug report."
                         : text);
}

void describe_spell(int spell) {
    const std::string text = spell_description_text(spell);
    console_clear();
    console_goto(1, 1);
    print_description(text);
    read_key_skip_prefix();
}
