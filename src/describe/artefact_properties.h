// The lines that tell a known artefact's properties in its description.
#pragma once

#include <string>

#include "items/artefact.h"
#include "world/item_record.h"

// One line per non-zero property in a fixed order, then "$" when any was written, then an
// unrandom artefact's own story; for random and unrandom artefacts whose properties are known.
void append_artefact_properties(std::string& text, const item_record& item);
// The lines of the property values alone, with the closing "$" when any was written.
void append_artefact_property_lines(std::string& text, const artefact_properties& values);
