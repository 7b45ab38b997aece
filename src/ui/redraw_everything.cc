#include "ui/redraw_everything.h"

#include "options/option_values.h"
#include "records/notes.h"
#include "ui/message.h"
#include "view/view_drawing.h"

void redraw_everything() {
    draw_status_panel();
    // TODO: set every status redraw flag of the player and OR 0x7FFF03 into its
    // redraw flag word, once the player record holds them.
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
