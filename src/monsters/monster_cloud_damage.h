// What the cloud on a monster's cell does to it once per action.
#pragma once

class monsters;

// Flame, freezing vapour and steam burn or freeze, noxious fumes confuse, poison gases and the
// miasma poison; damage is scaled by 10 / speed and a death is credited by the cloud's owner.
// A mimic only reacts as a hit mimic does. Nothing when no cloud lies on its cell. Draws.
void monster_cloud_damage(monsters& monster);
