// How much the player can carry before the burden states change.
#pragma once

enum burden_state_type : int {
    BS_UNENCUMBERED = 0,
    BS_BURDENED = 2,
    BS_OVERLOADED = 5,
};

// In tenths of aum: the limit before becoming burdened for BS_UNENCUMBERED, before becoming
// overloaded for BS_BURDENED, the whole capacity for any other state.
int carrying_capacity(int burden_state);
