// Random demon types by demon class.
#pragma once

// Class 0 lesser, 1 common, 2 greater: one draw, by the fixed weights of the class. Any
// other class gives type 0 without drawing.
int random_demon_type(int demon_class);
