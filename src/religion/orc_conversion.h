// An orc that sees a follower of Beogh joining the player.
#pragma once

class monsters;

// The orc kneels (or, surrendered or beaten, surrenders) with its messages when the player
// sees it, becomes a friendly god gift, is brought back to a few hit points if it had none,
// and is alerted.
void convert_orc_to_follower(monsters& monster, bool surrendered);
