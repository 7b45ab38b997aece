// The screen of old messages: a page of the history ring with paging keys.
#include <string>

#include "ui/formatted_text.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/message.h"
#include "ui/message_state.h"

namespace {

constexpr int ring = message_history_size;

bool is_page_up_key(int key) {
    return key == 'k' || key == '8' || key == '-' || key == '<';
}

bool is_page_down_key(int key) {
    return key == 'j' || key == '2' || key == '+' || key == '>';
}

// An index before the ring's start comes back into it: +1,000 on a wrapped ring, else 0.
int into_ring(int index, bool wrapped) {
    if (index < 0)
        return wrapped ? index + ring : 0;
    return index;
}

// Prints up to page entries from index top onwards, oldest first. A muted entry uses up one of the
// page's places but prints nothing.
void draw_page(const message_history& history, int top, int page) {
    const int next = history.next_index();
    const bool wrapped = history.wrapped();
    console_clear();
    console_goto(1, 1);
    int index = top;
    for (int shown = 0; shown < page; ++shown) {
        // The oldest entry ends the page when it comes round again; an unwrapped
        // ring has nothing at next or after it.
        if (wrapped ? shown > 0 && index == next : index >= next)
            break;
        const message_record& entry = history.at(index);
        // The colour is worked out anew from channel and param, so today's channel settings apply
        // and the per-message colour rules do not.
        const int colour = channel_colour(entry.channel, entry.param);
        if (colour != MSGCOL_MUTED) {
            console_set_colour(colour);
            if (entry.channel == MSGCH_TUTORIAL)
                formatted_text::from_markup(entry.text).display();
            else
                console_write_string(entry.text);
            console_write_string("\n");
            console_set_colour(7);
        }
        index = (index + 1) % ring;
    }
}

void draw_footer(const message_history& history, int top, int page) {
    const int next = history.next_index();
    const int total = history.total();
    int first;
    // Turns a ring index into a 1-based age, with the oldest entry, at next, as 1. With next 200,
    // top 950 gives 751, and top 100 gives 100 - 200 + 1 + 1000 = 901.
    if (history.wrapped())
        first = top - next + 1 + (top < next ? ring : 0);
    else
        first = total == 0 ? 0 : top + 1;
    int last = first + page - 1;
    if (last > total)
        last = total;
    console_write_string(std::string(79, '-'));
    console_write_string("\n");
    console_printf("<< Lines %d-%d of %d (Up: k<-8, Down: j>+2) >>", first, last, total);
}

}  // namespace

void show_old_messages() {
    const message_history& history = messages.history;
    // A console of fewer than three rows still shows one entry at a time.
    const int page = console_rows() > 2 ? console_rows() - 2 : 1;
    const int next = history.next_index();
    const bool wrapped = history.wrapped();
    const int total = history.total();
    // Starts on the newest page: with next 50 and a page of 22 the top is 28; on a wrapped ring
    // with next 5 it is -17, which becomes 983.
    int top = into_ring(next - page, wrapped);

    cursor_guard hidden(false);
    for (;;) {
        draw_page(history, top, page);
        draw_footer(history, top, page);

        const int key = read_key_skip_prefix();
        if (total > page) {
            if (is_page_up_key(key)) {
                // When top lies below next, the oldest entry is counted as next - 1000 so that it
                // compares as earlier. With next 200, top 10 and a page of 22, moved is -12, above
                // the limit of -800, and becomes 988.
                const int oldest = wrapped && next > top ? next - ring : (wrapped ? next : 0);
                int moved = top - page;
                if (moved < oldest)
                    moved = oldest;
                top = into_ring(moved, wrapped);
            } else if (is_page_down_key(key)) {
                // Newest is likewise raised by 1000 when it lies below top, and the page stops
                // with it as the last entry. With next 200, top 980 and a page of 22, newest is
                // 1199, moved is 1002 and the new top is 2.
                int newest = wrapped ? (next + ring - 1) % ring : next - 1;
                if (newest < top)
                    newest += ring;
                int moved = top + page;
                if (moved > newest - page + 1)
                    moved = newest - page + 1;
                top = moved % ring;
            } else {
                break;
            }
        } else if (!is_page_up_key(key) && !is_page_down_key(key)) {
            break;
        }
    }
}
