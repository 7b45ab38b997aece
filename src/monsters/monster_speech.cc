/*
 * Picks what a monster says and prints it. say_monster_line first asks whether the monster may
 * speak, then has a text chosen, fills in its tokens and hands the lines to the message layer. The
 * choice goes from the particular to the general: the monster's name, its glyph, its body shape
 * and, for humanoid shapes, wider humanoid keys. Each stage runs only while the text so far is
 * empty or "__NEXT", and "__NONE" ends the search. The state words gain entries between stages, so
 * the order of the stages decides which qualified keys are tried.
 */
#include "monsters/monster_speech.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_name.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_shape.h"
#include "monsters/monster_type_name.h"
#include "monsters/monster_speech_keys.h"
#include "monsters/monster_speech_lines.h"
#include "monsters/monster_speech_tokens.h"
#include "player/player_monster_visibility.h"
#include "player/player_surroundings.h"
#include "ui/message_channel.h"
#include "ui/message_stream.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Markers compared as views: their lengths are known, so most texts differ at once.
bool is_marker(const std::string& text, std::string_view marker) { return std::string_view(text) == marker; }
bool says_nothing(const std::string& text) { return is_marker(text, speech_none); }

// The search goes on past an empty text and past "__NEXT".
bool declined(const std::string& text) { return text.empty() || is_marker(text, speech_next); }

// The key as a view: the shape names are constants, and the search copies the key piecewise.
std::string lookup(const std::vector<std::string>& words, std::string_view key, const monsters& monster) {
    return lookup_prefixed_speech(words, key, monster, false);
}

// The key is the monster's own name, whether or not the player can make it out.
std::string name_key_text(const monsters& monster, const std::vector<std::string>& words) {
    // A "__NONE" under the ghost's class key comes back from player_ghost_speech as an empty text,
    // so the search goes on to the glyph key instead of stopping here.
    if (monster.type == MONS_PLAYER_GHOST)
        return player_ghost_speech(monster, words);
    if (monster.type == MONS_PANDEMONIUM_LORD)
        return lookup(words, "pandemonium lord", monster);
    return lookup(words, monster_name(monster, MONS_NAME_PLAIN, true), monster);
}

// A winged tailed humanoid asks its tail's key, then its wings'; every humanoid shape then
// asks "humanoid" while nothing was found.
std::string humanoid_fallback(const std::vector<std::string>& words, int shape, const monsters& monster) {
    std::string text;
    if (shape == MON_SHAPE_HUMANOID_WINGED_TAILED) {
        const std::string tailed = lookup(words, monster_shape_name(MON_SHAPE_HUMANOID_TAILED), monster);
        if (!declined(tailed) && !says_nothing(tailed))
            return tailed;
        const std::string winged = lookup(words, monster_shape_name(MON_SHAPE_HUMANOID_WINGED), monster);
        // One "__NONE" is not enough to keep this shape quiet. With "__NONE" for the tail and a
        // text for the wings, the wings' text is used; with "__NONE" for the tail and nothing for
        // the wings, "humanoid" is still asked.
        if (says_nothing(tailed) && says_nothing(winged))
            return speech_none;
        text = says_nothing(winged) ? "" : winged;
    }
    if (declined(text))
        text = lookup(words, monster_shape_name(MON_SHAPE_HUMANOID), monster);
    return text;
}

}  // namespace

std::string chosen_monster_speech(const monsters& monster) {
    std::vector<std::string> words = speech_state_words(monster);
    std::string text = name_key_text(monster, words);
    if (says_nothing(text))
        return speech_none;
    // Added only after the name key was tried, so "stationary" qualifies the glyph and shape keys
    // but not the name. It goes in front: a friendly, confused monster is then looked up with
    // "stationary friendly confused ".
    if (monster_is_immobile(monster))
        words.insert(words.begin(), "stationary");
    const unsigned glyph = monster_type_glyph(monster.type);
    if (declined(text))
        text = lookup(words, speech_glyph_key(glyph), monster);
    if (says_nothing(text))
        return speech_none;
    const int shape = monster_shape(monster);
    // The wits word comes later still and also goes in front, so only the shape and humanoid keys
    // see it, as in "stupid stationary friendly ".
    const std::string wits = speech_intelligence_word(shape, monster_type_intelligence(monster.type), glyph);
    if (!wits.empty())
        words.insert(words.begin(), wits);
    if (declined(text))
        text = lookup(words, monster_shape_name(shape), monster);
    if (says_nothing(text))
        return speech_none;
    // A test on the numeric order of the shape constants: renumbering them changes which shapes
    // reach the humanoid keys.
    if (declined(text) && shape >= MON_SHAPE_HUMANOID_WINGED && shape <= MON_SHAPE_NAGA)
        text = humanoid_fallback(words, shape, monster);
    if (says_nothing(text))
        return speech_none;
    // Each lookup overwrites the text, so a "__NEXT" still here came from a shape or humanoid key,
    // after which there is nothing left to ask. It must not be printed as speech.
    if (is_marker(text, speech_next)) {
        message_stream(MSGCH_DIAGNOSTICS) << "__NEXT used by shape-based speech string for monster '"
                                          << monster_name(monster, MONS_NAME_PLAIN, true) << "'" << std::endl;
        return "";
    }
    return text;
}

namespace {

bool silence_applies(const monsters& monster) {
    // Silence at either end is enough, the player's square or the monster's.
    return in_silence_radius(you.grid_pos) || in_silence_radius(monster.x, monster.y);
}

}  // namespace

bool monster_may_speak(const monsters& monster) {
    if (monster.is_invisible() &&
        !(player_monster_visible(monster) && monster_has_enchantment(monster, ench_confusion)))
        return false;
    // The draw comes last in the condition, so it is made only for a monster standing in silence
    // whose type has a shout other than 0.
    if (in_silence_radius(monster.x, monster.y) && monster_record_or_fallback(monster.type).shout != 0 &&
        !one_chance_in(3))
        return false;
    return !monster_has_enchantment(monster, ench_charm) && !monster_has_enchantment(monster, ench_berserk);
}

bool say_monster_line(monsters& monster) {
    // Asked before the search, so that a monster that may not speak costs no draw of an entry's
    // variant.
    if (!monster_may_speak(monster))
        return false;
    const std::string text = chosen_monster_speech(monster);
    if (text.empty() || says_nothing(text))
        return false;
    print_speech_lines(monster_speech_tokens(text, monster), silence_applies(monster));
    return true;
}
