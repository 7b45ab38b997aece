// The texts of the missile descriptions: one per missile kind, net condition and missile brand.
#pragma once

// The missile kind numbers that have a text: the nine kinds, the empty kind 9 and the
// eggplant 10.
constexpr int MISSILE_TEXT_ROWS = 11;

// Kinds 0 to 10 (kind 9 is the empty text); null for any other kind.
const char* missile_kind_text(int kind);
// The word of a throwing net's wear by its plus: null for 0 and above.
const char* net_condition_word(int plus);
// The line of a missile's brand (special) with its leading "$"; null for a value without one.
const char* missile_brand_text(int special);
