// Penance owed to the gods and leaving a god.
#pragma once

void add_penance(int god, int amount);
void excommunicate();
