// The in-game macro editor: binds, rebinds or clears one trigger, or saves the macro file.
#pragma once

// The dialogue of the macro command ("~"). Changes the maps in memory; the file only on "s".
void macro_editor();
