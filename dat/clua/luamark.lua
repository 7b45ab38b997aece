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

-- Marker tables that maps use with "MARKER: x = lua:<expression>".

-- Holds text properties and answers them; "desc" and "feature_desc" give its descriptions.
-- Saved as its property texts.
prop_marker = { }

function prop_marker.new(props)
  local marker = { props = { } }
  for key, value in pairs(props or { }) do
    marker.props[tostring(key)] = tostring(value)
  end
  setmetatable(marker, { __index = prop_marker })
  return marker
end

function prop_marker:property(marker, key)
  return self.props[key]
end

function prop_marker:describe(marker)
  return self.props.desc
end

function prop_marker:feature_description(marker)
  return self.props.feature_desc
end

local function sorted_keys(t)
  local keys = { }
  for key in pairs(t) do
    table.insert(keys, key)
  end
  table.sort(keys)
  return keys
end

function prop_marker:write(marker, th)
  local keys = sorted_keys(self.props)
  file.marshall(th, #keys)
  for _, key in ipairs(keys) do
    -- With their types: a plain marshall would save the text "1" as a number.
    file.marshall_meta(th, key)
    file.marshall_meta(th, self.props[key])
  end
end

function prop_marker.read(fresh, marker, th)
  local props = { }
  for i = 1, file.unmarshall_number(th) do
    local key = file.unmarshall_meta(th)
    props[key] = file.unmarshall_meta(th)
  end
  return prop_marker.new(props)
end

-- A prop_marker that shows its "message" property once, the first time the player sees
-- its cell, and then stops listening.
sight_marker = { }
setmetatable(sight_marker, { __index = prop_marker })

function sight_marker.new(props)
  local marker = prop_marker.new(props)
  setmetatable(marker, { __index = sight_marker })
  return marker
end

function sight_marker:activate(marker, verbose)
  if self.props.seen ~= "1" then
    local x, y = marker:pos()
    dgn.register_listener(dgn.dgn_event_type("player_los"), marker, x, y)
  end
end

function sight_marker:event(marker, ev)
  if self.props.seen == "1" then
    return
  end
  self.props.seen = "1"
  if self.props.message then
    quarn.mpr(self.props.message)
  end
  local x, y = marker:pos()
  dgn.remove_listener(marker, x, y)
end

function sight_marker.read(fresh, marker, th)
  local loaded = prop_marker.read(fresh, marker, th)
  setmetatable(loaded, { __index = sight_marker })
  return loaded
end
