// The chaos god's mood and interest.
#include "religion/xom_mood.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/random.h"
#include "names/god_names.h"
#include "religion/god_reactions.h"
#include "religion/god_speech.h"
#include "religion/xom_acts.h"
#include "world/player.h"

namespace {

constexpr int least_amusing = 12;
constexpr int most_interest = 255;
constexpr int most_mood = 255;

// Rows must stand with the highest bound first, as the search stops at the first match. The bound
// itself is outside: 160 is still "A favourite toy of Xom."
struct mood_text {
    int above;
    const char* text;
};

// Read top down: the first row whose bound the mood exceeds.
constexpr mood_text plaything_texts[] = {
    {160, "A beloved toy of Xom."},
    {145, "A favourite toy of Xom."},
    {130, "A very special toy of Xom."},
    {115, "A special toy of Xom."},
    {100, "A toy of Xom."},
    {85, "A plaything of Xom."},
    {70, "A special plaything of Xom."},
    {55, "A very special plaything of Xom."},
    {40, "A favourite plaything of Xom."},
};

constexpr mood_text amusement_texts[] = {
    {200, "Xom roars with laughter!"},
    {100, "Xom thinks this is hilarious!"},
    {75, "Xom is highly amused!"},
    {50, "Xom is amused."},
    {25, "Xom is mildly amused."},
};

const char* first_text_above(const mood_text* rows, std::size_t count, int value, const char* otherwise) {
    for (std::size_t i = 0; i < count; ++i)
        if (value > rows[i].above)
            return rows[i].text;
    return otherwise;
}

// A counter above 1 falls by 0 or 1, so it cannot skip 1, and the boredom message comes just once
// before 0. At 0 nothing happens.
void wane_interest() {
    if (you.gift_timeout == 1) {
        god_message(GOD_XOM, "Xom is getting BORED.");
        you.gift_timeout = 0;
    } else if (you.gift_timeout > 1) {
        you.gift_timeout = static_cast<unsigned char>(you.gift_timeout - random2(2));
    }
}

}  // namespace

const char* xom_plaything_text(int mood) {
    return first_text_above(plaything_texts, std::size(plaything_texts), mood, "A beloved plaything of Xom.");
}

const char* xom_plaything_text() { return xom_plaything_text(you.piety); }

const char* xom_amusement_text(int r) {
    return first_text_above(amusement_texts, std::size(amusement_texts), r, "Xom is interested.");
}

bool xom_niceness_roll() { return (you.gift_timeout > 0 && you.piety > xom_neutral_mood) || coinflip(); }

unsigned char xom_mood_at(bool nice_side, int d) {
    // Clamped while still an int, since a byte would wrap: 100 + 160 becomes 255, not 4.
    const int mood = nice_side ? xom_neutral_mood + d : xom_neutral_mood - d;
    return static_cast<unsigned char>(std::clamp(mood, 0, most_mood));
}

void xom_mood_step() {
    // Taken before the mood changes, to compare with afterwards.
    const char* old_text = xom_plaything_text();
    // Exactly 100 counts as the nice side. From there a step of -1 makes d -1 and the mood 99, so
    // the mood can cross over.
    const bool nice_side = you.piety > xom_neutral_mood - 1;
    int d = std::abs(you.piety - xom_neutral_mood);
    // 511 of the 1000 rolls step away from 100 and 489 towards it, a slight drift to the extremes.
    const int step = random2(1000) > 510 ? -1 : 1;
    d += step;
    you.piety = xom_mood_at(nice_side, d);
    // Crossing from one plaything text to the next moves the mood further, so it stays a while.
    if (std::strcmp(old_text, xom_plaything_text()) != 0) {
        // From 115 a step up gives 116 and a new text, so d goes from 16 to 18 and the mood ends
        // at 118.
        d += 2 * step;
        you.piety = xom_mood_at(nice_side, d);
    }
    wane_interest();
    // Uses the mood after the drift: at 130 the act has strength 30, and so has one at 70.
    if (one_chance_in(20))
        xom_act_on_player(xom_niceness_roll(), std::abs(you.piety - xom_neutral_mood));
}

void xom_react_to_interest(int interest) {
    if (you.religion != GOD_XOM)
        return;
    // An interest of 12 or less can never get past the next test, as the roll stays below it.
    const int r = random2(interest);
    if (r < least_amusing)
        return;
    const int capped = std::min(r, most_interest);
    // The counter is only ever raised here. With it at 20, a roll of 30 sets it to 30 and brings
    // "Xom is mildly amused."; with it at 30 or more the same roll is silent.
    if (capped <= you.gift_timeout)
        return;
    you.gift_timeout = static_cast<unsigned char>(capped);
    god_message(GOD_XOM, xom_amusement_text(capped));
}
