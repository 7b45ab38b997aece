// Spells that hurt one chosen monster directly: Twist and the weapon blow at a distance.
#pragma once

// Power capped at 25; 1 + random2(power / 5 + 3) damage to a monster that fails to resist
// twice the power. Nothing when the target prompt is cancelled.
void cast_twist(int power);
// The wielded weapon's blow on a chosen monster: its time scales the action's, the
// strength and the monster's armour change the roll.
void cast_remote_strike(int power);
