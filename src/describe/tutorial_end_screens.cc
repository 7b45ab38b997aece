// The tutorial's opening screens and its two endings.
#include "describe/tutorial_end_screens.h"

#include <cstdint>
#include <vector>

#include "core/random.h"
#include "describe/tutorial.h"
#include "describe/tutorial_characters.h"
#include "names/god_names.h"
#include "names/species.h"
#include "options/option_values.h"
#include "ui/console/console.h"
#include "ui/formatted_text.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "ui/redraw_everything.h"
#include "ui/tagged_wrap.h"
#include "ui/view_geometry.h"
#include "world/player.h"

namespace {

constexpr int escape = 27;
// The loop bound for tutorial_intro; its switch handles the last screen, 4, under default.
constexpr int intro_screens = 5;
constexpr int message_area_row = 18;
constexpr int kind_berserker = 0;
constexpr int kind_conjurer = 1;
constexpr int kind_hunter = 2;
constexpr int berserk_uses_enough = 4;

const std::string more_line =
    " --more--                               Press <white>Escape</white> to skip the basics";

tutorial_state& state() { return current_options.tutorial; }

// The characters a markup line takes on screen: tags none, "<<" one.
int shown_length(const std::string& markup) {
    // Counts what is left once the tags are gone: "<w>a<<b" gives 3, one each for "a", the doubled
    // bracket and "b". The doubled bracket is tested first, or it would be taken for the start of
    // a tag.
    int length = 0;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '<' && i + 1 < markup.size() && markup[i + 1] == '<') {
            ++length;
            ++i;
        } else if (markup[i] == '<') {
            const std::size_t end = markup.find('>', i);
            // A bracket that is never closed is no tag, so it and everything after it count as
            // shown.
            if (end == std::string::npos)
                return length + static_cast<int>(markup.size() - i);
            // Stops on the closing bracket; the loop's own step then moves past it.
            i = end;
        } else {
            ++length;
        }
    }
    return length;
}

// The stats screen's column ends left of the status panel's first column.
int stats_column_width() { return view_geometry.panel_origin.x - 1; }

// A count below zero gives an empty string; converted to a size it would ask for an enormous one.
std::string blanks(int count) { return std::string(count > 0 ? count : 0, ' '); }

// Filled out with blanks so the column hides the map behind it.
std::string padded(const std::string& markup) {
    // With the panel starting at column 40 the width is 39, so a line showing 30 characters gets 9
    // blanks. A line already too long gets none and is not cut.
    return markup + blanks(stats_column_width() - shown_length(markup)) + "\n";
}

// Texts passed here go back to <magenta> themselves after a highlighted key, so the colour in them
// must match the one wrapped around them.
void say(const std::string& text) { mpr_tagged("<magenta>" + text + "</magenta>", tutorial_text_width(), MSGCH_TUTORIAL); }

// Both are cleared because they are read separately: tutorial_active looks at the count,
// tutorial_hint_pending only at the flags.
void end_the_tutorial() {
    state().tutorial_hints_left = 0;
    state().tutorial_hints_pending.fill(false);
}

std::string points(int current, int maximum) { return std::to_string(current) + "/" + std::to_string(maximum); }

}  // namespace

std::string tutorial_welcome_text(int width) {
    // Read from the stored state, so start_tutorial must have chosen the character before this
    // text is built.
    const int kind = state().tutorial_kind;
    std::string text = "<white>Welcome to Dungeon Quarn!</white>\n\n";
    text += "Your object is to lead a " + species_name(tutorial_species(kind), 1) + " " +
            class_name(tutorial_class(kind)) +
            " safely through the depths of the dungeon, retrieving the fabled orb of Vav and returning it "
            "to the surface. In the beginning, however, a timely retreat will serve you better than a brave "
            "stand: death lurks everywhere, and it is permanent.\n\n";
    text += "For the moment, just remember the following keys and what they do:\n";
    text += "  <white>?</white> - shows the items and the commands\n";
    text += "  <white>S</white> - saves the game, to be resumed later (but note that death is permanent)\n";
    text += "  <white>x</white> - examines something in your vicinity\n\n";
    text += "This tutorial will help you play Quarn without reading any documentation. If you feel intrigued, "
            "there is more to read in the files <lightblue>readme.txt</lightblue> (a very short guide), "
            "<lightblue>manual.txt</lightblue> (all details on races, magic, skills and more) and "
            "<lightblue>quarn_options.txt</lightblue> (all the options of the configurable interface).\n\n";
    text += "Press <white>Space</white> to proceed to the basics (the screen division and movement).\n"
            "Press <white>Esc</white> to fast forward to the game start.";
    return wrapped_tagged_text(text, width);
}

std::string tutorial_map_screen_text() {
    return wrapped_tagged_text(
               "<magenta>What you see here is the typical Quarn screen. The upper left map shows your hero as "
               "the <white>@<magenta> in the center. The parts of the map you remember but cannot currently see "
               "will be greyed out.</magenta>",
               tutorial_text_width()) +
           "\n" + more_line;
}

