// The throw and fire commands: choosing the item and the target, changing the missile
// while aiming, and handing the shot over to throw_item.
#pragma once

#include "view/targeting.h"
#include "world/target_result.h"

// Aims for one pack slot: Ctrl-N and Ctrl-P move to the next or previous fire item, '?' shows
// the targeting help.
class fire_target_behaviour : public targeting_behaviour {
public:
    explicit fire_target_behaviour(int slot) : item_slot(slot) {}
    int get_command(int key = -1) override;
    // The firing line is to be printed again; cleared by asking.
    bool should_redraw() override;
    // The firing line of the current slot; redraw asks for the prompt again.
    void show_item(bool redraw);
    void previous_item();
    void next_item();

    int item_slot;
    bool need_redraw = false;
};

// "Firing: ..." with the item's pack line, and " (^N/^P - change)" when another fire item exists.
void show_firing_item(int slot);
// The aim for a missile: the current target is announced and the targeting loop asked for an
// enemy; "Okay, then." when cancelled. behaviour null uses the default keys.
bool choose_missile_target(target_result& target, targeting_behaviour* behaviour);
// Aims the fire item; a different stack of two or more chosen while aiming becomes the
// quiver. False when no valid target was chosen.
bool choose_fire_target(target_result& target, int& slot);

// The t command: any pack item, chosen from a prompt.
void throw_command();
// The f command: the first item by the fire order and the quiver.
void fire_command();
