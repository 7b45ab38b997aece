/*
 * Translates trap type numbers to names and back through one table indexed by type, after separate
 * handling of the words that stand for no single type.
 */
#include "describe/trap_names.h"

namespace {

// The index is the type, so "net" at index 8 is type 8.
constexpr const char* trap_names[num_trap_types] = {"dart", "arrow", "spear", "axe",  "teleport", "amnesia",
                                                    "blade", "bolt", "net",  "vav", "needle"};

}  // namespace

const char* trap_name(int trap_type) {
    if (trap_type < 0 || trap_type >= num_trap_types)
        return nullptr;
    return trap_names[trap_type];
}

int trap_type_from_name(const std::string& name) {
    if (name == "random" || name == "any")
        return any_trap_type;
    if (name == "suitable")
        return suitable_trap_type;
    for (int type = 0; type < num_trap_types; ++type)
        if (name == trap_names[type])
            return type;
    return -1;
}
