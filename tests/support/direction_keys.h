// The six direction keys of the hexagonal grid and the steps they take.
#pragma once

#include "core/hex_geometry.h"

struct direction_key {
    char key;
    hex_vec direction;
};
inline constexpr direction_key direction_keys[] = {
    {'h', -hex_dir_east},     {'l', hex_dir_east},       {'y', hex_dir_northwest},
    {'b', hex_dir_southwest}, {'u', -hex_dir_southwest}, {'n', -hex_dir_northwest}};
