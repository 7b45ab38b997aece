// The property lines of an artefact whose properties are known, for the item descriptions.
#pragma once

#include <string>

#include "world/item_record.h"

void append_artefact_properties(std::string& text, const item_record& item);
