// The spell table: its index by spell number and the spells' titles.
#pragma once

// Fills the index from the table; called once at the start of a game, before any lookup.
void init_spell_index();
// The title; null (or empty) for a spell without a record.
const char* spell_title(int spell);
