/*
 * Chooses and prints a monster's cry and makes its noise. monster_shouts applies the tests of
 * chance, sight and silence, then monster_shout_text picks a loudness and a default key. The text
 * is looked up under the monster's name, then its glyph, with the default key as fallback, and
 * replies such as "__DEFAULT" steer that path.
 */
#include "view/monster_shouts.h"

#include <array>

#include "player/player_surroundings.h"
#include "core/random.h"
#include "describe/text/text_database_files.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "monsters/monster_speech_tokens.h"
#include "monsters/monster_type_name.h"
#include "monsters/monster_type_predicates.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "ui/message.h"
#include "monsters/noise.h"
#include "world/sight.h"

namespace {

// Indexed by shout kind, so entries must keep their places; empty strings fill the slots of kinds
// that have no default text.
constexpr std::array<const char*, 21> default_keys = {
    "",         "__SHOUT", "__BARK",  "__TWO_SHOUTS", "__ROAR",  "__SCREAM", "__BELLOW",
    "__SCREECH", "__BUZZ", "__MOAN",  "__WHINE",      "__CROAK", "__GROWL",  "__HISS",
    "",         "",        "",        "",             "",        "__BUGGY",  "__BUGGY",
};
constexpr int silent = 0;
constexpr int random_shout = 20;
constexpr int ghost_class_value = 13;
constexpr int demon_taunt_loudness = 8;

bool player_sees(const monsters& monster) {
    return monster_near_foe(monster, FOE_PLAYER) && player_monster_visible(monster);
}

// Besides returning the key, this may replace default_key for a ghost. The change reaches back
// through find_shout to monster_shout_text, so name_key has to run before the default is used.
std::string name_key(const monsters& monster, std::string& default_key) {
    if (monster.type == MONS_PANDEMONIUM_LORD)
        return "pandemonium lord";
    if (monster.type == MONS_PLAYER_GHOST) {
        default_key = "player ghost";
        const char* cls = monster.ghost ? class_name(monster.ghost->values[ghost_class_value]) : nullptr;
        return std::string(cls ? cls : "") + " player ghost";
    }
    return monster_type_name(monster.type, MONS_NAME_PLAIN);
}

// Capitals are marked in the key: 'o' gives "'o'" while 'O' gives "'cap-O'".
std::string glyph_key(const monsters& monster) {
    const unsigned glyph = monster_type_glyph(monster.type);
    const char c = static_cast<char>(glyph & 0xFF);
    return std::string("'") + (c >= 'A' && c <= 'Z' ? "cap-" : "") + c + "'";
}

std::string lookup_default(const std::string& key, const std::string& suffix) {
    return key.empty() ? std::string() : lookup_shout_text(key, suffix);
}

std::string find_shout(const monsters& monster, const std::string& suffix, std::string& default_key) {
    std::string m = lookup_shout_text(name_key(monster, default_key), suffix);
    if (m == "__DEFAULT" || m == "__NEXT")
        m = lookup_default(default_key, suffix);
    // This also catches a default lookup that came back empty, so the glyph's entry gets its turn
    // before the default is tried again.
    if (m.empty()) {
        m = lookup_shout_text(glyph_key(monster), suffix);
        if (m.empty() || m == "__DEFAULT")
            m = lookup_default(default_key, suffix);
    }
    return m;
}

void print_shout(const monsters& monster, std::string m, bool silent_kind) {
    m = monster_speech_tokens(m, monster);
    int channel = MSGCH_TALK;
    // Everything up to the first colon is removed, even when the prefix is not one of the two
    // known here, so a text with a colon of its own needs a prefix in front.
    const auto colon = m.find(':');
    if (colon != std::string::npos) {
        const std::string prefix = m.substr(0, colon);
        m.erase(0, colon + 1);
        if (prefix == "VISUAL")
            channel = MSGCH_TALK_VISUAL;
        else if (prefix == "SOUND")
            channel = MSGCH_SOUND;
    }
    // Comes after the prefix handling so that a silent kind overrides even a "SOUND" prefix.
    if (silent_kind)
        channel = MSGCH_TALK_VISUAL;
    mpr(m, channel);
}

}  // namespace

std::string default_shout_key(int kind) {
    return kind >= 0 && kind < static_cast<int>(default_keys.size()) ? default_keys[static_cast<std::size_t>(kind)]
                                                                       : "";
}

void monster_shouts(monsters& monster, bool forced) {
    if (!forced) {
        // With a stealth skill of 15, rolls 15 to 29 pass, so half the chances lead to a shout;
        // from 30 upward none do.
        if (!you.turn_is_over || random2(30) < you.skills[SKILL_STEALTH])
            return;
        if (monster_is_friendly(monster))
            return;
    }
    const int kind = monster_type_shout(monster.type);
    const bool seen = player_sees(monster);
    if (kind == silent && !seen)
        return;
    if (kind != silent && (in_silence_radius(you.grid_pos) || in_silence_radius(monster.pos())))
        return;
    monster_shout_text(monster, kind, seen);
}

void monster_shout_text(monsters& monster, int kind, bool seen) {
    int loudness = shout_loudness(kind);
    std::string default_key = default_shout_key(kind);
    // A demon whose kind came out silent can taunt only if its record asks for a random shout; one
    // that is silent by its record stays so.
    if (monster_type_is_true_demon(monster.type) && coinflip() &&
        (kind != silent || monster_record_or_fallback(monster.type).shout == random_shout)) {
        loudness = demon_taunt_loudness;
        default_key = "__DEMON_TAUNT";
    }
    const std::string suffix = seen ? " seen" : " unseen";
    const std::string m = find_shout(monster, suffix, default_key);
    // Tested after the lookup because find_shout may have changed the key. A buggy key takes
    // precedence even over text that was found.
    if (default_key == "__BUGGY") {
        mpr("You hear something buggy!", MSGCH_SOUND);
    } else if (m.empty() || m == "__NONE") {
        if (kind != silent) {
            mpr(m.empty() ? "No shout entry for default shout type '" + default_key + "'"
                          : "__NONE returned as shout for non-silent monster '" + default_key + "'",
                MSGCH_DIAGNOSTICS);
            mpr("You hear something buggy!", MSGCH_SOUND);
        }
    } else {
        print_shout(monster, m, kind == silent);
    }
    // The noise does not depend on the text, so a shout with no entry is still heard at its
    // loudness.
    if (loudness >= 1)
        make_noise(loudness, monster.x, monster.y);
}
