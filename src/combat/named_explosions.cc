// The bolts that explode by name: what each becomes as it bursts, and what the player sees or
// hears of it.
#include "combat/explosion.h"

#include <string>

#include "combat/bolt.h"
#include "core/random.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "world/sight.h"

namespace {

constexpr int lightcyan = 11;
constexpr int white = 15;
constexpr int ice_storm_power_for_radius_3 = 75;

// One row per bolt name: the message for a burst in view, the one for a burst only heard, and the
// function that turns the flying bolt into its explosion.
struct named_explosion {
    const char* name;
    const char* seen;
    const char* heard;
    // The bolt's changes as it bursts; the radius starts at 1.
    void (*change)(bolt& beam, int& radius);
};

void no_change(bolt&, int&) {}

// Rows by the bolt's exact name; the last row serves every other name.
constexpr named_explosion named_explosions[] = {
    {"hellfire", "The hellfire explodes!", "You hear a strangely unpleasant explosion.",
     [](bolt& b, int&) { b.flavour = flav_hellfire; }},
    {"golden flame", "The flame explodes!", "You feel a deep, resonant explosion.",
     [](bolt& b, int& radius) {
         b.flavour = flav_holy;
         radius = 2;
     }},
    {"fireball", "The fireball explodes!", "You hear an explosion.", [](bolt& b, int&) { b.flavour = flav_fire; }},
    {"orb of electricity", "The orb of electricity explodes!", "You hear a clap of thunder!",
     [](bolt& b, int& radius) {
         b.flavour = flav_electricity;
         b.colour = lightcyan;
         b.damage.count = 1;
         radius = 2;
     }},
    {"orb of energy", "The orb of energy explodes.", "You hear an explosion.", no_change},
    {"metal orb", "The orb explodes into a blast of deadly shrapnel!", "You hear an explosion!",
     [](bolt& b, int&) {
         b.name = "blast of shrapnel";
         b.glyph = '*';
         b.flavour = flav_fragmentation;
     }},
    {"great blast of cold", "The blast explodes into a great storm of ice!", "You hear a raging storm!",
     [](bolt& b, int& radius) {
         b.name = "ice storm";
         b.damage.count = 6;
         b.glyph = '*';
         b.colour = white;
         // Radius 3 needs a draw above 75, so it cannot happen at power 76 or less. At power 100
         // the draws 76 to 99 give it, 24 chances in 100.
         radius = random2(b.power) > ice_storm_power_for_radius_3 ? 3 : 2;
     }},
    {"ball of vapour", "The ball expands into a vile cloud!", "You hear a gentle 'poof'.",
     [](bolt& b, int&) { b.name = "stinking cloud"; }},
    {"potion", "The potion explodes!", "You hear an explosion!", [](bolt& b, int&) { b.name = "cloud"; }},
    {nullptr, "The beam explodes into a cloud of software bugs!", "You hear the sound of one hand clapping!",
     no_change},
};

const named_explosion& explosion_named(const std::string& name) {
    const named_explosion* row = named_explosions;
    // The last row's null name ends the search, and it is tested first so that the string is never
    // compared with null.
    while (row->name && name != row->name)
        ++row;
    return *row;
}

// Seen from the centre's cell or in view; else heard where sound carries; else unnoticed.
void announce(bolt& beam, const named_explosion& row) {
    const coord_def centre = beam.target();
    if (see_grid(centre))
        mpr(row.seen);
    else if (hearing_possible(centre))
        mpr(row.heard, MSGCH_SOUND);
    else
        beam.msg_generated = false;
}

}  // namespace

void bolt_named_explosion(bolt& beam) {
    beam.msg_generated = true;
    int radius = 1;
    // The row must be found before the change, which may rename the bolt. Names such as "ice
    // storm" have no row of their own and would match the last one.
    const named_explosion& row = explosion_named(beam.name);
    // Runs for tracers too, so a tracer gets the same flavour, dice and radius as the real bolt,
    // including the random draw for the ice storm. Only the message is withheld from it.
    row.change(beam, radius);
    if (!beam.is_tracer)
        announce(beam, row);
    // Stored before the explosion starts, since the bolt is all that carries the radius there. The
    // rows give 1 to 3, which fits a signed char.
    beam.explosion_radius = static_cast<signed char>(radius);
    explode_bolt(beam, false, false, true, true);
}
