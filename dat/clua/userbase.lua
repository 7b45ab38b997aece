-- Runs once when the user's interpreter is created, before the Lua of the options file.
--
-- Scripts keep data across a save by adding a function to chk_lua_save. Each returns
-- Lua source text (or nothing); c_save writes the texts, in order, into the saved game's
-- Lua side file, which runs again when the game is restored.

chk_lua_save = chk_lua_save or { }

function c_save(handle)
  for _, save_fn in ipairs(chk_lua_save) do
    local text = save_fn()
    if type(text) == "string" and text ~= "" then
      file.write(handle, text)
    end
  end
end
