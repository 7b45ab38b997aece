/*
 * Reports the character's level, the experience still needed and the play time, all read from you.
 * The play time is left out when seconds_played gives -1.
 */
#include "game/experience_screen.h"

#include <ostream>
#include <string>

#include "core/text_helpers.h"
#include "platform/clock.h"
#include "player/play_clock.h"
#include "world/player.h"
#include "player/player_species.h"
#include "names/species.h"
#include "game/player_class_text.h"
#include "ui/message.h"
#include "ui/message_stream.h"

namespace {

constexpr int highest_level = 27;

void show_next_level_need() {
    // Stops before the threshold is looked up, so no level past 27 is asked for.
    if (you.experience_level >= highest_level) {
        mpr("I'm sorry, level 27 is as high as you can go.");
        mpr("With the way you've been playing, I'm surprised you got this far.");
        return;
    }
    // The next level begins one point above the threshold. If the lookup gives 20 and the player
    // has 15, the message says that 21 are required and 6 are to go.
    const int threshold = experience_for_level(you.experience_level + 2);
    const int to_go = threshold - you.experience + 1;
    mpr_fmt("Level %d requires %d experience (%d point%s to go!)", you.experience_level + 1,
            threshold + 1, to_go, to_go > 1 ? "s" : "");
}

}  // namespace

void show_experience(std::time_t now) {
    mpr_fmt("You are a level %d %s %s.", you.experience_level,
            species_name(you.species, you.experience_level).c_str(), player_class_text().c_str());
    show_next_level_need();
    const long played = seconds_played(now);
    if (played == -1)
        return;
    message_stream(0) << "Play time: " << format_duration(played, false) << " (" << you.num_turns
                      << " turns)" << std::endl;
}

// Takes the time from the platform clock; the other overload works with whatever time it is given.
void show_experience() { show_experience(platform_time()); }
