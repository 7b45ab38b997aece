// A cleared level and an empty pack for the tests of the item commands: items are put in pack
// slots directly, keys are queued for the prompts, and the activity queue, the multidrop list
// and the front's hooks start clean and are put back.
#pragma once

#include <string>

#include "game/front_hooks.h"
#include "items/drop_commands.h"
#include "items/inventory_lists.h"
#include "level_fixture.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"

class pack_fixture : public level_fixture {
protected:
    pack_fixture() {
        install_front_hooks();
        multidrop_list.clear();
        you.strength = you.max_strength = 15;
        you.intel = you.max_intel = 10;
        you.dex = you.max_dex = 12;
        // Prompts read keys from the queue; no menu opens by itself.
        current_options.auto_list = false;
    }
    ~pack_fixture() override { multidrop_list.clear(); }

    // An item of the class and kind outside the pack and the level.
    static item_record loose_item(int item_class, int kind, const item_fields& fields = {}) {
        return ::make_item(item_class, kind, fields);
    }

    // The item in pack slot with its letter, as a pickup leaves it.
    static item_record& carry(int slot, const item_record& item) { return put_in_pack(slot, item); }

    // The screen, one line per row.
    std::string screen_text() const {
        std::string text;
        for (int y = 0; y < host.rows(); ++y)
            text += host.row_text(y) + "\n";
        return text;
    }

    // Some row of the screen holds the text.
    bool on_screen(const std::string& text) const {
        for (int y = 0; y < host.rows(); ++y)
            if (host.row_text(y).find(text) != std::string::npos)
                return true;
        return false;
    }

    // Keys for the prompts to come.
    void keys(const std::string& text) { host.push_text(text); }

    // A command that may wait for more keys than were queued: what it did until then counts.
    template <typename Fn>
    static void run(Fn&& fn) {
        try {
            fn();
        } catch (const headless_input_exhausted&) {
        }
    }
};
