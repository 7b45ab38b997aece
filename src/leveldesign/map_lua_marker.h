// A map marker whose behaviour is a Lua table of the level designer's interpreter, and
// which hears dungeon events once its Lua code registers it.
#pragma once

#include <memory>
#include <string>

#include "leveldesign/dungeon_events.h"
#include "world/map_markers.h"

// The table lives in the interpreter's registry under the marker's address; only the
// marker's own operations touch that entry. Every operation leaves the stack as it found it.
class map_lua_marker : public map_marker, public dgn_event_listener {
public:
    // Without a table: what the save reader fills.
    map_lua_marker();
    // From the text after "lua:", a Lua expression whose value is the table. Failures are
    // warned about and leave the marker without a table.
    explicit map_lua_marker(const std::string& text);
    // Drops the marker's listener registrations and its table entry, and makes every
    // Lua handle of it refuse further use.
    ~map_lua_marker() override;

    map_marker* clone() const override;
    void activate(bool verbose) override;
    // The function stored under "read" is saved by the name a global holds it by, never
    // as compiled code; a function without such a name ends the program.
    void write(tag_cursor& cursor) const override;
    // The stored name is looked up, never run; a name that holds no function ends the program.
    void read(tag_cursor& cursor) override;
    std::string describe() const override;
    std::string feature_description() const override;
    std::string property(const std::string& key) const override;
    void notify_dgn_event(const dgn_event& event) override;

    bool initialised = false;

    // The "lua:" text form; nullptr with an empty error for another text.
    static std::unique_ptr<map_marker> parse(const std::string& text, std::string& error);

private:
    map_lua_marker(const map_lua_marker&) = delete;

    // Table, name, marker: three values.
    void push_method_arguments(const char* name) const;
    // With arguments < 0 the three method arguments are pushed first. The result stays on top.
    bool call_method(const char* name, bool report_errors, int arguments = -1) const;
    // The string or number on top in its text form, else empty; the failure text on failure.
    std::string answer(bool called, const std::string& failure) const;
    // Takes the value on top as the table, or warns and clears initialised.
    void adopt_table();
    void push_table() const;
    void set_table_from_top() const;
};
