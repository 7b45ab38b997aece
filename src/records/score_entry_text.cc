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
#include "world/player.h"
#include "player/skills.h"
#include "names/species.h"
#include "records/entry_names.h"
#include "names/god_names.h"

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
    // The closing zero byte counts towards size, so formatted<200> yields at most 199 characters.
    // Text joined on with + outside the call is not cut, which is why killer names are often added
    // that way.
    std::vsnprintf(buffer, size, format, args);
    va_end(args);
    return buffer;
}

bool starts_with(const std::string& text, const char* head) {
    // Searching backwards from position 0 can match only at the very start, so the rest of the
    // text is not scanned.
    return text.rfind(head, 0) == 0;
}

std::string strip_article(const std::string& text) {
    // The blank is part of the test, so "an orc" does not match here and loses "an " below.
    // Capitals and "the " are left as they are.
    if (starts_with(text, "a "))
        return text.substr(2);
    if (starts_with(text, "an "))
        return text.substr(3);
    return text;
}

bool local_date(std::int32_t time, std::tm& out) {
    const std::time_t when = time;
    // Converts in the local time zone into the caller's own struct, so same_calendar_day can hold
    // two dates at once; the shared result of localtime would be overwritten by the second call.
    return localtime_r(&when, &out) != nullptr;
}

