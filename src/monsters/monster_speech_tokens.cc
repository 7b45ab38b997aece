/*
 * Fills in a speech text by replacing one token after another throughout the whole string. The
 * order of the steps matters: the "your" wording for allies is put around tokens that later steps
 * replace, and the possessive repair needs the finished names. The monster's attitude and
 * visibility decide which name forms are used, and the forms chosen at the start are passed on to
 * the helpers for both the "something" and the "monster" tokens.
 */
#include "monsters/monster_speech_tokens.h"

#include <array>
#include <cstring>

#include "describe/feature_descriptions.h"
#include "monsters/archaic_insults.h"
#include "world/level_state.h"
#include "core/string_util.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/sight.h"

namespace {

// Indexed by the shout kind, from 0 "says" to 18 "screams". The repeated verbs hold their places,
// so removing one would shift the voices after it.
constexpr std::array<const char*, 19> shout_verbs = {
    "says",    "shouts", "barks", "shouts",  "roars",    "screams",  "bellows",
    "screeches", "buzzes", "moans", "whines", "croaks", "growls", "hisses",
    "breathes", "whispers", "says", "shouts", "screams",
};

std::string capitalised(std::string s) { return capitalise_first_letter(s); }

std::string surface_word(int feature) {
    // The range is tested first, so a number outside 31 to 210 shows up as a bug in the message;
    // within it, a number without a case of its own, such as 100, is "ground".
    if (feature < 31 || feature > 210)
        return "buggy surface";
    if (feature == 61)
        return "lava";
    if (feature == 62 || feature == 65)
        return "water";
    if (feature >= 180 && feature <= 199)
        return "altar";
    return "ground";
}

std::string ground_tokens(std::string text, const monsters& monster) {
    // The grid is read only for a square in sight. Both tokens are replaced on this path too, so
    // neither is left raw in the message.
    if (!see_grid(monster.x, monster.y)) {
        text = replace_all(text, "@surface@", "buggy unseen surface");
        return replace_all(text, "@feature@", "buggy unseen feature");
    }
    const dungeon_feature_type feature = current_level.feature_grid[monster.x][monster.y];
    text = replace_all(text, "@surface@", surface_word(feature));
    return replace_all(text, "@feature@", feature_base_description(feature, TRAP_UNASSIGNED));
}

std::string something_tokens(std::string text, const monsters& monster, int lower, int upper) {
    // An unseen monster has no article or name to show, so the plain, "a" and "the" tokens all
    // become the same word, differing only in the capital.
    if (!player_monster_visible(monster)) {
        for (const char* t : {"@something@", "@a_something@", "@the_something@"})
            text = replace_all(text, t, "something");
        for (const char* t : {"@Something@", "@A_something@", "@The_something@"})
            text = replace_all(text, t, "Something");
        return text;
    }
    text = replace_all(text, "@something@", monster.name(6));
    text = replace_all(text, "@a_something@", monster.name(3));
    text = replace_all(text, "@the_something@", monster.name(lower));
    text = replace_all(text, "@Something@", capitalised(monster.name(6)));
    text = replace_all(text, "@A_something@", monster.name(2));
    return replace_all(text, "@The_something@", monster.name(upper));
}

// Unlike the "something" tokens, these have no visibility test here and take the monster's name in
// either case.
std::string name_tokens(std::string text, const monsters& monster, int lower, int upper) {
    text = replace_all(text, "@monster@", monster.name(6));
    text = replace_all(text, "@a_monster@", monster.name(3));
    text = replace_all(text, "@the_monster@", monster.name(lower));
    text = replace_all(text, "@Monster@", capitalised(monster.name(6)));
    text = replace_all(text, "@A_monster@", monster.name(2));
    text = replace_all(text, "@The_monster@", monster.name(upper));
    text = replace_all(text, "@Pronoun@", monster.pronoun(0));
    text = replace_all(text, "@pronoun@", monster.pronoun(1));
    text = replace_all(text, "@Possessive@", monster.pronoun(2));
    return replace_all(text, "@possessive@", monster.pronoun(3));
}

std::string voice_token(const std::string& text, const monsters& monster) {
    // Checked at both ends before it indexes the verbs. The diagnostic for a bad kind appears even
    // when the text holds no "@says@".
    const int kind = monster_type_shout(monster.type);
    if (kind >= 0 && kind < static_cast<int>(shout_verbs.size()))
        return replace_all(text, "@says@", shout_verbs[static_cast<std::size_t>(kind)]);
    mpr("Invalid @says@ type.", MSGCH_DIAGNOSTICS);
    return replace_all(text, "@says@", "bugilly says");
}

}  // namespace

std::string monster_speech_tokens(const std::string& input, const monsters& monster) {
    std::string text = input;
    int lower = 1;
    int upper = 0;
    // Visibility belongs to the test because an unseen ally's tokens become "something", which
    // would otherwise read "your something".
    if (monster.attitude == ATT_FRIENDLY && !monster_type_is_unique(monster.type) &&
        player_monster_visible(monster)) {
        // Form 6 is the one the bare "@monster@" token gets, so "your " is followed by the name as
        // that token shows it.
        lower = upper = 6;
        text = replace_all(text, "@the_something@", "your @the_something@");
        text = replace_all(text, "@The_something@", "Your @The_something@");
        // Must come before the replacement of "@The_monster@", whose result contains
        // "@the_monster@"; the other way round, the text would read "Your your".
        text = replace_all(text, "@the_monster@", "your @the_monster@");
        text = replace_all(text, "@The_monster@", "Your @the_monster@");
    }
    text = ground_tokens(text, monster);
    text = replace_all(text, "@player_name@", you.name_text());
    text = something_tokens(text, monster, lower, upper);
    text = name_tokens(text, monster, lower, upper);
    // Drawn whether or not the text asks for them; every occurrence gets the same insult.
    const std::string short_insult = make_short_insult();
    const std::string insult_line = make_insult_line();
    text = replace_all(text, "@imp_taunt@", short_insult);
    text = replace_all(text, "@demon_taunt@", insult_line);
    text = voice_token(text, monster);
    // Last, because the ending of a name is known only once it is filled in: "@The_monster@'s" for
    // a cyclops gives "cyclops's" and then "cyclops'".
    return replace_all(text, "s's", "s'");
}
