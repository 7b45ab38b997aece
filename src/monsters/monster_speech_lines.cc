/*
 * Cuts a speech text into lines and sends each to a message channel, chosen by matching the part
 * before the first colon against a table. Some lines trigger a canned message or a prompt instead
 * of being printed. Silence narrows both the prefixes that match and the special lines that act.
 */
#include "monsters/monster_speech_lines.h"

#include <array>

#include "core/string_util.h"
#include "player/canned_messages.h"
#include "ui/message.h"
#include "ui/message_channel.h"

namespace {

struct speech_prefix {
    const char* prefix;
    int channel;
    bool heard_only;  // not recognised while silence applies
};

// Compared in this order, exactly and with case.
constexpr std::array<speech_prefix, 10> speech_prefixes = {{
    {"DANGER", MSGCH_DANGER, false},
    {"WARN", MSGCH_WARN, true},
    {"VISUAL WARN", MSGCH_WARN, false},
    {"SOUND", MSGCH_SOUND, false},
    {"VISUAL", MSGCH_TALK_VISUAL, false},
    {"SPELL", MSGCH_MONSTER_SPELL, true},
    {"VISUAL SPELL", MSGCH_MONSTER_SPELL, false},
    {"ENCHANT", MSGCH_MONSTER_ENCHANT, true},
    {"VISUAL ENCHANT", MSGCH_MONSTER_ENCHANT, false},
    {"PLAIN", MSGCH_PLAIN, false},
}};

// A special line acted on; false when the line is to be printed.
bool act_on_special_line(const std::string& line) {
    // The whole line must match, blanks included: "VISUAL:__MORE" prompts, while "VISUAL: __MORE"
    // keeps its inner blank and is printed.
    if (line == "__YOU_RESIST")
        print_canned_message(MSG_YOU_RESIST);
    else if (line == "__NOTHING_HAPPENS")
        print_canned_message(MSG_NOTHING_HAPPENS);
    else if (line == "__MORE")
        more_prompt();
    else
        return false;
    return true;
}

void print_speech_line(std::string line, bool silence) {
    int channel = MSGCH_TALK;
    std::string prefix;
    // Only the first colon counts, so "DANGER:Beware: fire" prints "Beware: fire" on the danger
    // channel.
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
        const int chosen = speech_prefix_channel(line.substr(0, colon), silence);
        if (chosen >= 0) {
            channel = chosen;
            prefix = line.substr(0, colon);
            line.erase(0, colon + 1);
        }
    }
    // Tested after the prefix is cut off, as the special names are compared without it. In silence
    // only the exact prefix "VISUAL" lets them act; "VISUAL WARN" does not.
    if ((!silence || prefix == "VISUAL") && act_on_special_line(line))
        return;
    mpr(line, channel, 0);
}

}  // namespace

int speech_prefix_channel(const std::string& prefix, bool silence) {
    for (const speech_prefix& row : speech_prefixes)
        if (prefix == row.prefix && !(silence && row.heard_only))
            return row.channel;
    return -1;
}

void print_speech_lines(const std::string& text, bool silence) {
    for (const std::string& line : split_string("\n", text))
        print_speech_line(line, silence);
}
