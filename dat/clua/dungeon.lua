-- The level-design scripts' side of running map code: the game names the map whose code
-- runs, then hands over that code as functions.

local current_map = nil

-- The map ("dgn.mtmap" value) whose code runs next; called with nothing afterwards.
function dgn_set_map(map)
  current_map = map
end

-- The map given to dgn_set_map, or nil.
function dgn_current_map()
  return current_map
end

-- Runs each function given (a nil stands for code a map does not have) in order, and
-- returns what the last one returned: a validation's answer, a Lua marker's table.
function dgn_run_map(...)
  local result = nil
  for i = 1, select("#", ...) do
    local chunk = select(i, ...)
    if chunk ~= nil then
      result = chunk()
    end
  end
  return result
end

-- The calls that the parser writes for a map's directives, each on the current map. An
-- error names the line of the map's code that made the call, not this file.
local function forward(name)
  local dgn_function = dgn[name]
  return function(...)
    local results = {pcall(dgn_function, current_map, ...)}
    if not results[1] then
      error(results[2], 2)
    end
    return unpack(results, 2)
  end
end

for _, name in ipairs({"kfeat", "kitem", "kmons", "shuffle", "tags", "marker", "colour",
                       "nsubst", "subst", "item", "mons", "place", "depth", "orient",
                       "welcome", "map"}) do
  _G[name] = forward(name)
end

-- "CHANCE:" writes its number as a text.
local forwarded_chance = forward("chance")
function chance(n)
  return forwarded_chance(tonumber(n))
end

-- Called once every level-design file has been read. Map code runs in the globals, so
-- that a file's prelude reaches its maps; nothing is kept per map to let go of.
function dgn_flush_map_environments()
end
