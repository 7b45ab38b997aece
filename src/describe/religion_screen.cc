/*
 * Draws the religion screen and builds its texts. A god other than the player's own gets a name, a
 * description and one favour line based on penance and past worship. The player's own god also
 * gets a title, a standing line, the granted powers and the prayer notes. The global player record
 * supplies piety, penance and gifts; since it holds a single piety value, the texts based on piety
 * make sense just for the current god. Drawing runs from top to bottom, except that the notes are
 * placed by row near the bottom.
 */
#include "describe/religion_screen.h"

#include <array>
#include <cctype>

#include "describe/god_descriptions.h"
#include "names/god_names.h"
#include "names/god_powers.h"
#include "player/player_checks.h"
#include "religion/ability_menu.h"
#include "religion/god_queries.h"
#include "religion/xom_mood.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/tagged_wrap.h"
#include "world/player.h"

namespace {

constexpr int screen_white = 15;
constexpr int screen_grey = 7;
constexpr int cost_column = 79;
constexpr int special_title_piety = 160;

bool god_in_table(int god) { return god >= 0 && god < NUM_GODS; }

// The penance byte; 0 for a number the player record has no room for.
int penance_towards(int god) { return god >= 0 && god < MAX_NUM_GODS ? you.penance[god] : 0; }

// Indexed by god number. Row 0 also serves as the fallback for a number outside the table. A new
// god needs a row here, as a missing one would be a null pointer.
constexpr std::array<const char*, NUM_GODS> special_titles = {
    "Bogy the Lord of the Bugs", "Divine Warrior", "Champion of Law", "Lord of Darkness",
    "Master of Eternal Death", "Teddy Bear", "Lord of Destruction", "Master of a Thousand Battles",
    "Champion of Chaos", "Master of the Arcane", "Great Slayer", "Great Trickster", "Champion of Light",
    "Agent of Entropy", "Messiah",
};

using title_band = std::array<const char*, 7>;
// Seven titles from highest to lowest piety: one for each of the six floors in piety_band and one
// for piety below them all.
constexpr title_band priest_titles = {"High Priest", "Elder", "Priest", "Deacon", "Novice", "Believer", "Sinner"};
constexpr title_band sif_muna_titles = {"Oracle", "Scholar", "Adept", "Disciple", "Apprentice", "Believer",
                                        "Sinner"};
constexpr title_band beogh_titles = {"Saint", "High Priest", "Missionary", "Priest", "Disciple", "Believer",
                                     "Sinner"};

// The band of the piety from the highest (120 and above) down to the lowest (0 to 5).
std::size_t piety_band(int piety) {
    // The floors must stay in descending order, since the first one reached wins. A piety of 80
    // misses 120 and 100 but reaches 75, so the band is 2: "Priest" in the general list, "Adept"
    // for Sif Muna.
    constexpr std::array<int, 6> floors = {120, 100, 75, 50, 30, 6};
    for (std::size_t band = 0; band < floors.size(); ++band)
        if (piety >= floors[band])
            return band;
    // Below 6 the result is 6, the index of the last title.
    return floors.size();
}

void write_in(int colour, const std::string& text) {
    console_set_colour(colour);
    console_write_string(text);
}

// The texts hold no colour tags ('<'), so the wrapped text is written as it is.
void write_wrapped(int colour, const std::string& text) {
    write_in(colour, wrapped_tagged_text(text, console_columns()));
}

std::string other_god_favour(int god) {
    const std::string name = god_name(god);
    const int penance = penance_towards(god);
    // Penance outranks past worship, and the degrees are tested from the worst down: 50 brings
    // wrath, 49 annoyance.
    if (penance > 49)
        return name + "'s wrath is upon you!";
    if (penance >= 20)
        return name + " is annoyed with you.";
    if (penance >= 5)
        return name + " well remembers your sins.";
    if (penance >= 1)
        return name + " is ready to forgive your sins.";
    // The range check comes first so that the worshipped array is not read out of bounds.
    const bool worshipped_before = god >= 0 && god < MAX_NUM_GODS && you.worshipped[god] > 0;
    return name + (worshipped_before ? " is ambivalent towards you." : " is neutral towards you.");
}

// The lines every follower of these gods sees whatever the powers.
bool print_standing_powers(int god) {
    bool printed = false;
    const std::string name = god_name(god);
    if ((god == GOD_ZIN || god == GOD_SHINING_ONE || god == GOD_YREDELEMNUL || god == GOD_ELYVILON) &&
        you.piety >= 30) {
        // Piety 30 to 89 reads "sometimes", 90 to 149 "often", and 150 or more "carefully".
        const char* how = you.piety >= 150 ? "carefully" : you.piety >= 90 ? "often" : "sometimes";
        console_write_string(name + " " + how + " watches over you during prayer.\n");
        if (god == GOD_ZIN)
            console_write_string("Praying to " + name + " will provide sustenance if starving.\n");
        printed = true;
    }
    // These calls need no piety, so a follower of Trog or Elyvilon has at least one line and never
    // sees "None." Elyvilon can also have the prayer line from above.
    if (god == GOD_TROG) {
        console_write_string("You can call upon " + name + " to burn books in your surroundings.\n");
        printed = true;
    } else if (god == GOD_ELYVILON) {
        console_write_string("You can call upon " + name + " to destroy weapons lying on the ground.\n");
        printed = true;
    }
    return printed;
}

void print_powers(int god) {
    bool printed = print_standing_powers(god);
    // Penance hides the ranked powers but not the standing ones, which are already printed. A rank
    // counts as printed just when it has a text, so reaching the piety for an empty rank doesn't
    // suppress "None."
    if (!player_under_penance())
        for (int level = 0; level < god_power_ranks; ++level)
            if (you.piety >= piety_for_power(level) && print_god_power_line(god, level))
                printed = true;
    if (!printed)
        console_write_string("None.\n");
}

// True until the god has given a first gift, and from piety 161 on. The god indexes num_gifts
// unchecked, so callers must pass a real god number; god_prayer_notes does so from within its
// cases.
bool blessing_due(int god) {
    return !player_under_penance() && you.piety > special_title_piety && you.num_gifts[god] == 0;
}

}  // namespace

