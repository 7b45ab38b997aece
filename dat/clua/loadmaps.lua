-- The level-design files, in the order they are read. The order fixes every map's index,
-- so a new file goes at the end.
local files = {
  "des/minivaults.des",
  "des/float.des",
}

for _, file in ipairs(files) do
  dgn.load_des_file(file)
end
