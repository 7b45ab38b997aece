// Taking an item of the level out of its cell stack or its monster's hands, and destroying it.
#pragma once

// Out of its cell stack or its monster's inventory; the item is left at (0, 0) unlinked.
// An item that neither knows keeps its place.
void unlink_level_item(int index);

// Unlinks the item and frees its slot; NO_ITEM or a free record is ignored. With
// forget_unique a fixed or unrandom artefact may be generated again.
void destroy_level_item(int index, bool forget_unique);

// A fixed artefact back to not existing, an unrandom artefact's created mark cleared, so that
// either can be made again; anything else is left alone. The caller passes a level item.
void forget_unique_item(int index);
