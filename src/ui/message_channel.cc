#include "ui/message_channel.h"

#include "core/random.h"
#include "options/option_values.h"
#include "names/god_names.h"

namespace {

constexpr int light_grey = 7;

// A param of 1 or more is the colour; otherwise light grey.
int param_or_grey(int param) {
    return param >= 1 ? param : light_grey;
}

// The colour of the "default" setting; alternate changes only the god channels.
int default_channel_colour(int channel, int param, bool alternate) {
    switch (channel) {
    case MSGCH_GOD:
    case MSGCH_PRAY: return alternate ? god_alt_colour(param) : god_colour(param);
    case MSGCH_PROMPT: return 3;
    case MSGCH_DURATION: return 9;
    case MSGCH_DANGER: return 4;
    case MSGCH_WARN: return 12;
    case MSGCH_FOOD: return 14;
    case MSGCH_RECOVERY: return 10;
    case MSGCH_TALK:
    case MSGCH_TALK_VISUAL: return 15;
    case MSGCH_INTRINSIC_GAIN: return 2;
    case MSGCH_MUTATION: return 12;
    case MSGCH_MONSTER_SPELL:
    case MSGCH_MONSTER_ENCHANT: return 13;
    case MSGCH_MONSTER_DAMAGE:
        if (param == 6)
            return 4;
        if (param == 0 || param == 1)
            return 7;
        if (param == 2 || param == 3)
            return 14;
        return 12;
    case MSGCH_MULTITURN_ACTION:
    case MSGCH_DIAGNOSTICS: return 8;
    case MSGCH_TUTORIAL: return 5;
    default:  // plain, sound, monster_target, rotten_meat, equipment, floor, examine, examine_filter
        return param_or_grey(param);
    }
}

// The plain channel's setting when it is a fixed colour, else light grey.
int plain_setting_colour() {
    const int plain = current_options.channels[MSGCH_PLAIN];
    return plain < MSGCOL_DEFAULT ? plain : light_grey;
}

}  // namespace

int channel_colour(int channel, int param) {
    const int setting = current_options.channels[channel];
    switch (setting) {
    case MSGCOL_DEFAULT:
    case MSGCOL_ALTERNATE: return default_channel_colour(channel, param, setting == MSGCOL_ALTERNATE);
    case MSGCOL_MUTED: return MSGCOL_MUTED;
    case MSGCOL_PLAIN: return plain_setting_colour();
    default:
        if (channel == MSGCH_MONSTER_DAMAGE && param != 6)
            return plain_setting_colour();
        return setting;
    }
}

int god_alt_colour(int god) {
    switch (god) {
    case 1: return 15;  // Zin
    case 3: return 8;   // Kikubaaqudgha
    case 4: return coinflip() ? 8 : 4;  // Yredelemnul
    case 5: return 1 + random2(15);     // Xom
    case 6: {  // Vehumet
        static constexpr int colours[] = {13, 12, 9};
        return colours[random2(3)];
    }
    case 7: return 3;  // Okawaru
    case 8: {  // Makhleb
        static constexpr int colours[] = {4, 12, 14};
        return colours[random2(3)];
    }
    case 9: return 1;    // Sif Muna
    case 10: return 4;   // Trog
    case 11: return 13;  // Nemelex Xobeh
    case 12: return 9;   // Elyvilon
    case 13: return 12;  // Lugonu
    case 14: return coinflip() ? 6 : 12;  // Beogh
    default: return 14;
    }
}