std::string calendar_date_text(std::int32_t time) {
    static constexpr const char* months[] = {"Jan", "Feb",  "Mar", "Apr", "May", "June",
                                             "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    std::tm local{};
    if (!local_date(time, local))
        return "";
    // tm_mon counts from 0 and so indexes the table directly, while tm_year counts from 1900:
    // month 8, day 5, year 108 gives "Sept 5, 2008".
    return formatted<200>("%s %d, %d", months[local.tm_mon], local.tm_mday, local.tm_year + 1900);
}

bool same_calendar_day(std::int32_t a, std::int32_t b) {
    std::tm first{};
    std::tm second{};
    if (!local_date(a, first) || !local_date(b, second))
        return false;
    // Compares dates, not elapsed time: a game from 23:50 to 00:10 spans two days, one from 00:10
    // to 23:50 only one.
    return first.tm_mday == second.tm_mday && first.tm_mon == second.tm_mon &&
           first.tm_year == second.tm_year;
}

const char* piety_rank(int piety) {
    // The bounds must stay in falling order, as the first one reached decides: 119 misses 120 and
    // gives "an Elder". Anything under 30, including the reset value -1, is "an Initiate". Each
    // rank carries its article to fit "Was ... of".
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
    // An empty detail falls through to "hit from afar". Any other detail that does not begin like
    // a thrown or shot missile, such as "bolt of fire", counts as a blast.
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
        // Takes the last match, so a missile whose own name contains the tail's words is not cut
        // short.
        const std::string::size_type end = detail.rfind(tail);
        // An end before the start would make the unsigned length wrap round, and substr would then
        // take the whole rest of the detail.
        if (end == std::string::npos || end < start)
            continue;
        std::string missile = detail.substr(start, end - start);
        // The heads stop after the "a" of the article, so "an" leaves its "n" behind: "Shot with
        // an arrow by an orc" gives "n arrow" and then "arrow".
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
    // Copied to needs_damage before kind_text looks at the kind, so it counts even for kinds with
    // their own case there. Kinds 0 and 3 are false here because their own functions set the flag.
    bool damage;
};

const kind_words& plain_kind_words(int kind) {
    // Also serves kinds outside the table, among them 34, the kind of a line without a usable
    // "ktyp".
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
    // The table is indexed by death kind, so its order must follow the death_type numbers; this
    // checks only the number of rows, not their order. Empty words belong to kinds that kind_text
    // words in a case of its own.
    static_assert(std::size(words) == NUM_DEATH_TYPES);
    return kind >= 0 && kind < NUM_DEATH_TYPES ? words[kind] : bug;
}

// The state of one death description as it is built.
struct description_state {
    std::string text;
    // True while the damage has still to be told. The verbose tail clears it after printing, and
    // cause_line sets it again to get its closing line break.
    bool needs_damage = false;
    // Set when the text names only the killer and the detail must follow: after "/" in the terse
    // form, on a "... with a" line in the verbose one.
    bool beam_detail_line = false;
    // Set only in the verbose form, when the detail already supplied "by ..." and killer_text is
    // still to be named.
    bool invoker_line = false;
};

std::string damage_word(const score_entry& e) {
    // The further below zero the hit points ended, the stronger the word: -5 is still "Slain", -6
    // "Mangled", -14 "Demolished" and -22 "Annihilated".
    if (e.end_hp >= -5)
        return "Slain";
    if (e.end_hp >= -13)
        return "Mangled";
    if (e.end_hp >= -21)
        return "Demolished";
    return "Annihilated";
}

std::string damage_text(const score_entry& e, bool terse) {
    return formatted<50>("(%d%s)", e.last_damage, terse ? "" : " damage");
}

std::string strip_leading_by(const score_entry& e) {
    const std::string& detail = e.death_detail;
    return starts_with(detail, "by ") || starts_with(detail, "By ") ? detail.substr(3) : detail;
}

std::string trap_short_text(const score_entry& e) {
    std::string text = e.death_detail.empty() ? "trap" : e.death_detail + " trap";
    // The detail continues the "a" of "Killed by triggering a%s trap", so it starts with a blank
    // or with "n ". "n arrow" becomes "n arrow trap" and then "arrow trap"; the trimming below
    // takes off the blank of the other form.
    if (starts_with(text, "n "))
        text.erase(0, 2);
    return trimmed_string(text);
}

// The shooter without its article, then "/" and the missile when the detail names one;
// "???" when the detail names no shooter.
std::string beam_short_text(const score_entry& e) {
    // The last " by " is the one before the shooter; "Hit by an axe thrown by a kobold" has an
    // earlier one in "Hit by". That detail ends up as "kobold/axe".
    const std::string::size_type by = e.death_detail.rfind(" by ");
    if (by == std::string::npos)
        return "???";
    std::string text = strip_article(e.death_detail.substr(by + 4));
    const std::string missile = missile_from_detail(e.death_detail);
    if (!missile.empty())
        text += "/" + missile;
    return text;
}

// Kind 0: the killer, with the word for the blow in the sentence forms.
void monster_kill_text(const score_entry& e, dv v, description_state& d) {
    if (v == dv::terse)
        d.text += e.killer_description();
    else if (v == dv::one_line)
        d.text += "slain by " + e.killer_description();
    else
        d.text += damage_word(e) + " by " + e.killer_description();
    // Without a weapon the damage follows the killer at once. With one, terse_tail or cause_line
    // sets the flag after adding the weapon, so the damage comes behind it.
    d.needs_damage = e.death_detail.empty();
}

// Kind 3: a missile or beam, told by its detail.
void beam_kill_text(const score_entry& e, dv v, description_state& d) {
    const std::string& detail = e.death_detail;
    if (v == dv::one_line) {
        d.text += formatted<200>("%s by ", ranged_verb(detail).c_str()) + e.killer_description();
    } else if (!detail.empty() && std::isupper(static_cast<unsigned char>(detail[0]))) {
        // A detail starting with a capital is a whole sentence that names the shooter, such as
        // "Shot with an arrow by an orc", so the killer is not added again.
        d.text += v == dv::terse ? beam_short_text(e) : detail;
        d.needs_damage = true;
    } else if (v == dv::verbose && starts_with(detail, "by ")) {
        // The detail names what struck, and cause_line adds killer_text as the invoker. In the
        // other forms a "by " detail goes to the branch below, which names the killer.
        d.text += formatted<200>("Killed %s", detail.c_str());
        d.invoker_line = true;
    } else {
        d.text += (v == dv::terse ? "" : "Killed from afar by ") + e.killer_description();
        d.beam_detail_line = !detail.empty();
        d.needs_damage = true;
    }
}

// The words of the death kind, with the flags they set.
void kind_text(const score_entry& e, dv v, description_state& d) {
    const bool terse = v == dv::terse;
    const bool mummy = e.species == SPECIES_MUMMY;
    const std::string& detail = e.death_detail;
    const kind_words& words = plain_kind_words(e.death_kind);
    // Must come before the switch, since the monster and beam functions replace this value with
    // their own.
    d.needs_damage = words.damage;
    switch (e.death_kind) {
    case KILLED_BY_MONSTER: monster_kill_text(e, v, d); break;
    case KILLED_BY_BEAM: beam_kill_text(e, v, d); break;
    case KILLED_BY_CLOUD:
        if (detail.empty())
            d.text += terse ? "cloud" : "Engulfed by a cloud";
        else
            d.text += formatted<200>("%scloud of %s", terse ? "" : "Engulfed by a ", detail.c_str());
        break;
    case KILLED_BY_LAVA:
        d.text += terse ? "lava" : mummy ? "Turned to ash by lava" : "Took a swim in molten lava";
        break;
    case KILLED_BY_WATER:
        d.text += mummy ? (terse ? "fell apart" : "Soaked and fell apart") : (terse ? "drowned" : "Drowned");
        break;
    case KILLED_BY_STUPIDITY:
        // The player in play, not the entry: a listing always reads "Forgot to breathe".
        d.text += terse ? "stupidity" : you.undead_state != 0 ? "Forgot to exist" : "Forgot to breathe";
        break;
    case KILLED_BY_TRAP:
        d.text += terse ? trap_short_text(e) : formatted<200>("Killed by triggering a%s trap", detail.c_str());
        break;
    case KILLED_BY_LEAVING:
        // With runes the word "alive" is dropped, because the verbose form continues the sentence
        // with "... with 3 runes!".
        d.text += terse ? "left" : e.rune_count > 0 ? "Got out of the dungeon" : "Got out of the dungeon alive";
        break;
    case KILLED_BY_WILD_MAGIC:
        if (detail.empty())
            d.text += terse ? "wild magic" : "Killed by wild magic";
        else if (terse)
            d.text += strip_leading_by(e);
        else
            d.text += formatted<200>("Killed %s%s", starts_with(detail, "by ") ? "" : "by ", detail.c_str());
        break;
    case KILLED_BY_SOMETHING:
        d.text += !detail.empty() ? detail : terse ? "died" : "Died";
        break;
    default:
        d.text += terse ? words.terse : words.other;
        break;
    }
    // With runes the mark comes later, after the rune count in rune_line or, in the normal form,
    // from death_description.
    if (e.death_kind == KILLED_BY_WINNING && e.rune_count < 1)
        d.text += "!";
}

void terse_tail(const score_entry& e, description_state& d) {
    if (e.death_kind == KILLED_BY_MONSTER && !e.death_detail.empty()) {
        // Killer "an orc", detail "a dagger" and damage 12 make "an orc/dagger (12)";
        // death_description then removes the leading article. Setting the flag puts the damage
        // after the weapon.
        d.text += "/" + strip_article(e.death_detail);
        d.needs_damage = true;
    } else if (d.beam_detail_line) {
        d.text += "/" + strip_leading_by(e);
    }
    // The reset value -1 and a damage of 0 are not told.
    if (d.needs_damage && e.last_damage > 0)
        d.text += " " + damage_text(e, true);
}

bool left_or_won(const score_entry& e) {
    return e.death_kind == KILLED_BY_LEAVING || e.death_kind == KILLED_BY_WINNING;
}

// "... and 4 runes (of 3 types)!" and the day of the end when it is not the day of the start.
void rune_line(const score_entry& e, description_state& d) {
    d.text += line_break_indent;
    d.text += formatted<200>("... %s %d rune%s", e.death_kind == KILLED_BY_WINNING ? "and" : "with",
                             e.rune_count, e.rune_count > 1 ? "s" : "");
    if (e.rune_kinds > 1)
        d.text += formatted<200>(" (of %d types)", e.rune_kinds);
    if (e.end_time > 0 && !same_calendar_day(e.start_time, e.end_time))
        d.text += " on " + calendar_date_text(e.end_time);
    d.text += "!";
    d.text += line_break_indent;
}

// The weapon, the missile or beam, or the invoker on a line of its own.
void cause_line(const score_entry& e, description_state& d, bool damage_shown) {
    d.text += line_break_indent;
    if (e.death_kind == KILLED_BY_MONSTER && !e.death_detail.empty()) {
        d.text += formatted<200>("... wielding %s", e.death_detail.c_str());
        d.needs_damage = true;
    } else if (d.beam_detail_line) {
        // Reading the first character is valid because beam_detail_line is set only for a detail
        // that is not empty.
        d.text += is_vowel(e.death_detail[0]) ? "... with an " : "... with a ";
        d.text += e.death_detail;
        d.needs_damage = true;
    } else if (d.invoker_line) {
        d.text += formatted<200>("... invoked by %s", e.killer_text.c_str());
        d.needs_damage = true;
    }
    // damage_shown prevents a second mention: a beam's damage already stands after the killer's
    // name, yet the branch above has set needs_damage again. A weapon's damage has not been told
    // so far and is printed here, after the weapon.
    if (d.needs_damage && !damage_shown && e.last_damage > 0)
        d.text += " " + damage_text(e, false);
    if (d.needs_damage)
        d.text += line_break_indent;
}

void verbose_tail(const score_entry& e, description_state& d) {
    bool damage_shown = false;
    if (d.needs_damage && e.last_damage > 0) {
        d.text += " " + damage_text(e, false);
        damage_shown = true;
        // Cleared so that cause_line does not add a closing line break unless it has a cause of
        // its own to write.
        d.needs_damage = false;
    }
    if (left_or_won(e) && e.rune_count > 0)
        rune_line(e, d);
    else if (e.death_kind != KILLED_BY_QUITTING)
        cause_line(e, d, damage_shown);
}

// The extra lines of the verbose headline: the start, and the god.
std::string verbose_headline_lines(const score_entry& e, const std::string& species_text) {
    const bool vowel = !species_text.empty() && is_vowel(species_text[0]);
    std::string text = formatted<200>("Began as a%s %s %s", vowel ? "n" : "", species_text.c_str(),
                                      class_name(e.character_class));
    if (e.start_time > 0)
        text += " on " + calendar_date_text(e.start_time);
    text += ".";
    text += line_break_indent;
    // Entries without a god to name end here, after the starting line; the ranks below would make
    // no sense for them.
    if (e.species == SPECIES_DEMIGOD || e.god == -1 || e.god == GOD_NONE)
        return text;
    if (e.god == GOD_XOM)
        text += formatted<200>("Was a %sPlaything of Xom.", e.experience_level >= 20 ? "Favourite " : "");
    else
        text += formatted<200>("Was %s of %s%s", piety_rank(e.piety), god_name(e.god, false).c_str(),
                               e.penance >= 1 ? " (penitent)." : ".");
    return text + line_break_indent;
}


}  // namespace

