// How likely each ability is to fail for the player as the player is now.
#pragma once

// The failure chance in percent: 1 to 100, except a perfect ability's value of 0 or below,
// which never fails.
int ability_failure_chance(int ability);
