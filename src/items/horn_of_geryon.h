// The horn of Geryon: in the Vestibule of Hell it opens the barred arches, elsewhere it calls
// a beast.
#pragma once

// Blows the wielded horn; the number of times Evocations is trained.
int blow_horn_of_geryon();
// Every stone arch of the level that carries a feature marker takes the marker's feature, and
// the marker goes; the number of stone arches on the level, marked or not.
int unbar_marked_arches();
