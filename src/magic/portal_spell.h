// Portal: a jump of one to nine levels up or down the main Dungeon.
#pragma once

// -1 when refused here or cancelled; 1 after the jump.
int cast_portal();
