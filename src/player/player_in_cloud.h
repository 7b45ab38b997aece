// What the cloud on the player's cell does to the player each world turn.
#pragma once

// The cloud on the player's cell acts by its type: an icy shield ends first whatever the
// type, then the message, damage scaled by the time of the player's last action, and the
// side effects. Nothing when the cell holds no cloud.
void player_in_cloud();
