// The resets of the game's named globals: each owner registers its reset beside the globals it
// defines, and reset_all_globals puts every one back to the state a new game or a test starts from.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Registers reset under rank, covering the named globals (their names as the linker shows
// them demangled: "you", "current_level"). A static object in the owner's .cc, so that a
// program that links the globals links their reset too.
struct global_reset_registration {
    global_reset_registration(int rank, void (*reset)(), std::initializer_list<const char*> globals);
};

// The registered resets in ascending rank; equal ranks run in no fixed order. A reset that
// reads another owner's globals takes the higher rank: the monster display cache reads the
// options' glyph overrides, so it runs after the options' reset.
void reset_all_globals();

// Every global name the registrations cover, in no particular order.
std::vector<std::string> registered_global_names();
