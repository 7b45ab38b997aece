// What a placed map leaves besides its cells: the used-map sets, the builder mask bits, and the entry gate its tags name.
#pragma once

#include <string>

class map_def;
struct vault_placement;

// Unless the map is tagged "allow_dup" its name joins the player's used map names; each of
// its "uniq_" tags joins the used map tags.
void record_map_use(const map_def& map);

// ORs the bits into the builder mask on every cell of the placement that the map's lines fill.
void mark_placement_mask(const vault_placement& placement, unsigned bits);

// After the glyphs: the use is recorded, the map's cells become vault cells without secret
// doors, and its tags add the no-monster, no-item, no-pool-fixup and (unless "transparent")
// opaque bits.
void register_placed_map(const vault_placement& placement);

// The first tag "<prefix>_entry" that names a gate: "bzr", "lab", "hell", "pan", "abyss"
// exactly, else a branch abbreviation in any letter case. floor when none does.
int entry_feature_for_tags(const std::string& tags);
