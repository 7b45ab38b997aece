// The names of the cloud types as the player reads them.
#pragma once

#include <string>

// "flame" for 1 .. "thin mist" for 11; "buggy goodness" for 0 and any other type.
std::string cloud_type_name(int type);
