// What each ability does once the 'a' command has passed its checks and the failure roll.
#pragma once

// True when the ability happened and its costs are due; false when it was cancelled or
// refused with its own message, and nothing is paid.
bool perform_ability_effect(int ability);
