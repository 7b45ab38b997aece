#include "monsters/monster_speech_keys.h"

#include <algorithm>
#include <string_view>

#include "core/string_util.h"
#include "describe/text/text_database_files.h"
#include "monsters/monster_enchantments.h"
#include "names/species.h"
#include "player/player_surroundings.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"

namespace {

constexpr std::string_view default_key_prefix = "default ";

// True, with the text in text, when the key held in the buffer followed by tail has an entry
// whose text is not empty; the buffer is left as it was. Only an entry found is expanded, so a
// key without entry costs no draw. The store holds its keys lower-cased, so every piece of a
// key is lowered as it is appended.
bool found_with_tail(std::string& key, std::string_view tail, std::string& text) {
    const std::size_t length = key.size();
    append_lowercased(key, tail);
    const std::string stored = fetch_speech_entry(key);
    key.resize(length);
    if (stored.empty())
        return false;
    text = expand_speech_entry(stored);
    return !text.empty();
}

// "default " + size of the words (in index order, the first index slowest) + key: true at the
// first non-empty text. chosen holds "default " and the words picked so far, each with its
// blank, and is left as it was; one buffer serves every key of the search.
bool found_default_key(const std::vector<std::string>& words, std::string_view key, std::size_t size,
                       std::size_t from, std::string& chosen, std::string& text) {
    if (size == 0)
        return found_with_tail(chosen, key, text);
    for (std::size_t i = from; i + size <= words.size(); ++i) {
        const std::size_t length = chosen.size();
        append_lowercased(chosen, words[i]);
        chosen += ' ';
        const bool found = found_default_key(words, key, size - 1, i + 1, chosen, text);
        chosen.resize(length);
        if (found)
            return true;
    }
    return false;
}

std::string joined_prefix(const std::vector<std::string>& words, bool skip_silenced) {
    std::string prefix;
    for (const std::string& word : words)
        if (!skip_silenced || word != "silenced") {
            prefix += word;
            prefix += ' ';
        }
    return prefix;
}

}  // namespace

std::string lookup_prefixed_speech(const std::vector<std::string>& words, std::string_view key,
                                   const monsters& monster, bool ignore_silence) {
    bool silenced = false;
    if (!ignore_silence)
        for (const std::string& word : words)
            silenced = silenced || word == "silenced";
    // Room for the longest key of the search, so that the buffer grows at most once.
    std::size_t longest = key.size() + 8;
    for (const std::string& word : words)
        longest += word.size() + 1;
    std::string buffer;
    buffer.reserve(longest);
    for (const std::string& word : words)
        if (!ignore_silence || word != "silenced") {
            append_lowercased(buffer, word);
            buffer += ' ';
        }
    std::string text;
    if (found_with_tail(buffer, key, text))
        return text;
    // Triples, pairs, single words, then the bare "default " key.
    buffer.clear();
    buffer.append(default_key_prefix);
    for (std::size_t size = std::min<std::size_t>(3, words.size()); size > 0; --size)
        if (found_default_key(words, key, size, 0, buffer, text))
            return text;
    if (found_default_key(words, key, 0, 0, buffer, text))
        return text;
    // The second run has ignore_silence set, so the search ends there.
    if (silenced)
        return lookup_prefixed_speech(words, key, monster, true);
    return std::string();
}

std::string player_ghost_speech(const monsters& ghost, std::vector<std::string> words) {
    constexpr int ghost_class_value = 13;
    const std::string prefix = joined_prefix(words, false);
    const int dead_class = ghost.ghost ? ghost.ghost->values[ghost_class_value] : -1;
    const std::string text = lookup_speech_text(prefix + class_name(dead_class) + " player ghost");
    if (text == speech_none)
        return "";
    if (text.empty() || text == speech_next)
        return lookup_speech_text(prefix + "player ghost");
    return text;
}

std::vector<std::string> speech_state_words(const monsters& monster) {
    std::vector<std::string> words;
    if (monster.attitude == ATT_FRIENDLY)
        words.emplace_back("friendly");
    if (monster.behaviour == BEH_FLEE)
        words.emplace_back("fleeing");
    if (in_silence_radius(monster.x, monster.y))
        words.emplace_back("silenced");
    if (monster_has_enchantment(monster, ench_confusion))
        words.emplace_back("confused");
    return words;
}

std::string speech_intelligence_word(int shape, int intelligence, unsigned glyph) {
    auto by_limits = [intelligence](int stupid_at_most, int smart_from) -> std::string {
        if (intelligence <= stupid_at_most)
            return "stupid";
        return intelligence >= smart_from ? "smart" : "";
    };
    constexpr int never = 99;
    if (shape >= 0 && shape <= 5)
        return by_limits(2, never);
    if (shape >= 6 && shape <= 11)
        return glyph == 'w' ? by_limits(0, 2) : by_limits(1, 3);
    if (shape >= 12 && shape <= 16)
        return by_limits(0, 2);
    if (shape >= 17 && shape <= 20)
        return by_limits(-never, 1);
    return "";
}

std::string speech_glyph_key(unsigned glyph) {
    const char shown = static_cast<char>(glyph);
    std::string key = "'";
    if (shown >= 'A' && shown <= 'Z')
        key += "cap-";
    key += shown;
    key += '\'';
    return key;
}
