// The texts of the tutorial's 48 hints, built from the few facts about the player and the
// thing a hint is about that they depend on.
#pragma once

#include <string>

// What a hint's text reads besides its number. Glyphs are the map characters as text,
// before any markup escape.
struct tutorial_hint_facts {
    int kind = 0;
    int species = 0;
    int god = 0;
    int hunger_state = 5;
    int turn = 0;
    bool safe_to_rest = true;
    bool berserk = false;
    bool exhausted = false;
    bool praying = false;
    bool has_spellcasting = false;
    bool burdened = false;
    bool bow_wielded = false;
    bool downstairs_hint_pending = false;
    // The thing a hint is about: the item, the monster or the cell in view.
    std::string glyph;
    int colour = 7;
    std::string book_glyph = "+";
    std::string staff_glyph = "\\";
};

// "<" + "/" when closing + the colour's name + ">".
std::string colour_tag(int colour, bool closing = false);

// The hint's markup; skipped is set (and the text empty) when the hint must wait for a
// later event. An empty text that is not skipped uses the hint up silently. Hints 0 and 20
// give their main message here; the first monster's second message is apart.
std::string tutorial_hint_text(int hint, const tutorial_hint_facts& facts, bool& skipped);

// The hunter's and the conjurer's second message on their first monster; empty for others.
std::string tutorial_first_monster_addition(int kind);

// The repeated rest reminder, and its berserk sentence when it applies.
std::string tutorial_rest_reminder_text(bool trog_berserk_advice);
// The repeated reminder to sacrifice a corpse to the god.
std::string tutorial_sacrifice_reminder_text(int god);
