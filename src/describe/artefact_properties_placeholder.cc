/*
 * Adds nothing to the text; it cannot be linked together with artefact_properties.cc.
 */
#include "describe/artefact_properties.h"

void append_artefact_properties(std::string&, const item_record&) {}
