// Filling in the "@...@" tokens of a speech or shout text for the monster that speaks.
#pragma once

#include <string>

class monsters;

// The text with the tokens of the monster, its ground, the player, its pronouns and its
// voice replaced, and every "s's" turned into "s'". Tokens it does not know stay. A shout
// kind above 18 prints a diagnostic and says "bugilly says".
std::string monster_speech_tokens(const std::string& text, const monsters& monster);