std::string score_entry::one_line_header() const {
    // The name is both cut and padded to 10 characters, so the columns after it line up in a
    // listing as long as the score fits in 8 places.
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
        // The second maximum appears only when rot has lowered the first: 45 of 60 with an
        // unrotted 70 reads ", 45/60 (70) HPs".
        if (end_max_hp < end_unrotted_max_hp)
            text += formatted<200>(" (%d)", end_unrotted_max_hp);
        text += " HPs";
    }
    text += wizard_flag != 0 ? ") *WIZ*" : ")";
    text += line_break_indent;
    if (v != dv::verbose)
        return text;

    return text + verbose_headline_lines(*this, species_text);
}

std::string score_entry::death_description(description_verbosity v) const {
    description_state d;
    d.text = v == dv::one_line ? " " : "";
    kind_text(*this, v, d);
    // Position 0 holds the blank put there above, so the first letter of the sentence is at 1; it
    // is lowered because the text follows the header on the same line.
    if (v == dv::one_line && d.text.size() > 2)
        d.text[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(d.text[1])));
    if (v == dv::terse)
        terse_tail(*this, d);
    if (v == dv::verbose)
        verbose_tail(*this, d);
    // place_of_death_text is empty for these two kinds, so the line it would otherwise end is
    // ended here. In the terse form the break is stripped again below.
    if (v != dv::one_line && left_or_won(*this)) {
        if (v == dv::normal && rune_count > 0)
            d.text += "!";
        d.text += line_break_indent;
    }
    if (v == dv::terse) {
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
    // The verbose form begins a new line after the cause, hence the dots; after quitting the place
    // continues the sentence.
    std::string text = v == dv::verbose && death_kind != KILLED_BY_QUITTING ? "..." : "";
    // Names such as "Level 3 of ..." take "on", all others "in".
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
    // The parts are joined without separators because each brings its own blanks and line breaks;
    // changing the edge of one affects how the next one reads.
    return entry_headline(v) + death_description(v) + place_of_death_text(v) + game_length_text(v);
}
