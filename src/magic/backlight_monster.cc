/*
 * Adds a degree of backlight to the monster on a cell and picks the message from the degree it had
 * before. Monsters that are absent, dead or of a listed type are refused. Invisible monsters take
 * a separate path that outlines them once only.
 */
#include "magic/backlight_monster.h"

#include <algorithm>
#include <iterator>

#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "world/monster.h"

namespace {

// Creatures of light, shadow or fire that no outline shows.
constexpr int never_outlined[] = {21,  26,  31,  63,  68,  80,  98,  124, 125, 127,
                                  130, 153, 233, 244, 245, 364, 366, 367, 381, 385};
constexpr int max_backlight_degree = 4;

bool can_be_outlined(int type) {
    return std::find(std::begin(never_outlined), std::end(never_outlined), type) == std::end(never_outlined);
}

// The quiet flag silences the text only; the enchantment is added either way.
void say(const monsters& monster, bool quiet, const char* text) {
    if (!quiet)
        monster_text_message(monster, text);
}

}  // namespace

bool backlight_monster(int x, int y, int, bool quiet) {
    monsters* monster = monster_at(coord_def(x, y));
    if (!monster || !monster->is_alive() || !can_be_outlined(monster->type))
        return false;
    // Read before anything is added, since the messages below compare against the earlier state.
    const int old_degree = monster_get_enchantment(*monster, ench_backlight, 0).degree;
    if (monster_has_enchantment(*monster, ench_invisible)) {
        // An invisible monster that is already outlined gains nothing more, yet the call still
        // returns true.
        if (old_degree == 0) {
            monster_add_enchantment(*monster,
                                    monster_enchantment(ench_backlight, 1, ench_source_other, random_range(30, 50)));
            say(*monster, quiet, " is limned in light.");
        }
        return true;
    }
    monster_add_enchantment(*monster, monster_enchantment(ench_backlight, 1, ench_source_other, 0));
    if (old_degree == 0)
        say(*monster, quiet, " is outlined in light.");
    else if (old_degree == max_backlight_degree)
        say(*monster, quiet, " glows brighter for a moment.");
    else
        say(*monster, quiet, " glows brighter.");
    return true;
}