std::string tutorial_stats_screen_text() {
    // The extra blanks for the Conjurer do not shift the column's edge, since padded measures the
    // finished line.
    const std::string after_points = state().tutorial_kind == kind_conjurer ? "<magenta>.   " : "<magenta>. ";
    std::string text;
    text += padded("<magenta>To the right, important properties of ");
    text += padded("the character are displayed. The most ");
    text += padded("basic one is your health, measured as ");
    // The points are put in before padding, so the blanks allow for the real number of digits.
    text += padded("<white>HP: " + points(you.hp, you.hp_max) + after_points + "If they run out, ");
    text += padded("you die. Resting restores them.");
    text += padded("Below, <white>Magic: " + points(you.magic_points, you.max_magic_points) + after_points +
                   "This is the");
    text += padded("power you have for spells; it too");
    text += padded("comes back with rest.");
    text += padded("<white>Str<magenta>, <white>Dex<magenta> and <white>Int<magenta> are your strength,");
    text += padded("dexterity and intelligence: they help");
    text += padded("with fighting, dodging and magic.");
    // Blank rows above and below the prompt cover the map there as well. The final row ends
    // without a line break.
    text += "<lightgray>" + blanks(stats_column_width()) + "\n";
    text += more_line + "\n";
    text += blanks(stats_column_width()) + "\n" + blanks(stats_column_width());
    return text;
}

std::string tutorial_message_screen_text() {
    return wrapped_tagged_text(
               "<magenta>This lower part of the screen is reserved for messages. Everything related to the "
               "tutorial is shown in this colour. If you missed something, previous messages can be read again "
               "with <white>Ctrl-P<magenta>.</magenta>",
               tutorial_text_width()) +
           "\n" + more_line;
}

std::string tutorial_movement_hint() {
    return "To move your character, use the numpad; try Numlock both on and off. If your system has no number "
           "pad, or if you are familiar with the vi keys, movement is also possible with <w>hjklyubn<magenta>. "
           "A basic command list can be found under <w>?<magenta>, and the most important commands will be "
           "explained to you as it becomes necessary.";
}

// Shows one screen per key press. The welcome stands on a cleared console; the later screens are
// drawn over the game's display, which redraw_everything puts back after each key.
void tutorial_intro() {
    for (int screen = 0; screen < intro_screens; ++screen) {
        // The map and message screens start at row 18, leaving the rows above visible; the others
        // start at the top.
        const int row = screen == 1 || screen == 3 ? message_area_row : 1;
        if (screen == 0)
            console_clear();
        console_goto(1, row);
        switch (screen) {
        case 0: formatted_text::from_markup_lines(tutorial_welcome_text(tutorial_text_width())).display(); break;
        case 1: formatted_text::from_markup_lines(tutorial_map_screen_text()).display(); break;
        case 2: formatted_text::from_markup_lines(tutorial_stats_screen_text()).display(); break;
        case 3: formatted_text::from_markup_lines(tutorial_message_screen_text()).display(); break;
        default:
            // The last screen goes through the message window instead of being drawn at the
            // cursor, so old messages are cleared first.
            mesclr();
            say(tutorial_movement_hint());
            break;
        }
        const int key = getch();
        // Runs before the test for Escape, so skipping the basics also leaves the game's display
        // restored.
        redraw_everything();
        if (key == escape)
            return;
    }
}

// A command whose flag is still set is recommended first, in the order explore, travel, stash
// search. The random choice matters only when all three flags are clear.
std::string tutorial_last_hint_text(int random_choice) {
    const tutorial_state& s = state();
    if (s.tutorial_explore_pending)
        return "Walking around and exploring levels gets easier by using auto-explore (<w>Ctrl-O<magenta>). "
               "With the option <w>explore_greedy=true<magenta> in your init file, Quarn will even pick up "
               "interesting items on the way.";
    if (s.tutorial_travel_pending)
        return "There is a convenient way to travel between far apart locations: <w>Ctrl-G<magenta> asks for "
               "a destination, a level or a branch, and takes you there. If your travel is interrupted, "
               "<w>Ctrl-G Enter<magenta> carries on where you left off.";
    if (s.tutorial_stash_search_pending)
        return "Once you have seen many items, <w>Ctrl-F<magenta> searches everything you remember: try a "
               "search for knives, for \"shop\" or for \"altar\".";
    switch (random_choice) {
    case 1:
        return "Long sequences of keys can be saved as a macro: <w>~m<magenta> defines one, and "
               "<w>?~<magenta> explains the rest.";
    case 2:
        return "Quarn can be set up in many ways: the file quarn_options.txt in the /docs directory lists "
               "every option. Set them in init.txt or .quarnrc; Quarn complains at the start when neither "
               "exists.";
    // Choice 0 lands here, as does any number without a case of its own.
    default:
        return "Quarn keeps a logbook of your game: <w>?:<magenta> reads the automatic notes, and "
               "<w>:<magenta> adds one of your own. At your death two files are written to /morgue, and "
               "<w>#<magenta> writes a dump of your character at any time.";
    }
}

