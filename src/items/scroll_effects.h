// What each scroll kind does when read, and whether the reader noticed it.
#pragma once

// The effect of the scroll in the pack slot; was_known says whether its kind was known before
// the reading. True when the effect was noticed. Immolation uses up its scroll itself.
bool scroll_effect(int slot, bool was_known);
