// Whether equipment other than one item gives an artefact property.
#pragma once

// Another equipped item than the one in skip_pack_slot gives the property: a ring of
// levitation (14), teleportation (16) or invisibility (13), an amulet of rage (17), or a
// random artefact with a non-zero value (the weapon slot only for a weapon).
bool other_equipment_has_property(int skip_pack_slot, int property);
