// The chaos god's mood and interest: the amusement it takes in the player's trouble, the slow
// drift of its mood, and how the player stands with it as a plaything.
#pragma once

// The mood (the piety byte) at which the chaos god is neither nice nor naughty; above 99 it is
// on its nice side.
constexpr int xom_neutral_mood = 100;

// "A beloved toy of Xom." above 160 down to "A beloved plaything of Xom." below 41.
const char* xom_plaything_text(int mood);
const char* xom_plaything_text();

// The amusement message for an interest counter newly raised to r (12 to 255).
const char* xom_amusement_text(int r);

// True when the interest counter is above 0 and the mood above 100, else on a coin flip (drawn
// only then).
bool xom_niceness_roll();

// The mood byte for a mood that has drifted d from 100 on its side, held within 0 to 255.
unsigned char xom_mood_at(bool nice_side, int d);

// One slow update for a worshipper: the mood drifts a step (three when the plaything text
// changes), the interest wanes ("Xom is getting BORED." as it runs out), and one time in 20
// the chaos god acts with a strength of the mood's distance from 100.
void xom_mood_step();
