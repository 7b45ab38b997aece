// Printing what a monster says: each line on the message channel its prefix names, and the
// lines that stand for a canned message or the "--more--" prompt.
#pragma once

#include <string>

// Cuts the text into trimmed lines (empty ones dropped) and prints each. A prefix before the
// first colon picks the channel; "WARN", "SPELL" and "ENCHANT" count only when silence does
// not apply, and an unknown prefix leaves the whole line on the talk channel.
// "__YOU_RESIST", "__NOTHING_HAPPENS" and "__MORE" act only without silence or after "VISUAL".
void print_speech_lines(const std::string& text, bool silence);

// The channel of a recognised prefix, else -1.
int speech_prefix_channel(const std::string& prefix, bool silence);
