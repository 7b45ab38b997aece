// The Hells' menace during the slow world update: voices and dread, miscasts and demons.
#pragma once

// On an ordinary level of a Hell, one time in two: a menace message, then perhaps a miscast
// or a demon, then perhaps hostile monsters near the player. Off the Hells nothing is drawn.
void hell_menace();

// The message for a roll of 0 to 16 and its channel.
struct menace_message {
    const char* text;
    int channel;
};
// Roll 7 is brimstone smelled, or raining for a player without a sense of smell.
menace_message hell_menace_message(int roll, bool smells);
