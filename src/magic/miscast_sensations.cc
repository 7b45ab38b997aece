/*
 * Prints the harmless sensations of wild magic from a constant table with one row of ten entries
 * for each of the twelve schools. An entry holds a kind and up to two texts, filled in by small
 * constexpr helpers, and show turns it into a message. The choice between the texts is made at
 * printing time, because it depends on the player's present silence, sense of smell, form or feet.
 * The random entry point goes through the fixed one, so both share a single range check. The
 * player is only read here, not changed.
 */
#include "magic/miscast_sensations.h"

#include <array>

#include "core/random.h"
#include "magic/miscast_harm.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/player_species.h"
#include "player/player_surroundings.h"
#include "player/transformation_type.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// The kind decides how the two texts are read: other is the ending of a hands message, the unheard
// side of a sound, or the line for a player without a nose. A new kind needs its own case in show,
// which has no default and would print nothing for it.
enum class sense : unsigned char {
    plain,   // text
    hands,   // text, the hands word, other
    sound,   // text heard; other felt when the player's cell is silenced
    smell,   // text smelt; other (if any) for a player without a nose
    skull,   // a sound whose silent side is lost on a body of gas
    feet,    // "Your %s warm." by what the player stands on
    nothing, // "Nothing appears to happen."
};

// A default entry is a valid "nothing" one, so a row written with fewer than ten entries would end
// in "Nothing appears to happen." and not in null texts.
struct sensation {
    sense kind = sense::nothing;
    const char* text = nullptr;
    const char* other = nullptr;
    // The silent side of a sound is a smell, so it needs a nose.
    bool other_needs_smell = false;
};

using school_row = std::array<sensation, 10>;

constexpr sensation plain(const char* text) { return {sense::plain, text, nullptr, false}; }
constexpr sensation hands(const char* text, const char* ending) { return {sense::hands, text, ending, false}; }
// With silent_is_smell set, the silent line needs a nose as well: a silenced player who cannot
// smell gets no message at all from Poison's slurping sound.
constexpr sensation sound(const char* text, const char* silent, bool silent_is_smell = false) {
    return {sense::sound, text, silent, silent_is_smell};
}
// Without a second text a player who cannot smell sees nothing, as with Fire's "You smell smoke."
constexpr sensation smell(const char* text, const char* without_nose = nullptr) {
    return {sense::smell, text, without_nose, false};
}
// Stands at index 8 in each of the twelve rows, so one random draw in ten lands on it.
constexpr sensation nothing{};

// Enchantment and Transmigration share their first eight.
constexpr std::array<sensation, 8> enchantment_sensations{{
    hands("Your ", " glow momentarily."), plain("The air around you crackles with energy!"),
    plain("Multicolored lights dance before your eyes!"), plain("You feel a strange surge of energy!"),
    plain("Waves of light ripple over your body."), plain("Strange energies run through your body."),
    plain("Your skin tingles."), plain("Your skin glows momentarily."),
}};

// Fills a whole row at compile time: 0 to 7 from the shared list, 8 with nothing, 9 with the
// school's own entry. The shared list must stay at eight, as a ninth would be overwritten by the
// assignment to row[8].
constexpr school_row enchantment_row(const sensation& last) {
    school_row row{};
    for (std::size_t i = 0; i < enchantment_sensations.size(); ++i)
        row[i] = enchantment_sensations[i];
    row[8] = nothing;
    row[9] = last;
    return row;
}

