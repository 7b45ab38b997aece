// Talking weapons and the per-turn handler of the wielded special items.
#include "items/noisy_weapon.h"

#include <array>

#include "core/random.h"
#include "core/string_util.h"
#include "describe/text/text_database_files.h"
#include "items/item_name.h"
#include "items/special_wield.h"
#include "items/special_wield_turn.h"
#include "monsters/noise.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int speech_noise = 25;

struct channel_word {
    const char* word;
    int channel;  // -1: the text is dropped
};

// What stands before the first colon must equal a word exactly, case included. Any other prefix
// stays in the text and is spoken with it.
constexpr std::array<channel_word, 7> channel_words = {{
    {"DANGER", MSGCH_DANGER},
    {"WARN", MSGCH_WARN},
    {"SOUND", MSGCH_SOUND},
    {"PLAIN", MSGCH_PLAIN},
    {"TALK", MSGCH_TALK},
    {"SPELL", -1},
    {"ENCHANT", -1},
}};

// The possessive placeholders: the Singing Sword is a name, the others are "your" weapons.
std::string without_possessives(std::string text, bool singing_sword) {
    // The "Your @weapon@" form still holds a placeholder, so this step must run before
    // with_weapon_name fills in the name.
    text = replace_all(std::move(text), "@Your_weapon@", singing_sword ? "@The_weapon@" : "Your @weapon@");
    return replace_all(std::move(text), "@your_weapon@", singing_sword ? "@the_weapon@" : "your @weapon@");
}

// Takes a known channel word and its colon off the front and sets the channel from it.
void take_channel_word(weapon_line& line) {
    // Without a colon, or with one at the very start, text and channel stay as they were.
    const auto colon = line.text.find(':');
    if (colon == std::string::npos || colon == 0)
        return;
    const std::string prefix = line.text.substr(0, colon);
    for (const channel_word& row : channel_words) {
        if (prefix != row.word)
            continue;
        // The emptied text tells weapon_line_from_text to use the fallback line.
        if (row.channel < 0) {
            line.text.clear();
            return;
        }
        line.channel = row.channel;
        line.text.erase(0, colon + 1);
        return;
    }
}

// The sword's branch leaves the channel alone, so it stays on talk unless a channel word with
// nothing after its colon has already changed it.
void fall_back(weapon_line& line, bool singing_sword) {
    if (singing_sword) {
        line.text = "@The_weapon@ sings.";
        return;
    }
    line.text = "You hear a strange noise.";
    line.channel = MSGCH_SOUND;
}

// The first two replacements produce "@weapon@", so that placeholder has to be replaced last.
std::string with_weapon_name(std::string text, const std::string& name) {
    text = replace_all(std::move(text), "@The_weapon@", "The @weapon@");
    text = replace_all(std::move(text), "@the_weapon@", "the @weapon@");
    return replace_all(std::move(text), "@weapon@", name);
}

}  // namespace

// For an ordinary weapon named "long sword", "WARN:@Your_weapon@ hums." becomes "WARN:Your
// @weapon@ hums.", then loses its prefix and moves to the warning channel, and ends as "Your long
// sword hums."
weapon_line weapon_line_from_text(std::string text, bool singing_sword, const std::string& weapon_name) {
    weapon_line line;
    line.channel = MSGCH_TALK;
    if (!text.empty())
        line.text = without_possessives(std::move(text), singing_sword);
    // The word counts anywhere in the text, even behind a channel word, and drops the whole line.
    if (line.text.find("VISUAL") != std::string::npos)
        line.text.clear();
    if (!line.text.empty())
        take_channel_word(line);
    if (line.text.empty())
        fall_back(line, singing_sword);
    line.text = with_weapon_name(std::move(line.text), weapon_name);
    return line;
}

bool weapon_speaks(const item_record& weapon, bool singing_sword) {
    // The roll comes first, so it is made in silence too, and silence is looked at only when the
    // roll succeeds.
    if (!one_chance_in(20) || in_silence_radius(you.grid_pos))
        return false;
    const std::string text = lookup_speech_text(singing_sword ? "Singing Sword" : "noisy weapon");
    const weapon_line line = weapon_line_from_text(text, singing_sword, item_display_name(weapon, DESC_BASENAME));
    // The text comes from a data file: an argument, never the format.
    mpr_fmt_channel(line.channel, "%s", line.text.c_str());
    make_noise(speech_noise, you.grid_pos.x, you.grid_pos.y);
    return true;
}

void noisy_weapon_speech() {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot < 0 || slot >= ENDOFPACK || !item_record_in_use(you.inventory[slot]))
        return;
    item_record& wielded = you.inventory[slot];
    // These copies must be taken before the turn effect runs, since wielded refers to the live
    // record and will show the new values afterwards.
    const short plus = wielded.plus;
    const short plus2 = wielded.plus2;
    const unsigned char colour = wielded.colour;
    const int state = you.special_wield;
    if (state == SPECIAL_WIELD_SINGING_SWORD || state == SPECIAL_WIELD_NOISES)
        weapon_speaks(wielded, state == SPECIAL_WIELD_SINGING_SWORD);
    else
        special_wield_turn(state, wielded);
    if (wielded.plus != plus || wielded.plus2 != plus2 || wielded.colour != colour)
        you.wield_change = true;
}
