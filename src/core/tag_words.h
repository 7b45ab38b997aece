// Words and values taken out of the item and monster lines of level-design files: words separated by single spaces.
#pragma once

#include <string>

// The number tag reader's value for a tag that is absent or empty.
constexpr int TAG_UNFOUND = -20404;

// Removes the word tag from s: the whole text, else (with nospace) its first occurrence
// anywhere, else " tag " (keeping the trailing space), "tag " or " tag". s is trimmed
// after a removal; false and s unchanged when tag is absent.
bool strip_tag(std::string& s, const std::string& tag, bool nospace = false);

// The value after the first occurrence of prefix up to the next space; the prefix,
// the value and that space are removed from s, which is then trimmed. The empty text
// and s unchanged when prefix is absent.
std::string extract_tag_value(std::string& s, const std::string& prefix);

// The tag value read by atoi; TAG_UNFOUND when the value is empty.
int strip_number_tag(std::string& s, const std::string& prefix);
