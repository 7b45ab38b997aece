// The texts of a score entry: headline, how the game ended, where, and how long it lasted.
#include "records/score_entry.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "core/place.h"
#include "core/string_util.h"
#include "core/text_helpers.h"
#include "items/item_name.h"
#include "player/death_type.h"
#include "player/player.h"
#include "player/skills.h"
#include "player/species.h"
#include "records/entry_names.h"
#include "religion/god_names.h"

namespace {

using dv = description_verbosity;

// printf into a buffer of size bytes; a longer result is cut to it.
template <std::size_t size>
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
template <std::size_t size>
std::string formatted(const char* format, ...) {
    char buffer[size];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, size, format, args);
    va_end(args);
    return buffer;
}

bool starts_with(const std::string& text, const char* head) {
    return text.rfind(head, 0) == 0;
}

std::string strip_article(const std::string& text) {
    if (starts_with(text, "a "))
        return text.substr(2);
    if (starts_with(text, "an "))
        return text.substr(3);
    return text;
}

bool local_date(std::int32_t time, std::tm& out) {
    const std::time_t when = time;
    return localtime_r(&when, &out) != nullptr;
}

std::string calendar_date_text(std::int32_t time) {
    static constexpr const char* months[] = {"Jan", "Feb",  "Mar", "Apr", "May", "June",
                                             "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    std::tm local{};
    if (!local_date(time, local))
        return "";
    return formatted<200>("%s %d, %d", months[local.tm_mon], local.tm_mday, local.tm_year + 1900);
}

bool same_calendar_day(std::int32_t a, std::int32_t b) {
    std::tm first{};
    std::tm second{};
    if (!local_date(a, first) || !local_date(b, second))
        return false;
    return first.tm_mday == second.tm_mday && first.tm_mon == second.tm_mon &&
           first.tm_year == second.tm_year;
}

const char* piety_rank(int piety) {
    if (piety >= 161) return "the Champion";
    if (piety >= 120) return "a High Priest";
    if (piety >= 100) return "an Elder";
    if (piety >= 75) return "a Priest";
    if (piety >= 50) return "a Believer";
    if (piety >= 30) return "a Follower";
    return "an Initiate";
}

// "shot", "blasted" or "hit from afar", by the missile or beam's detail.
std::string ranged_verb(const std::string& detail) {
    if (starts_with(detail, "Shot "))
        return "shot";
    if (!detail.empty() && !starts_with(detail, "Hit ") && !starts_with(detail, "volley "))
        return "blasted";
    return "hit from afar";
}

// The missile named in "Shot with a ... by ..." or "Hit by a ... thrown by ...".
std::string missile_from_detail(const std::string& detail) {
    static constexpr std::pair<const char*, const char*> forms[] = {
        {"Shot with a", " by "}, {"Hit by a", " thrown by "}};
    for (const auto& [head, tail] : forms) {
        const std::string::size_type start = std::char_traits<char>::length(head);
        if (!starts_with(detail, head))
            continue;
        const std::string::size_type end = detail.rfind(tail);
        if (end == std::string::npos || end < start)
            continue;
        std::string missile = detail.substr(start, end - start);
        if (starts_with(missile, "n "))
            missile.erase(0, 2);
        return missile;
    }
    return "";
}

// Each death kind's words: terse, the other forms, and whether damage is told.
struct kind_words {
    const char* terse;
    const char* other;
    bool damage;
};

const kind_words& plain_kind_words(int kind) {
    static const kind_words bug = {"program bug", "Nibbled to death by software bugs", false};
    static const kind_words words[] = {
        /* 0 mon */ {"", "", false},
        /* 1 pois */ {"poison", "Succumbed to poison", false},
        /* 2 cloud */ {"", "", true},
        /* 3 beam */ {"", "", false},
        /* 4 deaths_door */ bug,
        /* 5 lava */ {"lava", "", false},
        /* 6 water */ {"", "", false},
        /* 7 stupidity */ {"stupidity", "", false},
        /* 8 weakness */ {"collapsed ", "Collapsed under their own weight", false},
        /* 9 clumsiness */ {"clumsiness", "Slipped on a banana peel", false},
        /* 10 trap */ {"", "", true},
        /* 11 leaving */ {"left", "", false},
        /* 12 winning */ {"escaped", "Escaped with the Orb", false},
        /* 13 quitting */ {"quit", "Quit the game", false},
        /* 14 draining */ {"drained", "Was drained of all life", false},
        /* 15 starvation */ {"starvation", "Starved to death", false},
        /* 16 freezing */ {"frozen", "Froze to death", true},
        /* 17 burning */ {"burnt", "Burnt to a crisp", true},
        /* 18 wild_magic */ {"", "", true},
        /* 19 xom */ {"xom", "Killed for Xom's enjoyment", true},
        /* 20 statue */ {"statue", "Killed by a statue", true},
        /* 21 rotting */ {"rotting", "Rotted away", false},
        /* 22 targeting */ {"shot self", "Killed themselves with bad targeting", true},
        /* 23 spore */ {"spore", "Killed by an exploding spore", true},
        /* 24 tso_smiting */ {"smote by Shining One", "Smote by The Shining One", true},
        /* 25 petrification */ {"petrified", "Turned to stone", false},
        /* 26 unknown */ bug,
        /* 27 something */ {"died", "Died", true},
        /* 28 falling_down_stairs */ {"fell downstairs", "Fell down a flight of stairs", true},
        /* 29 acid */ {"acid", "Splashed by acid", true},
        /* 30 curare */ {"asphyx", "Asphyxiated", false},
        /* 31 melting */ {"melted", " melted into a puddle", false},
        /* 32 bleeding */ {"bleeding", " bled to death", false},
        /* 33 beogh_smiting */ {"smote by Beogh", "Smote by Beogh", true},
    };
    static_assert(std::size(words) == NUM_DEATH_TYPES);
    return kind >= 0 && kind < NUM_DEATH_TYPES ? words[kind] : bug;
}

// The state of one death description as it is built.
struct description_state {
    std::string text;
    bool needs_damage = false;
    bool beam_detail_line = false;
    bool invoker_line = false;
};

}  // namespace