int tutorial_random_advice() {
    const tutorial_state& s = state();
    // Gives 0 to 5, matching the general advice in tutorial_death_advice_text.
    int choice = random2(6);
    // Summed wide, so no counter wraps the comparison.
    const std::uint64_t at_range = std::uint64_t{s.tutorial_throw_count} + s.tutorial_spell_count;
    // Choice 0 recommends attacks from a distance, which is pointless for a player who already
    // uses them at least as often as melee. With 3 throws, 4 spells and 6 melee attacks, 7 >= 6
    // turns a 0 into a new draw from 1 to 5. Equal counts, even all at zero, do the same.
    if (at_range >= s.tutorial_melee_count && choice == 0)
        choice = random2(5) + 1;
    return choice;
}

// Advice fitted to the character takes precedence over any random_choice. Passing -1 asks for that
// advice alone and gives an empty text when none fits.
std::string tutorial_death_advice_text(int random_choice) {
    const tutorial_state& s = state();
    if (s.tutorial_kind == kind_conjurer && s.tutorial_spell_count < s.tutorial_melee_count)
        return "As a Conjurer your main weapon should be offensive magic. Cast your spells much more often, "
               "and when your magic runs low, retreat and rest until it is back.";
    // Applies only while the character still follows Trog, and up to three uses of berserk; from
    // the fourth the general advice takes over.
    if (s.tutorial_kind == kind_berserker && you.religion == GOD_TROG && s.tutorial_berserk_count < berserk_uses_enough)
        return "Don't forget to go berserk when fighting particularly difficult foes. It is risky, but it "
               "makes you strong and fast, and keeps you alive when little else would.";
    // Given when throws are less than half the melee attacks: 4 throws against 9 gives 8 < 9 and
    // the advice, 5 throws gives 10 and none. The count is widened first so that doubling it
    // cannot overflow.
    if (s.tutorial_kind == kind_hunter && std::uint64_t{s.tutorial_throw_count} * 2 < s.tutorial_melee_count)
        return "Your bow and arrows are extremely powerful against distant monsters. Shoot them before they "
               "reach you, and be sure to collect your arrows afterwards.";
    switch (random_choice) {
    case -1:
        return "";
    case 0:
        return "Always consider using projectiles, wands or spells before engaging monsters in close combat.";
    case 1:
        return "Learn when to run away from things you can't handle: sometimes it is better to skip a "
               "dangerous level altogether. Don't overdo it, though, or you will never gain experience.";
    case 2:
        return "Rest between encounters. In Quarn searching and resting are one action: <w>s<magenta> rests "
               "for one turn, and <w>5<magenta> rests until you are fit again.";
    case 3:
        return "Use the scrolls, potions and wands you find. Often the easiest way to identify them is to try "
               "them out.";
    case 4:
        return "Use your emergency items early: a scroll of teleportation or a potion of speed does little "
               "good once you are already dead.";
    // Reached by choice 5, the highest that tutorial_random_advice returns.
    default:
        return "Never fight more than one monster at once if you can help it. Back into a corridor so that "
               "they come at you one by one.";
    }
}

void tutorial_completed() {
    // The count goes to 0 before any text, so tutorial_active is already false while the prompts
    // wait for the player. say still works, as it does not depend on the count.
    state().tutorial_hints_left = 0;
    say("Congrats! You survived until the end of this tutorial - be sure to try the other ones as well. Note "
        "that the help screen (<w>?<magenta>) will look different from now on. Here's a last playing hint:");
    more_prompt();
    const tutorial_state& s = state();
    // A random tip is drawn only when no command flag is left. Otherwise the 0 passed below is
    // ignored, because a set flag decides the text.
    const bool all_used = !s.tutorial_explore_pending && !s.tutorial_travel_pending && !s.tutorial_stash_search_pending;
    say(tutorial_last_hint_text(all_used ? random2(3) : 0));
    more_prompt();
    end_the_tutorial();
}

void tutorial_death_advice() {
    // Ends the tutorial for tutorial_active at once, while the kind and the attack counters stay
    // readable for the advice below.
    state().tutorial_hints_left = 0;
    say("Condolences! Your character's premature death is a sad, but common occurence in Quarn. Rest assured "
        "that with diligence and playing experience your characters will last longer.");
    say("Perhaps the following advice can improve your playing style:");
    more_prompt();
    // The draw is made only when the character's own advice does not apply.
    const std::string own = tutorial_death_advice_text(-1);
    // The second call sees the same state, so it passes the character tests again and reaches the
    // general advice for the number drawn.
    say(own.empty() ? tutorial_death_advice_text(tutorial_random_advice()) : own);
    more_prompt();
    say("See you next game!");
    // Clears the pending flags too, once the last text is out.
    end_the_tutorial();
}
