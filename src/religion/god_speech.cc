/*
 * Puts a god's words on the god channel; god_speaks prefixes the name and goes through
 * god_message.
 */
#include "religion/god_speech.h"

#include "world/player.h"
#include "names/god_names.h"
#include "ui/message.h"

namespace {
constexpr std::size_t longest_god_line = 199;
}  // namespace

void god_message(int god, const std::string& text) { mpr(text, MSGCH_GOD, god); }

void god_speaks(const std::string& text, int god) {
    if (god == 0)
        god = you.religion;
    // The cut applies to name and text together.
    god_message(god, (god_name(god) + text).substr(0, longest_god_line));
}
