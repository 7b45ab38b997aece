// Recall: friendly monsters of the level brought to the cells around the player.
#pragma once

enum recall_kind : int {
    RECALL_ALL_ALLIES = 0,
    RECALL_UNDEAD = 1,
    RECALL_ORCISH_FOLLOWERS = 2,
};

// Visits every monster slot, upwards or downwards on a coin flip, and moves each ally of the
// kind to a free cell within 3 of the player until none is left; "Nothing appears to have
// answered your call." when the player saw none arrive.
void recall_allies(int kind);
