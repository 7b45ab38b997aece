// A monster's choice of spell in an action, the announcement of the cast, and the cast.
#pragma once

class monsters;
struct bolt;

// The bolt an action's spells aim, made the first time a cast asks for it: most tries stop at
// the opening tests, which need none.
class bolt_on_demand {
public:
    virtual bolt& get() = 0;

protected:
    ~bolt_on_demand() = default;
};

// Casts as monster_cast_spells, except that a shapeshifter in a kind with real spells never
// casts; true when it cast. The bolt is asked for only once the opening tests let the cast on.
bool monster_try_spells(monsters& monster, bolt_on_demand& beam);
bool monster_try_spells(monsters& monster, bolt& beam);
// False for a kind that neither casts nor breathes as a draconian; monster_try_spells is then
// false at once, without drawing or touching the beam.
bool monster_may_try_spells(int type);
// Whether the monster casts now (out of combat, in an emergency, up to four tries, a
// draconian's breath), which spell, announced and carried out; true when a spell, breath or
// blink was cast. Draws in the order of the choice.
bool monster_cast_spells(monsters& monster, bolt& beam);
// The spell the monster picks after the opening tests of monster_cast_spells: out of combat,
// in an emergency, in up to four tries (tracing what it aims at its foe) and the breath;
// 250 for none. Draws as the cast does.
int monster_spell_choice(monsters& monster, bolt& beam, bool in_view, int breath_spell);
// Tells the player of the cast as the monster's kind casts; false when silence stops it.
// breath_spell is the draconian breath spell or 250. Draws for the varied announcements.
bool monster_announce_spell(monsters& monster, bool in_view, int spell, int breath_spell);
