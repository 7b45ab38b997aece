/*
 * Reads one key at a time until it comes out as a capital Y or N. Each key first passes the
 * default substitution and then fold_answer, and that order matters: a lower-case default is
 * turned into a capital only because it is compared after being put in. Refused keys bring a
 * reminder and another round.
 */
#include "ui/yes_no_prompt.h"

#include <cctype>

#include "core/interrupt_request.h"
#include "names/activity_kinds.h"
#include "options/option_values.h"
#include "ui/console/console.h"
#include "ui/keymap.h"
#include "ui/message.h"

namespace {

constexpr int key_escape = 27;
constexpr int key_enter = 13;
constexpr int key_line_feed = 10;

constexpr const char* yes_or_no_only = "[Y]es or [N]o only, please.";

bool gives_default(int key) {
    return key == ' ' || key == key_escape || key == key_enter || key == key_line_feed;
}

int upper_case(int key) {
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

// The easy_confirm rule: all prompts (2), safe prompts (1), or only the default answer.
int fold_answer(int key, bool safe, int default_answer) {
    const int easy = current_options.easy_confirm;
    if (easy == 2 || key == default_answer || (easy == 1 && safe))
        return upper_case(key);
    return key;
}

}  // namespace

bool ask_yes_no(const char* prompt, bool safe, int default_answer, bool clear_after,
                bool interrupt_activities, bool no_prompt) {
    if (interrupt_activities)
        interrupt_activity(AI_FORCE_INTERRUPT);
    for (;;) {
        if (!no_prompt)
            mpr(prompt, MSGCH_PROMPT);
        // No one is there to answer: the default, as Escape gives it, else No.
        if (console_hung_up())
            return std::toupper(default_answer) == 'Y';
        int key = get_key_with_macros(keymap_confirm);
        if (default_answer != 0 && gives_default(key))
            key = default_answer;
        key = fold_answer(key, safe, default_answer);
        if (clear_after)
            mesclr();
        if (key == 'N')
            return false;
        if (key == 'Y')
            return true;
        if (!no_prompt)
            mpr(yes_or_no_only);
    }
}

int ask_yes_no_quit(const char* prompt, bool safe, int default_answer, bool clear_after) {
    interrupt_activity(AI_FORCE_INTERRUPT);
    for (;;) {
        mpr(prompt, MSGCH_PROMPT);
        int key = get_key_with_macros(keymap_confirm);
        // Tested ahead of the default and the folding, so Escape quits even when a default is set,
        // and 'q' counts in either case whatever easy_confirm says.
        if (key == key_escape || key == 'q' || key == 'Q')
            return -1;
        if (default_answer != 0 && (key == ' ' || key == key_enter || key == key_line_feed))
            key = default_answer;
        key = fold_answer(key, safe, default_answer);
        if (clear_after)
            mesclr();
        if (key == 'N')
            return 0;
        if (key == 'Y')
            return 1;
        mpr(yes_or_no_only);
    }
}
