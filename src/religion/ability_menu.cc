/*
 * Lets the player pick one talent out of a list, by its letter or from a menu. prompt_for_talent
 * reads the keys and opens show_ability_menu on request, which builds each line from the ability's
 * name, its costs and the talent's failure value. Menu entries carry the addresses of elements in
 * the caller's vector, and the choice comes back as an index or pointer into that same vector. The
 * vector must therefore stay alive and keep its size until the caller is done with the result.
 */
#include "religion/ability_menu.h"

#include <cstdio>

#include "describe/tutorial.h"
#include "describe/tutorial_paragraphs.h"
#include "magic/spell_power.h"
#include "player/canned_messages.h"
#include "names/species.h"
#include "religion/ability_table.h"
#include "religion/talents.h"
#include "ui/key_reading.h"
#include "ui/menu.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "world/player.h"

namespace {

constexpr int escape_key = 27;

bool is_letter(int key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

void append_part(std::string& text, const std::string& part) {
    if (!text.empty())
        text += ", ";
    text += part;
}

// The unit brings its own leading space: 1, true and " MP" give "1 Permanent MP".
std::string points_part(int cost, bool permanent, const char* unit) {
    return std::to_string(cost) + (permanent ? " Permanent" : "") + unit;
}

struct flag_word {
    unsigned flag;
    const char* word;
};
// The row order is the order of the words in the cost text. ABFLAG_CONFUSION_OK has no row and so
// is not shown; the two permanent flags are worded by points_part instead.
constexpr flag_word flag_words[] = {
    {ABFLAG_BREATH, "Breath"}, {ABFLAG_DELAY, "Delay"},     {ABFLAG_PAIN, "Pain"},
    {ABFLAG_EXHAUSTION, "Exhaustion"}, {ABFLAG_INSTANT, "Instant"},
};

void add_entries(Menu& menu, const std::vector<talent>& list, bool invocations) {
    for (const talent& entry : list) {
        if (entry.is_invocation != invocations)
            continue;
        auto* item = new MenuEntry(ability_menu_line(entry), MEL_ITEM, 1, entry.hotkey);
        // The loop variable is a reference, so this is the address of the list's own element,
        // which show_ability_menu needs to work out the index.
        item->data = const_cast<talent*>(&entry);
        menu.add_entry(item);
    }
}

bool any_invocation(const std::vector<talent>& list) {
    for (const talent& entry : list)
        if (entry.is_invocation)
            return true;
    return false;
}

}  // namespace

std::string ability_cost_text(int ability) {
    const ability_def& def = get_ability_def(ability);
    std::string text;
    if (def.mp_cost != 0)
        append_part(text, points_part(def.mp_cost, (def.flags & ABFLAG_PERMANENT_MP) != 0, " MP"));
    if (def.hp_cost != 0)
        append_part(text, points_part(def.hp_cost, (def.flags & ABFLAG_PERMANENT_HP) != 0, " HP"));
    if (def.food_cost != 0 && you.species != SPECIES_MUMMY)
        append_part(text, "Food");
    if (piety_cost_is_set(def.piety))
        append_part(text, "Piety");
    for (const flag_word& row : flag_words)
        if ((def.flags & row.flag) != 0)
            append_part(text, row.word);
    return text.empty() ? "None" : text;
}

std::string ability_menu_line(const talent& entry) {
    // The widths are minimums: a longer name or cost text pushes the next column right, and
    // snprintf cuts the whole line at 127 characters.
    char line[128];
    std::snprintf(line, sizeof line, "%-32s%-24s%-10s", ability_name(entry.which),
                  ability_cost_text(entry.which).c_str(), failure_rate_word(entry.fail));
    return line;
}

int show_ability_menu(const std::vector<talent>& list) {
    Menu menu(MENU_SINGLE_SELECT | MENU_LEAVE_ON_SELECT);
    menu.set_highlighter(nullptr);
    menu.set_title(new MenuEntry("  Ability                           Cost                    Success", MEL_TITLE));
    add_entries(menu, list, false);
    if (any_invocation(list)) {
        menu.add_entry(new MenuEntry("    Invocations - ", MEL_SUBTITLE));
        add_entries(menu, list, true);
    }
    if (tutorial_active()) {
        menu.set_flags(MENU_SINGLE_SELECT | MENU_LEAVE_ON_SELECT | MENU_ALWAYS_MORE, true);
        menu.set_more(formatted_text::from_markup(tutorial_ability_menu_text()));
    }
    const std::vector<MenuEntry*> chosen = menu.show();
    redraw_everything();
    if (chosen.empty() || chosen[0]->data == nullptr)
        return -1;
    // Both pointers lie in the same array, so the difference is the position: the third talent
    // gives 2, whichever group of the menu showed it.
    return static_cast<int>(static_cast<const talent*>(chosen[0]->data) - list.data());
}

const talent* prompt_for_talent(const std::vector<talent>& list, const char* prompt, const char* unknown_letter,
                                bool cancelled_menu_asks_again) {
    // Two cases go round again: a key that is neither a command nor a letter, and a cancelled menu
    // when the caller asked for that. A letter of no talent ends the prompt.
    for (;;) {
        mpr(prompt, MSGCH_PROMPT);
        const int key = read_key_skip_prefix();
        if (key == '?' || key == '*') {
            const int index = show_ability_menu(list);
            if (index >= 0 && index < static_cast<int>(list.size()))
                return &list[index];
            if (cancelled_menu_asks_again)
                continue;
            print_canned_message(MSG_OK);
            return nullptr;
        }
        if (key == escape_key || key == ' ' || key == '\r' || key == '\n') {
            print_canned_message(MSG_OK);
            return nullptr;
        }
        if (!is_letter(key))
            continue;
        if (const talent* chosen = talent_with_hotkey(list, key))
            return chosen;
        mpr(unknown_letter);
        return nullptr;
    }
}
