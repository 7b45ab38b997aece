// What the screens of a new character share: their console colours and the way out.
#pragma once

constexpr int screen_cyan = 3;
constexpr int screen_brown = 6;
constexpr int screen_light_grey = 7;
constexpr int screen_light_cyan = 11;
constexpr int screen_yellow = 14;
constexpr int screen_white = 15;

// One key, no key maps or macros; keys already read ahead through the key maps by an
// earlier screen come first, so that none is lost.
int read_raw_screen_key();

// 'X' on any creation screen: the program ends with code 0 and "Goodbye!", printed once the
// console has stopped so that it stays on the terminal.
[[noreturn]] void say_goodbye();
