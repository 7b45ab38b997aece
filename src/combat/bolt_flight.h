// A bolt's flight along a ray of the hexagonal grid: walls, bounces, range, drawing, the
// cells it acts on, tracers and the missile left where it lands.
#pragma once

#include <set>
#include <string>

struct bolt;
struct item_record;
class monsters;

// The texts printed through beam_message_once during the current flight.
extern std::set<std::string> beam_message_cache;

// Flies the bolt from its source toward its target; item is the thrown item or null. Leaves
// the end cell in the target (a tracer keeps its own), obvious_effect, msg_generated and a
// tracer's counts. A tracer draws, prints and changes nothing.
void fire_bolt(bolt& beam, const item_record* item);
// The bolt traced from the monster's cell with its senses and attitude; counts are zeroed
// first, and is_tracer is clear again afterwards.
void fire_tracer(const monsters& monster, bolt& beam);
// What the bolt does on the cell; the range it used up (1000 stops it).
int bolt_affect_cell(bolt& beam, int x, int y);
// Leaves one of the thrown item on the end cell, or loses it to lava, deep water, breakage
// or a full item table (the player hears of the last); true when it lies on the floor.
bool bolt_drop_missile(const bolt& beam, const item_record& item, int x, int y);
// Prints the formatted text on the channel unless this flight already printed it.
void beam_message_once(int channel, const char* format, ...) __attribute__((format(printf, 2, 3)));