std::string god_title_text(int god) {
    // Tested before anything else, so at piety 161 even Xom's follower gets the special title in
    // place of "Toy".
    if (you.piety > special_title_piety)
        return god_in_table(god) ? special_titles[god] : special_titles[0];
    if (god == GOD_XOM)
        return "Toy";
    if (god <= GOD_NONE || god >= NUM_GODS)
        return "Bug";
    const title_band& titles = god == GOD_SIF_MUNA ? sif_muna_titles : god == GOD_BEOGH ? beogh_titles : priest_titles;
    return titles[piety_band(you.piety)];
}

std::string god_favour_text(int god) {
    const std::string name = god_name(god);
    const int piety = you.piety;
    // The bounds are exclusive: 131 makes a prized avatar, while 130 is still a shining star.
    // These steps are separate from the title floors, so title and favour can change at different
    // piety values.
    if (piety > 130)
        return "A prized avatar of " + name + ".";
    if (piety > 100)
        return "A shining star in the eyes of " + name + ".";
    if (piety > 70)
        return "A rising star in the eyes of " + name + ".";
    if (piety > 40)
        return name + " is most pleased with you.";
    if (piety > 20)
        return name + " has noted your presence.";
    if (piety > 5)
        return name + " is noncommittal.";
    return "You are beneath notice.";
}

std::string god_standing_text(int god) {
    // Penance replaces the favour line entirely, however high the piety. The last text covers
    // penance below 5.
    if (player_under_penance()) {
        const int penance = penance_towards(god);
        if (penance > 49)
            return "Godly wrath is upon you!";
        if (penance >= 20)
            return "You've transgressed heavily! Be penitent!";
        if (penance >= 5)
            return "You are under penance.";
        return "You should show more discipline.";
    }
    return god == GOD_XOM ? xom_plaything_text() : god_favour_text(god);
}

