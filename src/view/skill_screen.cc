// The skill screen ('m'): levels, progress or aptitudes, and the practise switch of each skill.
#include "view/skill_screen.h"

#include <algorithm>

#include "describe/tutorial.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "options/option_values.h"
#include "player/skill_table.h"
#include "player/skills.h"
#include "player/species_genus.h"
#include "ui/console/console.h"
#include "ui/formatted_text.h"
#include "world/player.h"

namespace {

// These two values mark layout steps in skill_display_order and are not skills, so each loop over
// the order must test for them before using an entry as an index into you.skills.
constexpr int blank_line = 41;
constexpr int next_column = 42;
// Skill numbers, blank lines and the move to the second column, in the screen's order.
constexpr int skill_display_order[] = {0,  1,  2,  4,  5,  6,  7,  19, 41, 9,  10, 12, 8,  11, 41, 13, 14, 15, 16, 17,
                                       18, 41, 42, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 41, 38, 39};
static_assert(std::size(skill_display_order) == 39);

constexpr int light_grey = 7, dark_grey = 8, yellow = 14, red = 4, cyan = 3, magenta = 5;

bool young_draconian() { return species_in_genus(GENPC_DRACONIAN, SPECIES_UNKNOWN) && you.max_level < 7; }

// A taller console still uses 30 rows, so the footer stays near the list; one of 24 rows uses all
// 24.
int bottom_row() { return std::min(console_rows(), 30); }

// Index 0 is 'a', 25 is 'z' and 26 is 'A'. The order holds 34 skills, so the last possible letter
// is 'H'.
char letter_of(int index) { return static_cast<char>(index < 26 ? 'a' + index : 'A' + index - 26); }

// Rescales for display only, with integer division: a spellcasting aptitude of 130 shows as 100,
// and an invocations aptitude of 75 also as 100. Progress is worked out from the unscaled value.
int shown_aptitude(int sk, int apt) {
    if (sk == SKILL_SPELLCASTING)
        return apt * 10 / 13;
    if (sk == SKILL_INVOCATIONS || sk == SKILL_EVOCATIONS)
        return apt * 4 / 3;
    return apt;
}

void draw_progress(int sk, bool show_aptitudes) {
    const int level = you.skills[sk];
    const int apt = species_skill_aptitude(sk, you.species);
    if (show_aptitudes) {
        console_set_colour(red);
        // The two trailing blanks make this as wide as the percent form, so that it overwrites the
        // "%)" left by the previous draw; the screen is not cleared between draws.
        console_printf(" %3d  ", shown_aptitude(sk, apt));
        return;
    }
    // The result is 1 to 99, which fits both forms below: 47 shows as 45% rounded down to a
    // multiple of 5, or as 5 in the countdown, which runs from 9 to 0.
    const int p = skill_progress(you.skill_points[sk], level, apt);
    console_set_colour(cyan);
    if (current_options.increasing_skill_progress)
        console_printf(" (%2d%%)", p / 5 * 5);
    else
        console_printf(" (%d)", (100 - p) / 10);
}

void draw_skill(int sk, char letter, bool show_aptitudes) {
    const int level = you.skills[sk];
    // Level 27 is yellow whether practised or not, so there only the + or - tells the two apart.
    // Such a skill shows neither progress nor aptitude.
    console_set_colour(level == 27 ? yellow : you.practise_skill[sk] ? light_grey : dark_grey);
    console_printf("%c %c %-14s Skill %2d", letter, you.practise_skill[sk] ? '+' : '-', skill_name(sk), level);
    if (level < 27)
        draw_progress(sk, show_aptitudes);
}

void draw_footer(int bottom) {
    if (tutorial_active()) {
        console_set_colour(magenta);
        // The text has six lines, so it starts five rows above the bottom row.
        console_goto(1, bottom - 5);
        formatted_text::from_markup_lines(
            "This screen shows the skill set of your character. You can pick up new\n"
            "skills by performing the corresponding actions. The number next to the\n"
            "skill is your current level, the higher the better. The blue percent  \n"
            "value shows your progress towards the next skill level. You can toggle\n"
            "which skills to train by pressing their slot letters. A <darkgrey>greyish<magenta> skill \n"
            "will increase at a decidedly slower rate and ease training of others. ")
            .display();
        return;
    }
    console_set_colour(light_grey);
    console_goto(1, bottom - 1);
    console_write_string("Press the letter of a skill to choose whether you want to practise it.");
    if (!young_draconian()) {
        console_goto(1, bottom);
        formatted_text::from_markup("Press '!' to toggle between <cyan>progress</cyan> and <red>aptitude</red> display.")
            .display();
    }
}

}  // namespace

