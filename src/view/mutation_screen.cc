// The mutation screen ('A'): the player's innate traits and mutations on a page of their own.
#include "view/mutation_screen.h"

#include "player/mutation_screen_text.h"
#include "ui/console/console.h"
#include "ui/formatted_text.h"

void show_mutations(key_reader reader) {
    console_clear();
    console_goto(1, 1);
    formatted_text page;
    mutation_screen_text(page);
    page.display();
    if (getch(reader) == 0)
        getch(reader);
}