std::string god_prayer_notes(int god) {
    switch (god) {
    case GOD_ZIN:
    case GOD_SHINING_ONE:
        if (!blessing_due(god))
            return "";
        return "You can pray at an altar to ask " + god_name(god) + " to bless a " +
               (god == GOD_ZIN ? "mace" : "long sword") + ".";
    case GOD_VEHUMET:
        return you.piety >= 50 ? "Vehumet assists you in casting Conjurations and Summonings during prayer." : "";
    case GOD_NEMELEX_XOBEH:
        return "You can pray to sacrifice all items on your square. Inscribe items with !p, !* or =p to avoid "
               "sacrificing them accidentally.";
    case GOD_OKAWARU:
    case GOD_MAKHLEB:
    case GOD_TROG:
    case GOD_BEOGH:
        return "You can sacrifice corpses by dissecting them during prayer.";
    case GOD_LUGONU:
        return (blessing_due(god) ? "You can pray at an altar to ask " + god_name(god) + " to bless your weapon.\n"
                                  : std::string()) +
               "You can sacrifice corpses by dissecting them during prayer.";
    default: return "";
    }
}

std::string god_power_line(int god, int level) {
    // Both indexes are checked here because the two tables below are read without further checks.
    if (!god_in_table(god) || level < 0 || level >= god_power_ranks)
        return "";
    const std::string text = god_power_gained_texts[static_cast<std::size_t>(god)][static_cast<std::size_t>(level)];
    if (text.empty())
        return "";
    // A text that starts with a capital is a full sentence and is used as it stands; others are
    // phrases that complete "You can". The cast is needed because isupper is undefined for
    // negative char values.
    std::string line = std::isupper(static_cast<unsigned char>(text[0])) ? text : "You can " + text + ".";
    const int ability = god_ability_table[static_cast<std::size_t>(god)][static_cast<std::size_t>(level)];
    // An entry of -1 means the power has no ability behind it, so the line carries no cost.
    if (ability != -1) {
        const std::string cost = "(" + ability_cost_text(ability) + ")";
        // Right-aligns the cost so that it ends at column 79. With a line of 40 characters and a
        // cost of 6, the field is 39 and 33 spaces are added. When the line is too long, the field
        // shrinks, down to 0 rather than wrapping around as an unsigned value, and the cost
        // follows without padding.
        const std::size_t field = line.size() < cost_column ? cost_column - line.size() : 0;
        if (cost.size() < field)
            line.append(field - cost.size(), ' ');
        line += cost;
    }
    return line;
}

// The result lets print_powers know whether anything was written.
bool print_god_power_line(int god, int level) {
    const std::string line = god_power_line(god, level);
    if (line.empty())
        return false;
    console_write_string(line + "\n");
    return true;
}

void show_religion_screen(int god, bool show_heading) {
    console_clear();
    console_goto(1, 1);
    if (show_heading)
        write_in(screen_white, "                                  Religion\n");
    console_set_colour(screen_grey);
    // Leaves early, since the remaining steps need a god to name and describe. It waits for its
    // own key so that the message stays visible.
    if (god == GOD_NONE) {
        console_write_string("\nYou are not religious.");
        read_key_skip_prefix();
        return;
    }
    const int colour = god_colour(god);
    write_in(colour, god_name(god, true) + "\n\n");
    write_wrapped(screen_grey, god_description(god));
    // Decides between the full view and the short one, because title, standing and powers are read
    // from the player's current piety.
    const bool own_god = god == you.religion;
    if (own_god) {
        write_in(screen_grey, "\n\nTitle - ");
        write_in(colour, god_title_text(god));
    }
    write_in(screen_grey, "\n\nFavour - ");
    if (own_god) {
        write_in(colour, god_standing_text(god));
        write_in(screen_grey,
                 "\n\nGranted powers:                                                          (Cost)\n");
        console_set_colour(colour);
        print_powers(god);
        // Moves to a fixed row near the bottom whatever the length of the power list: the last row
        // but one for Zin, one row higher for the others.
        console_goto(1, console_rows() - (god == GOD_ZIN ? 1 : 2));
        write_wrapped(screen_grey, god_prayer_notes(god));
    } else {
        write_in(colour, other_god_favour(god));
    }
    read_key_skip_prefix();
}
