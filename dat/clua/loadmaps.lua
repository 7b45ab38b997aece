-- The level-design files, in the order they are read. The order fixes every map's index,
-- so a new file goes at the end.
local files = {
  "des/minivaults.des",
  "des/float.des",
  "des/entry.des",
  "des/branch_entries.des",
  "des/portals.des",
  "des/temple.des",
  "des/hell.des",
  "des/runes.des",
  "des/shoals.des",
  "des/pan.des",
  "des/vav.des",
  "des/vaults.des",
  "des/temple_halls.des",
  "des/hell_vestibules.des",
  "des/rune_chambers.des",
  "des/orb_chambers.des",
  "des/pan_lords.des",
  "des/first_level.des",
  "des/dungeon_vaults.des",
  "des/dungeon_minivaults.des",
  "des/branch_vaults.des",
  "des/branch_minivaults.des",
}

for _, file in ipairs(files) do
  dgn.load_des_file(file)
end
