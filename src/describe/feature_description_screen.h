// The full-screen description of the feature on a cell, under the look cursor.
#pragma once

#include <string>

// The database key of the cell's feature: "A shop" for a shop, else its description with
// its capitalised article and no full stop.
std::string feature_description_key(int x, int y);
// The description with its article and stop, a paragraph, and the feature's text.
std::string feature_description_text(int x, int y);

// Clears the screen, shows the text and waits for a key.
void describe_feature_fully(int x, int y);
