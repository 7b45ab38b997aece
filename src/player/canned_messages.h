// Messages that many parts of the game print with the same words, and the impossible-state message.
#pragma once

enum canned_message_type : int {
    MSG_SOMETHING_APPEARS = 0,
    MSG_NOTHING_HAPPENS = 1,
    MSG_YOU_RESIST = 2,
    MSG_TOO_BERSERK = 3,
    MSG_PRESENT_FORM = 4,
    MSG_NOTHING_CARRIED = 5,
    MSG_CANNOT_DO_YET = 6,
    MSG_OK = 7,
    MSG_UNTHINKING_ACT = 8,
    MSG_SPELL_FIZZLES = 9,
    MSG_HUH = 10,
    MSG_EMPTY_HANDED = 11,
};

// Prints the text of the id on the plain channel; any other id prints nothing.
void print_canned_message(int id);

// An impossible state inside the game: two lines of apology, and the game goes on.
void bug_message();