std::string score_entry::one_line_header() const {
    return formatted<800>("%8ld %-10s %s%s-%02d%s", static_cast<long>(score),
                          character_name.substr(0, 10).c_str(),
                          entry_species_abbreviation(species).c_str(),
                          entry_class_abbreviation(character_class).c_str(), experience_level,
                          wizard_flag == 1 ? "W" : "");
}

std::string score_entry::entry_headline(description_verbosity v) const {
    if (v == dv::terse || v == dv::one_line)
        return one_line_header();
    const std::string species_text = species_name(species, experience_level, false, false);
    std::string text;
    if (v == dv::normal)
        text = formatted<800>("%8ld %s the %s %s (level %d", static_cast<long>(score),
                              character_name.c_str(), species_text.c_str(),
                              class_name(character_class), experience_level);
    else
        text = formatted<800>(
            "%8ld %s the %s (level %d", static_cast<long>(score), character_name.c_str(),
            skill_title(top_skill, top_skill_level, species, strength, dexterity, god).c_str(),
            experience_level);
    if (end_unrotted_max_hp > 0) {
        text += formatted<200>(", %d/%d", end_hp, end_max_hp);
        if (end_max_hp < end_unrotted_max_hp)
            text += formatted<200>(" (%d)", end_unrotted_max_hp);
        text += " HPs";
    }
    text += wizard_flag != 0 ? ") *WIZ*" : ")";
    text += line_break_indent;
    if (v != dv::verbose)
        return text;

    text += formatted<200>("Began as a%s %s %s", is_vowel(species_text.empty() ? 'x' : species_text[0]) ? "n" : "",
                           species_text.c_str(), class_name(character_class));
    if (start_time > 0)
        text += " on " + calendar_date_text(start_time);
    text += ".";
    text += line_break_indent;
    if (species == SPECIES_DEMIGOD || god == -1 || god == GOD_NONE)
        return text;
    if (god == GOD_XOM)
        text += formatted<200>("Was a %sPlaything of Xom.", experience_level >= 20 ? "Favourite " : "");
    else
        text += formatted<200>("Was %s of %s%s", piety_rank(piety), god_name(god, false).c_str(),
                               penance >= 1 ? " (penitent)." : ".");
    return text + line_break_indent;
}

