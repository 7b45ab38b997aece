#include "magic/miscast.h"

void miscast_effect(int, int, int, int, const std::string&) {}
