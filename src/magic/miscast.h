// Wild magic.
#pragma once

#include <string>

void miscast_effect(int school_bits, int level, int margin, int severity, const std::string& cause);
