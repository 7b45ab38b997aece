// What wild magic does to the player, shared by the school tables: hurt, explosions, clouds
// around the player, summons against them and raw contamination.
#pragma once

#include <string>

// Damage of wild magic, named by the cause (none when empty); nothing for a negative amount.
void miscast_hurt(int amount, const std::string& cause);
// The same after the player's resistance to that element (2 fire, 3 cold, 5 electricity).
void miscast_hurt_by(int flavour, int amount, const std::string& cause);
// An explosion of dice count x sides on the player's cell, "explosion" unless named.
void miscast_explosion(int count, int sides, int flavour, int colour, int radius, const std::string& cause,
                       const char* name = "explosion");
// text, the player's hands word (plural), then ending.
void hands_message(const char* text, const char* ending);
// A patch of cells of the cloud around the player, owned by the player.
void miscast_cloud_patch(int cloud_type, int cells);
// A hostile summon aimed at the player; false when nothing came.
bool miscast_summon(int type, int summon_degree);
// Added without a message, at most 250 in all.
void raise_contamination(int amount);
// "You feel saturated with unharnessed energies!" and the contamination.
void saturate_with_energy(int amount);
// The player is not undead.
bool player_is_living();

// One severity of a school's table; cause names the harm.
using miscast_step = void (*)(const std::string& cause);
struct miscast_steps {
    miscast_step mild;
    miscast_step strong;
    miscast_step severe;
};
// Severity 0 is the school's harmless sensation (school 0 Conjuration to 11 Air), 1 to 3 its
// steps; any other severity does nothing.
void run_miscast_severity(int school, int severity, const std::string& cause, const miscast_steps& steps);
