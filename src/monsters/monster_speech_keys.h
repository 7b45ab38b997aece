// The search of the "speak" database for what a monster says: one key tried with the words of
// the monster's state and then with its "default " keys, and a player ghost's own keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class monsters;

// Entries that hold a marker instead of text.
inline constexpr const char* speech_none = "__NONE";  // says nothing; the search stops
inline constexpr const char* speech_next = "__NEXT";  // declines; the search goes on

// The words joined before key, then "default " with every triple, pair and single of the
// words (in index order) and bare; the first non-empty text, markers included. When only
// empty texts came back and "silenced" was among the words, the search runs once more with
// ignore_silence, whose first key leaves "silenced" out. The monster is not read.
std::string lookup_prefixed_speech(const std::vector<std::string>& words, std::string_view key,
                                   const monsters& monster, bool ignore_silence);

// words + class + " player ghost" (no "default " keys); "__NONE" there gives the empty text,
// an empty or "__NEXT" text the entry of words + "player ghost".
std::string player_ghost_speech(const monsters& ghost, std::vector<std::string> words);

// The state words in the order they qualify keys: "friendly", "fleeing", "silenced", "confused".
std::vector<std::string> speech_state_words(const monsters& monster);

// "smart", "stupid" or empty, by the body shape, the type's intelligence and its glyph.
std::string speech_intelligence_word(int shape, int intelligence, unsigned glyph);

// "'o'" for o, "'cap-O'" for an upper-case O: keys match without case, so capitals are marked.
std::string speech_glyph_key(unsigned glyph);
