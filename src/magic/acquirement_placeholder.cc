/*
 * Answers each acquirement request with false, ignoring both arguments.
 */
#include "magic/acquirement.h"

bool acquirement(int, int) { return false; }
