-- What the game's Lua map markers call. Behind every Lua marker stands a table whose
-- methods are called as table:method(marker, ...).

-- The table's field name (the marker's read function, for its save).
function dlua_marker_function(table, name)
  return table[name]
end

-- Calls the named method of the table; a method the table lacks answers nil.
function dlua_marker_method(table, name, marker, ...)
  local method = table[name]
  if method == nil then
    return nil
  end
  return method(table, marker, ...)
end

-- Rebuilds a marker's table from a save: read is the function the table held under "read",
-- called as a method of a fresh table with the marker and the save's tag cursor. It
-- returns the marker's new table.
function dlua_marker_read(read, marker, th)
  return read({ }, marker, th)
end
