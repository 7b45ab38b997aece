#include "view/full_redraw.h"

#include "options/option_values.h"
#include "player/player_helpers.h"
#include "records/notes.h"
#include "ui/message.h"
#include "view/view_drawing.h"

namespace {

// The bits of the redraw flag word that a full redraw sets.
constexpr int all_status_redraw_bits = 0x7FFF03;

}  // namespace

void full_redraw() {
    draw_status_panel();
    set_all_status_redraws();
    set_redraw_flags(all_status_redraw_bits);
    update_status_panel();
    if (current_options.delay_message_clear)
        mesclr(true);

    const bool noting = notes_active();
    set_notes_active(false);
    announce_new_level();
    draw_turn_counter();
    set_notes_active(noting);

    draw_view_window(true, false);
}
