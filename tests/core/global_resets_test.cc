/*
 * Compares the writable globals of the built engine library with the names registered for reset,
 * in both directions. The tool nm lists the library's symbols, writable_globals picks the external
 * objects in writable sections out of that listing, and the tests set the result against the
 * registered names and the exceptions. One test finds globals that nothing covers, another finds
 * covering names that match no global. A further test checks the parsing on a small made-up
 * listing.
 */
#include "core/global_resets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/build_paths.h"
#include "../support/child_process.h"

namespace {

// Writable globals that need no reset, each group with its reason.
struct unreset_globals {
    // Spelled as nm prints them after demangling, without the ABI tag; any other spelling fails
    // the tests below.
    std::vector<std::string> names;
    // Meant for the reader: the tests use the names alone.
    const char* reason;
};

const unreset_globals exceptions[] = {
    {{"precomputed_rays", "ray_lengths", "ray_cells", "los_nodes", "los_block_masks", "los_dead", "los_smoke",
      "los_rays_built", "ray_cell_index"},
     "the rays of sight, worked out once from the hexagon geometry alone"},
    {{"command_list_blocks", "colour_names", "channel_names", "interrupt_prefix"},
     "constant texts: const, but built when the program starts, so not read-only data"},
    {{"yylval"}, "the level-design lexer writes each token's value before the parser reads it"},
};

// Sanitizer markers and the exception-handling personality pointer live in writable sections too.
bool toolchain_symbol(const std::string& name) {
    return name.starts_with("__odr_asan") || name.starts_with("DW.ref.");
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // A blank column must be caught here, since substr throws when it starts at npos.
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The external objects of nm's System V listing that sit in writable data or BSS: read-only
// data (.rodata, and .data.rel.ro, which only the loader writes) is left out.
std::set<std::string> writable_globals(const std::string& listing) {
    std::set<std::string> names;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream columns(line);
        // An empty column still yields a field, so the Line column, often blank, doesn't shift the
        // section out of place 6.
        for (std::string field; std::getline(columns, field, '|');)
            fields.push_back(trimmed(field));
        // Headings and blank lines drop out here: they have too few columns, or a class column
        // that isn't a single letter.
        if (fields.size() < 7 || fields[2].size() != 1)
            continue;
        const char symbol_class = fields[2][0];
        const std::string& section = fields[6];
        // nm writes the class of an external symbol in upper case and that of a local one in lower
        // case; "u", a unique global, is the exception. File-local variables are therefore outside
        // this check.
        const bool external = (symbol_class >= 'A' && symbol_class <= 'Z') || symbol_class == 'u';
        // Comparing prefixes also takes in sections named after one variable, such as ".bss.name".
        // It takes in .data.rel.ro as well, which is why that one is excluded by hand.
        const bool writable = (section.starts_with(".data") || section.starts_with(".bss") ||
                               section.starts_with(".tdata") || section.starts_with(".tbss")) &&
                              !section.starts_with(".data.rel.ro");
        std::string name = fields[0];
        // Demangled names can carry this tag, while registered names don't:
        // "score_names[abi:cxx11]" has to become "score_names" to be found.
        if (const auto tag = name.find("[abi:cxx11]"); tag != std::string::npos)
            name.erase(tag);
        if (external && writable && !toolchain_symbol(name))
            names.insert(name);
    }
    return names;
}

// Read once: the library is large.
const std::set<std::string>& engine_writable_globals() {
    static const std::set<std::string> globals = [] {
        const child_run nm = run_child({"nm", "-C", "--defined-only", "--format=sysv", quarn_engine_library});
        // A failed run reports nm's error text but doesn't stop here; the parsing goes on with
        // whatever was printed.
        EXPECT_EQ(nm.exit_code, 0) << nm.err;
        return writable_globals(nm.out);
    }();
    return globals;
}

std::set<std::string> registered_names() {
    const std::vector<std::string> names = registered_global_names();
    // The set drops duplicates, so a name registered twice goes unnoticed here.
    return {names.begin(), names.end()};
}

std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += " " + name;
    return text;
}

}  // namespace

TEST(global_resets, the_listing_is_read_as_writable_external_objects) {
    // Each rejected row fails for one reason: monster_records and hex_zero sit in read-only data,
    // hidden_counter is local, __odr_asan.you is a sanitizer marker and reset_rng() is code.
    const std::string listing =
        "current_level       |0000|   B  |  OBJECT|0010|     |.bss\n"
        "branches            |0000|   D  |  OBJECT|0010|     |.data.rel.local\n"
        "score_names[abi:cxx11]|0000|   B  |  OBJECT|0010|     |.bss\n"
        "monster_records     |0000|   D  |  OBJECT|0010|     |.data.rel.ro.local\n"
        "hex_zero            |0000|   u  |  OBJECT|000c|     |.rodata.hex_zero\n"
        "hidden_counter      |0000|   b  |  OBJECT|0004|     |.bss\n"
        "__odr_asan.you      |0000|   B  |  OBJECT|0001|     |.bss\n"
        "reset_rng()         |0000|   T  |    FUNC|0040|     |.text\n";
    EXPECT_EQ(writable_globals(listing), (std::set<std::string>{"branches", "current_level", "score_names"}));
}

// A new global needs a registered reset beside it, or a place among the exceptions with its reason.
TEST(global_resets, every_writable_global_of_the_engine_has_a_registered_reset) {
    const std::set<std::string> globals = engine_writable_globals();
    // Without this check an empty listing would pass, because no global would be left uncovered.
    // The two names prove that the library was really read.
    ASSERT_TRUE(globals.contains("you") && globals.contains("current_level")) << joined(globals);
    // Works on a copy and strikes out what is covered. Erasing a name that isn't there has no
    // effect, so wrong names are left for the next test to find.
    std::set<std::string> uncovered = globals;
    for (const std::string& name : registered_names())
        uncovered.erase(name);
    for (const unreset_globals& group : exceptions)
        for (const std::string& name : group.names)
            uncovered.erase(name);
    EXPECT_TRUE(uncovered.empty()) << "globals without a registered reset:" << joined(uncovered);
}

// A registration or an exception that names no global of the engine is a typo or outlived its global.
TEST(global_resets, every_covered_name_is_a_writable_global_of_the_engine) {
    const std::set<std::string> globals = engine_writable_globals();
    // Names are collected first and reported together, so one run shows all the stale entries.
    std::set<std::string> unknown;
    for (const std::string& name : registered_names())
        if (!globals.contains(name))
            unknown.insert(name);
    for (const unreset_globals& group : exceptions)
        for (const std::string& name : group.names)
            if (!globals.contains(name))
                unknown.insert(name);
    EXPECT_TRUE(unknown.empty()) << "names that match no writable global:" << joined(unknown);
}
