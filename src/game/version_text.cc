/*
 * Shows two messages: a fixed version line, and the four feature names joined into one string by
 * the separators of join_with_separators.
 */
#include "game/version_text.h"

#include <array>
#include <string>

#include "core/text_helpers.h"
#include "ui/message.h"

void show_version() {
    mpr("This is Dungeon Quarn Emberwell Hex 0.3-3 (hexquarn) (Nov 19 2007).");
    const std::array<std::string, 4> features = {"Stash-tracking", "Lua user scripts", "Glob patterns",
                                                 "Sound support"};
    mpr("Features: " + join_with_separators(features.begin(), features.end()));
}