std::string score_entry::death_description(description_verbosity v) const {
    const bool terse = v == dv::terse;
    const bool verbose = v == dv::verbose;
    const bool mummy = species == SPECIES_MUMMY;
    const kind_words& words = plain_kind_words(death_kind);
    description_state d;
    d.text = v == dv::one_line ? " " : "";
    d.needs_damage = words.damage;

    const auto strip_leading_by = [this] {
        return starts_with(death_detail, "by ") || starts_with(death_detail, "By ") ? death_detail.substr(3)
                                                                                  : death_detail;
    };
    const auto damage_text = [this](bool short_form) {
        return formatted<50>("(%d%s)", last_damage, short_form ? "" : " damage");
    };

    switch (death_kind) {
    case KILLED_BY_MONSTER:
        if (terse)
            d.text += killer_description();
        else if (v == dv::one_line)
            d.text += "slain by " + killer_description();
        else
            d.text += damage_word() + " by " + killer_description();
        d.needs_damage = death_detail.empty();
        break;
    case KILLED_BY_CLOUD:
        if (death_detail.empty())
            d.text += terse ? "cloud" : "Engulfed by a cloud";
        else
            d.text += formatted<200>("%scloud of %s", terse ? "" : "Engulfed by a ", death_detail.c_str());
        break;
    case KILLED_BY_BEAM:
        if (v == dv::one_line) {
            d.text += formatted<200>("%s by ", ranged_verb(death_detail).c_str()) + killer_description();
        } else if (!death_detail.empty() && std::isupper(static_cast<unsigned char>(death_detail[0]))) {
            d.text += terse ? beam_short_text() : death_detail;
            d.needs_damage = true;
        } else if (verbose && starts_with(death_detail, "by ")) {
            d.text += formatted<200>("Killed %s", death_detail.c_str());
            d.invoker_line = true;
        } else {
            d.text += (terse ? "" : "Killed from afar by ") + killer_description();
            d.beam_detail_line = !death_detail.empty();
            d.needs_damage = true;
        }
        break;
    case KILLED_BY_LAVA:
        d.text += terse ? "lava" : mummy ? "Turned to ash by lava" : "Took a swim in molten lava";
        break;
    case KILLED_BY_WATER:
        d.text += mummy ? (terse ? "fell apart" : "Soaked and fell apart") : (terse ? "drowned" : "Drowned");
        break;
    case KILLED_BY_STUPIDITY:
        d.text += terse ? "stupidity" : you.undead_state != 0 ? "Forgot to exist" : "Forgot to breathe";
        break;
    case KILLED_BY_TRAP:
        d.text += terse ? trap_short_text()
                        : formatted<200>("Killed by triggering a%s trap", death_detail.c_str());
        break;
    case KILLED_BY_LEAVING:
        d.text += terse ? "left" : rune_count > 0 ? "Got out of the dungeon" : "Got out of the dungeon alive";
        break;
    case KILLED_BY_WILD_MAGIC:
        if (death_detail.empty())
            d.text += terse ? "wild magic" : "Killed by wild magic";
        else if (terse)
            d.text += strip_leading_by();
        else
            d.text += formatted<200>("Killed %s%s", starts_with(death_detail, "by ") ? "" : "by ",
                                     death_detail.c_str());
        break;
    case KILLED_BY_SOMETHING:
        d.text += !death_detail.empty() ? death_detail : terse ? "died" : "Died";
        break;
    default:
        d.text += terse ? words.terse : words.other;
        break;
    }
    if (death_kind == KILLED_BY_WINNING && rune_count < 1)
        d.text += "!";

    if (v == dv::one_line && d.text.size() > 2)
        d.text[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(d.text[1])));

    if (terse) {
        if (death_kind == KILLED_BY_MONSTER && !death_detail.empty()) {
            d.text += "/" + strip_article(death_detail);
            d.needs_damage = true;
        } else if (d.beam_detail_line) {
            d.text += "/" + strip_leading_by();
        }
        if (d.needs_damage && last_damage > 0)
            d.text += " " + damage_text(true);
    }

    if (verbose) {
        bool damage_shown = false;
        if (d.needs_damage && last_damage > 0) {
            d.text += " " + damage_text(false);
            damage_shown = true;
            d.needs_damage = false;
        }
        const bool left_or_won = death_kind == KILLED_BY_LEAVING || death_kind == KILLED_BY_WINNING;
        if (left_or_won && rune_count > 0) {
            d.text += line_break_indent;
            d.text += formatted<200>("... %s %d rune%s", death_kind == KILLED_BY_WINNING ? "and" : "with",
                                     rune_count, rune_count > 1 ? "s" : "");
            if (rune_kinds > 1)
                d.text += formatted<200>(" (of %d types)", rune_kinds);
            if (end_time > 0 && !same_calendar_day(start_time, end_time))
                d.text += " on " + calendar_date_text(end_time);
            d.text += "!";
            d.text += line_break_indent;
        } else if (death_kind != KILLED_BY_QUITTING) {
            d.text += line_break_indent;
            if (death_kind == KILLED_BY_MONSTER && !death_detail.empty()) {
                d.text += formatted<200>("... wielding %s", death_detail.c_str());
                d.needs_damage = true;
            } else if (d.beam_detail_line) {
                d.text += is_vowel(death_detail[0]) ? "... with an " : "... with a ";
                d.text += death_detail;
                d.needs_damage = true;
            } else if (d.invoker_line) {
                d.text += formatted<200>("... invoked by %s", killer_text.c_str());
                d.needs_damage = true;
            }
            if (d.needs_damage && !damage_shown && last_damage > 0)
                d.text += " " + damage_text(false);
            if (d.needs_damage)
                d.text += line_break_indent;
        }
    }

    if (v != dv::one_line && (death_kind == KILLED_BY_LEAVING || death_kind == KILLED_BY_WINNING)) {
        if (v == dv::normal && rune_count > 0)
            d.text += "!";
        d.text += line_break_indent;
    }

    if (terse) {
        strip_whitespace(d.text);
        d.text = strip_article(d.text);
    }
    return d.text;
}

