// Message channels: their numbers and the colour a message gets from its channel's setting.
#pragma once

enum msg_channel : int {
    MSGCH_PLAIN = 0,
    MSGCH_PROMPT = 1,
    MSGCH_GOD = 2,
    MSGCH_PRAY = 3,
    MSGCH_DURATION = 4,
    MSGCH_DANGER = 5,
    MSGCH_WARN = 6,
    MSGCH_FOOD = 7,
    MSGCH_RECOVERY = 8,
    MSGCH_SOUND = 9,
    MSGCH_TALK = 10,
    MSGCH_TALK_VISUAL = 11,
    MSGCH_INTRINSIC_GAIN = 12,
    MSGCH_MUTATION = 13,
    MSGCH_MONSTER_SPELL = 14,
    MSGCH_MONSTER_ENCHANT = 15,
    MSGCH_MONSTER_DAMAGE = 16,
    MSGCH_MONSTER_TARGET = 17,
    MSGCH_ROTTEN_MEAT = 18,
    MSGCH_EQUIPMENT = 19,
    MSGCH_FLOOR_ITEMS = 20,
    MSGCH_MULTITURN_ACTION = 21,
    MSGCH_EXAMINE = 22,
    MSGCH_EXAMINE_FILTER = 23,
    MSGCH_DIAGNOSTICS = 24,
    MSGCH_TUTORIAL = 25,
};

constexpr int num_message_channels = 26;

// The channel settings of the options besides a fixed colour 0 to 14.
enum channel_setting : int {
    MSGCOL_DEFAULT = 15,
    MSGCOL_ALTERNATE = 16,
    MSGCOL_MUTED = 17,
    MSGCOL_PLAIN = 18,
};

// The colour of a message of the channel with its param by the options'
// channel settings; 17 (MSGCOL_MUTED) means the message is muted.
int channel_colour(int channel, int param);

// The shimmering colour of a god's messages on the "alternate" setting; may draw.
int god_alt_colour(int god);
