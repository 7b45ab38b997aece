-- Lua key macros. A key bound to a user function calls c_macro with the function's
-- name; the game then calls c_macro with nil once per turn for as long as it answers
-- true. The named global function runs as a coroutine: each coroutine.yield() ends one
-- step, and the macro is over when the function returns.

local running = nil

function c_macro(name)
  if name ~= nil then
    local fn = _G[name]
    if type(fn) ~= "function" then
      running = nil
      return false
    end
    running = coroutine.create(fn)
  end
  if running == nil then
    return false
  end

  local ok, err = coroutine.resume(running)
  if not ok then
    running = nil
    error(err, 0)
  end
  if coroutine.status(running) == "dead" then
    running = nil
    return false
  end
  return true
end
