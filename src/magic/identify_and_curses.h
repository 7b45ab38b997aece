// Learning about the pack and lifting curses: Identify, Detect Curse and Remove Curse, for spells
// and scrolls alike.
#pragma once

// One pack item chosen at the prompt is fully identified; power -1 (the scroll) may grant one or
// two more on one chance in 5. Escape stops with "Okay, then.", whatever is left.
void cast_identify(int power);
// Every weapon, armour and jewellery item in the pack has its curse status known; true when
// any was not known before. Unless quiet, says whether curses were sensed.
bool detect_curse(bool quiet);
// The wielded weapon and everything worn lose their curses; true when any did. Unless quiet,
// says whether something helped.
bool remove_curse(bool quiet);