std::string score_entry::place_of_death_text(description_verbosity v) const {
    if (death_kind == KILLED_BY_LEAVING || death_kind == KILLED_BY_WINNING)
        return "";
    const packed_place place = pack_place(branch, depth, level_type);
    if (v == dv::terse || v == dv::one_line)
        return formatted<200>(" (%s)", place_name(place, false, true).c_str());
    const std::string name = place_name(place, true, true);
    std::string text = v == dv::verbose && death_kind != KILLED_BY_QUITTING ? "..." : "";
    text += starts_with(name, "Level") ? " on " : " in ";
    text += name;
    if (v == dv::verbose && end_time != 0 && !same_calendar_day(start_time, end_time))
        text += " on " + calendar_date_text(end_time);
    text += ".";
    return text + line_break_indent;
}

std::string score_entry::game_length_text(description_verbosity v) const {
    if (v != dv::verbose || play_seconds <= 0)
        return "";
    return formatted<200>("%s game lasted %s (%ld turns).", "The",
                          format_duration_without_days(play_seconds).c_str(), static_cast<long>(turns)) +
           line_break_indent;
}

std::string score_entry::entry_text(description_verbosity v) const {
    return entry_headline(v) + death_description(v) + place_of_death_text(v) + game_length_text(v);
}

std::string score_entry::damage_word() const {
    if (end_hp >= -5)
        return "Slain";
    if (end_hp >= -13)
        return "Mangled";
    if (end_hp >= -21)
        return "Demolished";
    return "Annihilated";
}

std::string score_entry::trap_short_text() const {
    std::string text = death_detail.empty() ? "trap" : death_detail + " trap";
    if (starts_with(text, "n "))
        text.erase(0, 2);
    return trimmed_string(text);
}

std::string score_entry::beam_short_text() const {
    const std::string::size_type by = death_detail.rfind(" by ");
    if (by == std::string::npos)
        return "???";
    std::string text = strip_article(death_detail.substr(by + 4));
    const std::string missile = missile_from_detail(death_detail);
    if (!missile.empty())
        text += "/" + missile;
    return text;
}