// ---- one row per school, in the order of the school bits ----
constexpr std::array<school_row, 12> sensations{{
    // Conjuration
    {hands("Sparks fly from your ", "!"), plain("The air around you crackles with energy!"),
     hands("Wisps of smoke drift from your ", "."), plain("You feel a strange surge of energy!"),
     plain("You are momentarily dazzled by a flash of light!"), plain("Strange energies run through your body."),
     plain("Your skin tingles."), plain("Your skin glows momentarily."), nothing,
     smell("You smell something strange.", "Your bandages flutter.")},
    // Enchantment
    enchantment_row({sense::skull, "You hear something strange.", "Your skull vibrates slightly.", false}),
    // Fire
    {hands("Sparks fly from your ", "!"), plain("The air around you burns with energy!"),
     hands("Wisps of smoke drift from your ", "."), plain("You feel a strange surge of energy!"),
     smell("You smell smoke."), plain("Heat runs through your body."), plain("You feel uncomfortably hot."),
     plain("Lukewarm flames ripple over your body."), nothing,
     sound("You hear a sizzling sound.", "You feel like you have heartburn.")},
    // Ice
    {plain("You shiver with cold."), plain("A chill runs through your body."),
     hands("Wisps of condensation drift from your ", "."), plain("You feel a strange surge of energy!"),
     hands("Your ", " feel numb with cold."), plain("A chill runs through your body."),
     plain("You feel uncomfortably cold."), plain("Frost covers your body."), nothing,
     sound("You hear a crackling sound.", "A snowflake lands on your nose.")},
    // Transmigration
    enchantment_row(smell("You smell something strange.")),
    // Necromancy
    {smell("You smell decay."), sound("You hear strange and distant voices.", "You feel homesick."),
     plain("Pain shoots through your body."), plain("Your bones ache."),
     plain("The world around you seems to dim momentarily."), plain("Strange energies run through your body."),
     plain("You shiver with cold."), plain("You sense a malignant aura."), nothing,
     plain("You feel very uncomfortable.")},
    // Summoning
    {plain("Shadowy shapes form in the air around you, then vanish."),
     sound("You hear strange voices.", "You feel momentarily dizzy."), plain("Your head hurts."),
     plain("You feel a strange surge of energy!"), plain("Your brain hurts!"),
     plain("Strange energies run through your body."), plain("The world appears momentarily distorted."),
     plain("Space warps around you."), nothing, plain("Distant voices call out to you!")},
    // Divination
    {plain("Weird images run through your mind."), sound("You hear strange voices.", "Your nose twitches."),
     plain("Your head hurts."), plain("You feel a strange surge of energy!"), plain("Your brain hurts!"),
     plain("Strange energies run through your body."), plain("Everything looks hazy for a moment."),
     plain("You seem to have forgotten something, but you can't remember what it was!"), nothing,
     plain("You feel uncomfortable.")},
    // Translocation
    {plain("Space warps around you."), plain("The air around you crackles with energy!"),
     plain("You feel a wrenching sensation."), plain("You feel a strange surge of energy!"),
     plain("You spin around."), plain("Strange energies run through your body."), plain("Your skin tingles."),
     plain("The world appears momentarily distorted!"), nothing, plain("You feel uncomfortable.")},
    // Poison
    {plain("You feel mildly nauseous."), plain("You feel slightly ill."),
     hands("Wisps of poison gas drift from your ", "."), plain("You feel a strange surge of energy!"),
     plain("You feel faint for a moment."), plain("You feel sick."), plain("You feel odd."),
     plain("You feel weak for a moment."), nothing, sound("You hear a slurping sound.", "You taste almonds.", true)},
    // Earth
    {plain("You feel earthy."), plain("You are showered with tiny particles of grit."),
     hands("Sand pours from your ", "."), plain("You feel a surge of energy from the ground."),
     sound("You hear a distant rumble.", "You sympathise with the stones."), plain("You feel gritty."),
     plain("You feel momentarily lethargic."), plain("Motes of dust swirl before your eyes."), nothing,
     {sense::feet, nullptr, nullptr, false}},
    // Air
    {plain("Ouch! You gave yourself an electric shock."), plain("You feel momentarily weightless."),
     hands("Wisps of vapour drift from your ", "."), plain("You feel a strange surge of energy!"),
     plain("You feel electric!"), hands("Sparks of electricity dance between your ", "."),
     plain("You are blasted with air!"), sound("You hear a whooshing sound.", "You smell ozone.", true), nothing,
     sound("You hear a crackling sound.", "You smell something musty.", true)},
}};

bool player_cell_silenced() { return in_silence_radius(you.grid_pos); }

// The verb is part of each phrase because "underbelly" is singular while hooves and feet are
// plural. The species is tested first, so a naga with the hooves mutation still gets the
// underbelly.
const char* feet_word() {
    if (you.species == SPECIES_NAGA)
        return "underbelly feels";
    return you.mutation[MUT_HOOVES] ? "hooves feel" : "feet feel";
}

// Prints nothing in two cases: there is no silent text, or the text is a smell and the player
// cannot smell.
void print_silent_side(const sensation& s) {
    if (s.other && (!s.other_needs_smell || has_sense_of_smell()))
        mpr(s.other);
}

// Each case reads just the fields its kind fills. The feet entry has null texts, so printing its
// text the way plain does would hand mpr a null pointer.
void show(const sensation& s) {
    switch (s.kind) {
    case sense::plain: mpr(s.text); break;
    case sense::hands: hands_message(s.text, s.other); break;
    case sense::sound:
        // Only the heard line goes to the sound channel; what is felt or smelt in silence is an
        // ordinary message.
        if (player_cell_silenced())
            print_silent_side(s);
        else
            mpr(s.text, MSGCH_SOUND);
        break;
    case sense::skull:
        // Kept apart from sound because a body of gas has no skull to vibrate: in silence, air
        // form falls back to the "nothing" line, while any other form feels the vibration.
        if (!player_cell_silenced())
            mpr(s.text, MSGCH_SOUND);
        else if (you.attribute[ATTR_TRANSFORMATION] == TRAN_AIR)
            mpr("Nothing appears to happen.");
        else
            mpr(s.other);
        break;
    // Silence plays no part here; only the sense of smell selects the text.
    case sense::smell:
        if (has_sense_of_smell())
            mpr(s.text);
        else if (s.other)
            mpr(s.other);
        break;
    // Built on the spot, giving for example "Your hooves feel warm."
    case sense::feet: mpr(std::string("Your ") + feet_word() + " warm."); break;
    case sense::nothing: mpr("Nothing appears to happen."); break;
    }
}

}  // namespace

// Ignores a school outside 0 to 11 or an outcome outside 0 to 9 without a message. The 9 is tied
// to the row width of ten and has to change with it; the school limit follows the table's size.
void miscast_sensation(int school, int outcome) {
    if (school < 0 || school >= static_cast<int>(sensations.size()) || outcome < 0 || outcome > 9)
        return;
    show(sensations[school][outcome]);
}

// A bad school is still harmless, since miscast_sensation rejects it, though the random number has
// been drawn by then.
void random_miscast_sensation(int school) { miscast_sensation(school, random2(10)); }
