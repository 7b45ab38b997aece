// The spell dispatch table: what each spell number does once it has been aimed and has not
// failed.
#pragma once

struct bolt;
struct target_result;

// What carrying a spell out came to.
enum spell_dispatch_result : int {
    SPELL_ABORTED = 0,   // nothing happened: no time passes, nothing is paid
    SPELL_ATTEMPTED = 1, // paid for, but no aftermath
    SPELL_CARRIED_OUT = 2,
};

// Aborted when the spell's own routine reports that the player cancelled, else carried out.
inline int carried_out_unless(bool cancelled) { return cancelled ? SPELL_ABORTED : SPELL_CARRIED_OUT; }

// The spell's effect at the power, with the aim the caller filled. Numbers without an effect
// print "Invalid spell!" and abort. Draws.
int carry_out_spell(int spell, int power, bolt& beam, target_result& target);
// True for numbers the player's spells never carry out: no record, monsters' own spells
// (206 and above), and those whose effect is not one (87, 90, 177, 192).
bool spell_has_no_effect(int spell);
// The zap type a bolt spell fires; -1 for a spell that is not a bolt.
int spell_zap_type(int spell);
