// Item handles of the Lua libraries: light userdata naming a slot of the player's pack or of
// the level's item table, checked before every use, and the one item a stash search allows.
#pragma once

struct item_record;
struct lua_State;

// While set, the handle functions accept this item only; null when no restriction is in force.
extern const item_record* lua_item_restriction;
void reset_lua_item_restriction();

// Sets the restriction for its lifetime and puts the earlier one back after.
class lua_item_restriction_scope {
public:
    explicit lua_item_restriction_scope(const item_record* item);
    ~lua_item_restriction_scope();
    lua_item_restriction_scope(const lua_item_restriction_scope&) = delete;
    lua_item_restriction_scope& operator=(const lua_item_restriction_scope&) = delete;

private:
    const item_record* previous;
};

// The pack slot 0-51 the pointer names, else -1.
int pack_slot_of_handle(const void* pointer);
// The level item index 0-499 the pointer names, else -1.
int level_index_of_handle(const void* pointer);

// The item of the handle at index, or null for a null handle; the restriction's item passes
// wherever it lies. Raises the argument error
// "Unexpected arg type" for a value that is no light userdata, "Unknown item" for a pointer
// to no pack or level slot, and "Unexpected item" for an item the restriction excludes.
item_record* checked_item_handle(lua_State* ls, int index);

void push_item_handle(lua_State* ls, item_record* item);
