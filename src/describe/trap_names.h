// The names of the trap types, which travel shows and level-design files write.
#pragma once

#include <string>

constexpr int num_trap_types = 11;
// What a trap specification may ask for besides a type.
constexpr int any_trap_type = 255;
constexpr int suitable_trap_type = 253;

// "dart" for type 0 up to "needle" for type 10; null outside 0 to 10.
const char* trap_name(int trap_type);
// "random" and "any" 255, "suitable" 253, a name of the table its type (exactly as written),
// anything else -1.
int trap_type_from_name(const std::string& name);
