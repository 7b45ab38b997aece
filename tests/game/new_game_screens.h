// A headless console with the character-creation screens' globals put back, for typing keys.
#pragma once

#include <functional>
#include <string>

#include "game/new_game_choices.h"
#include "platform/console_host.h"
#include "names/species.h"
#include "../support/global_reset.h"
#include "../support/headless_console.h"

// Every species the screens offer (the red draconian for all colours) with every class it
// may take, the pair named in a trace.
inline void for_each_allowed_pair(const std::function<void(int species, int cls)>& fn) {
    for (int species = SPECIES_HUMAN; species <= SPECIES_MERFOLK; ++species) {
        if (!is_species_selectable(species, true))
            continue;
        for (int cls = 0; cls < NUM_CLASSES; ++cls) {
            if (!species_class_allowed(species, cls))
                continue;
            SCOPED_TRACE(testing::Message() << species_name(species, 1) << " " << class_name(cls));
            fn(species, cls);
        }
    }
}

class new_game_screens : public clean_globals {
protected:
    void SetUp() override { clean_globals::SetUp(); }

    // Every row of the screen, one line each.
    std::string screen() const {
        std::string text;
        for (int y = 0; y < console.host.rows(); ++y)
            text += console.host.row_text(y) + "\n";
        return text;
    }
    bool shows(const std::string& text) const { return screen().find(text) != std::string::npos; }

    void type(const std::string& keys) { console.host.push_text(keys); }
    void enter() { console.host.push_char('\r'); }
    void backspace() { console.host.push_key(vk_back, 8); }
    void tab() { console.host.push_key(vk_tab, 9); }
    void down() { console.host.push_key(vk_down); }

    headless_console console;
};