std::string unallocated_experience_words(int amount) {
    if (amount == 0)
        return "no";
    return std::to_string(amount) + (amount == 1 ? " point of" : " points of");
}

// Both thresholds are scaled by the aptitude before the share between them is taken. If they are
// 200 and 300 and the aptitude is 150, they become 300 and 450, and 400 points give 100 * 100 /
// 150 = 66. An empty span counts as 0, and the ends 0 and 100 are returned as 1 and 99.
int skill_progress(unsigned int points, int level, int apt) {
    const long long here = static_cast<long long>(skill_points_needed(level + 1)) * apt / 100;
    const long long next = static_cast<long long>(skill_points_needed(level + 2)) * apt / 100;
    const long long span = next - here;
    long long p = span > 0 ? (static_cast<long long>(points) - here) * 100 / span : 0;
    p = std::clamp<long long>(p, 0, 100);
    if (p == 100)
        return 99;
    return p == 0 ? 1 : static_cast<int>(p);
}

// Counts letters by the same walk as display_skill_screen, so the two must skip the same entries.
// If only skills 0 and 4 have levels, 'a' is 0, 'b' is 4 and any other letter gives -1.
int skill_of_screen_letter(int letter) {
    int index = 0;
    for (int entry : skill_display_order) {
        if (entry == blank_line || entry == next_column || you.skills[entry] == 0)
            continue;
        if (letter_of(index) == letter)
            return entry;
        ++index;
    }
    return -1;
}

void display_skill_screen(bool show_aptitudes) {
    console_goto(1, 1);
    console_set_colour(light_grey);
    console_printf(" You have %s unallocated experience.\n\n", unallocated_experience_words(you.exp_available).c_str());
    const int bottom = bottom_row();
    int x = 1, y = 3, index = 0;
    bool moved = false;
    for (int entry : skill_display_order) {
        // The second column starts at its marker or earlier, when the first is full: with bottom
        // at 24, rows 3 to 21 are used. The moved flag keeps a marker met after an early move from
        // sending the cursor back to row 3.
        if (!moved && (y > bottom - 3 || entry == next_column)) {
            x = 40;
            y = 3;
            moved = true;
        }
        if (entry == next_column)
            continue;
        if (entry == blank_line) {
            ++y;
            continue;
        }
        if (you.skills[entry] == 0)
            continue;
        console_goto(x, y++);
        draw_skill(entry, letter_of(index++), show_aptitudes);
    }
    draw_footer(bottom);
}

void show_skills(key_reader reader) {
    bool show_aptitudes = false;
    // One clear is enough, because neither key action changes which skills have levels, so every
    // redraw puts the same skill on the same row.
    console_clear();
    while (true) {
        display_skill_screen(show_aptitudes);
        const int key = getch(reader);
        // For a young draconian '!' fails this test, and as it is no letter either, it closes the
        // screen like other keys.
        if (key == '!' && !young_draconian()) {
            show_aptitudes = !show_aptitudes;
            continue;
        }
        const bool letter = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
        if (!letter)
            return;
        const int sk = skill_of_screen_letter(key);
        // A letter that no skill holds changes nothing, and the screen is simply drawn again.
        if (sk >= 0)
            you.practise_skill[sk] = !you.practise_skill[sk];
    }
}
