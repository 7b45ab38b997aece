// The tutorial's paragraphs in the describe screens.
#include "describe/tutorial_paragraphs.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "describe/tutorial.h"
#include "describe/tutorial_hint_texts.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "magic/spell_books.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_rarity.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "options/option_values.h"
#include "player/player_body_size.h"
#include "player/skills.h"
#include "religion/corpse_offerings.h"
#include "travel/level_identity.h"
#include "ui/console/console.h"
#include "ui/formatted_text.h"
#include "ui/tagged_wrap.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

// These numbers are row positions in the hint table of tutorial_hint_texts.cc. They are put into a
// paragraph's clears, so a change of order there must be carried over here.
constexpr int hint_potion = 1;
constexpr int hint_scroll = 2;
constexpr int hint_wand = 3;
constexpr int hint_book = 4;
constexpr int hint_jewellery = 5;
constexpr int hint_misc = 6;
constexpr int hint_staff = 7;
constexpr int hint_weapon = 8;
constexpr int hint_missile = 9;
constexpr int hint_armour = 10;
constexpr int hint_unusual_item = 11;
constexpr int hint_food = 12;
constexpr int hint_corpse = 13;
constexpr int hint_stairs = 14;
constexpr int hint_escape_hatch = 15;
constexpr int hint_trap = 16;
constexpr int hint_altar = 17;
constexpr int hint_cursed = 33;

constexpr int feature_trap_mechanical = 75;
constexpr int feature_trap_magical = 76;
// Lies inside the range of 110 to 126 that feature_tutorial_paragraph treats as branch entrances,
// and is the one value there that gets no warning of danger.
constexpr int feature_enter_temple = 118;
constexpr int desc_plain_name = 4;
constexpr int desc_base_name = 10;
// For chunks and corpses a special value below this means rotten: 99 brings the warning and 100
// does not.
constexpr int fresh_rot = 100;
// Only staff kinds below this are asked about resistances, so kind 10 can get that sentence and
// kind 11 cannot.
constexpr int first_staff_without_resistance = 11;
// A minotaur is not told that helmets are out of the question for this style or the next one.
constexpr int helmet_style_cap = 2;
constexpr int helmet_style_wizard_hat = 3;
constexpr int book_manual = 41;
// Least number of rows that show_paragraph must find free for the text on an artefact's ability,
// even if the wrapped text is shorter.
constexpr int room_for_artefact_ability = 5;
constexpr int room_for_artefact_resistance = 3;

// A quantity of 0 counts as a single item too, so the wording falls back to the singular.
bool one(const item_record& item) { return item.quantity <= 1; }

std::string plural(const item_record& item) { return one(item) ? "" : "s"; }

std::string this_or_these(const item_record& item) { return one(item) ? "this" : "these"; }

// Asks about the player's body size with the same arguments as the launcher test in
// missile_paragraph, so both judge the same hands.
bool player_throws(const item_record& item) { return item_is_throwable(item, player_body_size(1, false)); }

// An item counts as unusual only while its kind is unknown; once it is identified the remark on
// odd descriptions no longer applies.
bool unusual_and_unknown(const item_record& item) {
    return !item_kind_known(item) && (item_is_artefact(item) || item_cosmetic_bits(item) != 0);
}

// Shared by weapons and armour. It adds nothing and clears nothing for an ordinary item, so
// callers need no test of their own.
void add_unusual(tutorial_paragraph& p, const item_record& item) {
    if (!unusual_and_unknown(item))
        return;
    bool skipped = false;
    // Row 11 of the hint table is a fixed text, so default facts are enough and the skipped result
    // can be ignored.
    p.text += "\n\n" + tutorial_hint_text(hint_unusual_item, tutorial_hint_facts{}, skipped);
    p.clears.push_back(hint_unusual_item);
}

std::string god_text(int god) { return god_name(god); }

// The weapon the player trains best for a weapon of that kind: launchers against the ranged
// skills, others against the melee ones, unarmed combat when that is higher still.
int best_matching_skill(bool launcher) {
    const int best = launcher ? best_skill(8, 11) : best_skill(1, 7);
    // The comparison is strict: at equal levels the weapon skill wins and the player is not sent
    // back to bare hands.
    return you.skills[SKILL_UNARMED_COMBAT] > you.skills[best] ? SKILL_UNARMED_COMBAT : best;
}

// Builds the advice in steps, and long_text keeps it short: once a long section is in, later
// optional ones are left out. An unwielded weapon of a poorly trained skill therefore gets the
// training advice but neither the throwing text nor the curse warning.
tutorial_paragraph weapon_paragraph(const item_record& item) {
    tutorial_paragraph p;
    // An identified artefact takes a path of its own and returns early. It gets the ability text,
    // the protection text or nothing, and no hint is listed for clearing. The ability is tested
    // first, so an artefact with both speaks of the ability.
    if (item_is_artefact(item) && item_kind_known(item)) {
        if (item_has_evocable_ability(item)) {
            p.text = "When wielded, some weapons (such as this one) offer abilities that can be evoked. " +
                     tutorial_ability_text();
            p.rows_needed = room_for_artefact_ability;
        } else if (item_is_protective(item)) {
            p.text = "\nThis weapon offers its wearer protection from certain sources. For an overview of your "
                     "resistances (among other things) type <w>%<magenta>.";
            p.rows_needed = room_for_artefact_resistance;
        }
        return p;
    }
    bool long_text = false;
    const bool launcher = item_is_launcher(item);
    const item_record* wielded = you.weapon(0);
    // Compares addresses, not contents, so callers must pass the player's own item record. A copy
    // of the wielded weapon would be described as one still to be wielded.
    const bool is_wielded = wielded == &item;
    if (is_wielded) {
        p.text = launcher ? "To attack a monster, you only need to <w>f<magenta>ire the appropriate type of "
                            "ammunition. You'll " + tutorial_target_mode_text(false)
                          : "To attack a monster, you can simply walk into it.";
    } else {
        p.text = "You can wield this weapon with <w>w<magenta>, or use <w>'<magenta> to switch between the "
                 "weapons in slot a and b. (Use <w>=<magenta> to adjust item slots.)";
        const int skill = launcher ? ranged_skill_for_item(item) : melee_skill_for_item(item);
        const int best = best_matching_skill(launcher);
        // Leaves a margin of two levels before advising against the weapon. With 3 in its skill
        // and 5 in the best one the test is 5 < 5 and nothing is said; with a best of 6 it holds.
        if (you.skills[skill] + 2 < you.skills[best]) {
            p.text += std::string("\nOn second look you've been training in <w>") + skill_name(best) +
                      "<magenta> for a while, so maybe you should continue training that rather than <w>" +
                      skill_name(skill) +
                      "<magenta>. (Type <w>m<magenta> to see the skill management screen for the actual numbers.)";
            long_text = true;
        }
    }
    // Throwing is also described for a wielded weapon, since only the length of the text so far
    // and the player's size matter here.
    if (player_throws(item) && !long_text) {
        p.text += "\n\nSome weapons (including this one), can also be <w>t<magenta>hrown. " + tutorial_throw_text(item);
        long_text = true;
    }
    add_unusual(p, item);
    if (item_known_cursed(item) && !long_text) {
        p.text += "\n\nOnce wielded, a cursed weapon won't leave your hands again until the curse has been lifted "
                  "by reading a scroll of remove curse or one of the enchantment scrolls.";
        // Said only while the weapon is not in hand, since throwing it then avoids the wielding
        // that the warning is about.
        if (!is_wielded && player_throws(item))
            p.text += " (Throwing it is safe, though.)";
        // The curse hint is cleared only where the warning was written; if the text was already
        // too long, that hint stays for another time.
        p.clears.push_back(hint_cursed);
    }
    p.clears.push_back(hint_weapon);
    return p;
}

// Tests in order of ease: what can be thrown by hand is described that way even if a launcher is
// wielded, then what the wielded launcher fires, then what still needs a launcher.
tutorial_paragraph missile_paragraph(const item_record& item) {
    tutorial_paragraph p;
    const std::string name = item_display_name(item, desc_base_name);
    if (player_throws(item)) {
        p.text = item_display_name(item, desc_plain_name) + " can be thrown without the use of a launcher. " +
                 tutorial_throw_text(item);
    } else if (missile_fire_mode(player_body_size(1, false), you.weapon(0), item) == 1) {
        p.text = "As you're already wielding the appropriate launcher, you can simply <w>f<magenta>ire " +
                 this_or_these(item) + " " + name + plural(item) + ". You'll " + tutorial_target_mode_text(false);
    } else {
        p.text = "To shoot " + this_or_these(item) + " " + name + plural(item) +
                 ", first you need to <w>w<magenta>ield an appropriate launcher.";
    }
    p.clears.push_back(hint_missile);
    return p;
}

// Begins with whether this character can wear the piece at all, because the later curse warning
// depends on it. The remarks on protection and abilities are added either way.
tutorial_paragraph armour_paragraph(const item_record& item) {
    tutorial_paragraph p;
    bool wearable = true;
    const int style = helmet_style(item);
    if (you.species == SPECIES_CENTAUR && item.kind == ARM_BOOTS) {
        p.text = "As a Centaur you cannot wear boots. (Type <w>A<magenta> to see a list of your mutations and "
                 "innate abilities.)";
        // Stops the curse warning below, which would be pointless for something that can never be
        // put on.
        wearable = false;
    } else if (you.species == SPECIES_MINOTAUR && item.kind == ARM_HELMET && style != helmet_style_cap &&
               style != helmet_style_wizard_hat) {
        p.text = "As a Minotaur you cannot wear helmets. (Type <w>A<magenta> to see a list of your mutations and "
                 "innate abilities.)";
        wearable = false;
    } else {
        p.text = "You can wear pieces of armour with <w>W<magenta> and take them off again with <w>T<magenta>.";
    }
    // Comes before the curse and protection remarks, so the advice on odd descriptions directly
    // follows how to wear the piece.
    add_unusual(p, item);
    if (wearable && item_known_cursed(item))
        p.text += "\nA cursed piece of armour, once worn, cannot be removed again until the curse has been "
                  "lifted by reading a scroll of remove curse.";
    if (item_is_protective(item))
        p.text += "\n\nThis armour offers its wearer protection from certain sources. For an overview of your "
                  "resistances (among other things) type <w>%<magenta>.";
    // Armour needs both tests to get the ability text, whereas the jewellery paragraph asks only
    // for the ability.
    if (item_is_artefact(item) && item_has_evocable_ability(item))
        p.text += "\nWhen worn, some types of armour (such as this one) offer abilities that can be evoked. " +
                  tutorial_ability_text();
    p.clears.push_back(hint_armour);
    return p;
}

// Each remark is independent, so a cursed ring with protection and an ability collects all three,
// in that order. The general sentence ends in a space because the additions bring their own line
// breaks.
tutorial_paragraph jewellery_paragraph(const item_record& item) {
    tutorial_paragraph p;
    p.text = "Jewellery can be <w>P<magenta>ut on or <w>R<magenta>emoved again. ";
    if (item_known_cursed(item))
        p.text += "\nA cursed piece of jewellery will cling to its unfortunate wearer's neck or fingers until the "
                  "curse is finally lifted when he or she reads a scroll of remove curse.";
    if (item_is_protective(item))
        p.text += std::string("\n\nThis ") + (jewellery_is_amulet(item) ? "amulet" : "ring") +
                  " offers its wearer protection from certain sources. For an overview of your resistances "
                  "(among other things) type <w>%<magenta>.";
    if (item_has_evocable_ability(item))
        p.text += "\nWhen worn, some types of jewellery (such as this one) offer abilities that can be evoked. " +
                  tutorial_ability_text();
    p.clears.push_back(hint_jewellery);
    return p;
}

tutorial_paragraph food_paragraph(const item_record& item) {
    tutorial_paragraph p;
    p.text = "Food can simply be <w>e<magenta>aten. ";
    // Other food gets only the opening sentence; the warnings about raw and rotten meat concern
    // chunks.
    if (item.kind == FOOD_CHUNK) {
        p.text += "Note that most species refuse to eat raw meat unless really hungry. ";
        if (item.special < fresh_rot)
            p.text += "Even fewer can safely digest rotten meat, and you're probably not part of this group.";
    }
    p.clears.push_back(hint_food);
    return p;
}

// The branches run from what the player knows least about: an unidentified book is handled before
// its kind is looked at, so the text does not give away that it is a manual. Trog's advice comes
// before the normal advice on memorising, and the last branch is for a player without
// Spellcasting.
tutorial_paragraph book_paragraph(const item_record& item) {
    tutorial_paragraph p;
    const std::string spellbook = "A spellbook! You could <w>M<magenta>emorize some spells and then cast them "
                                  "with <w>Z<magenta>. ";
    const bool knows_a_spell = you.spell_no > 0;
    if (!item_kind_known(item)) {
        p.text = "It's a book, you can <w>r<magenta>ead it. ";
    } else if (item.kind == book_manual) {
        p.text = "A manual can greatly help you in training a skill. As long as you are carrying it, the skill in "
                 "question will be trained more efficiently and will level up faster. Read it while your "
                 "experience pool is full to make the most of it.";
    } else if (you.religion == GOD_TROG && item.x != -1 &&
               !(item.x == you.grid_pos.x && item.y == you.grid_pos.y)) {
        // Reached only for a book lying on some other square, as the closing sentence demands.
        // With the player at 5,5 a book at 5,6 gets this text, while one at 5,5, or a carried one
        // with x of -1, goes on to the Spellcasting branches.
        p.text = spellbook + "\nAs a worshipper of " + god_text(you.religion) +
                 ", though, you might instead wish to burn this tome of hated magic by using the corresponding "
                 "<w>a<magenta>bility. Note that this only works on books lying on the floor and not on your "
                 "own square.";
    } else if (you.skills[SKILL_SPELLCASTING] > 0) {
        if (book_has_learnable_spell(item))
            p.text = "Such a <lightblue>highlighted spell<magenta> can be <w>M<magenta>emorised right away. ";
        else
            p.text = std::string("You cannot memorise any ") + (knows_a_spell ? "more " : "") +
                     "spells right now. This will change as you grow in levels and Spellcasting proficiency. ";
        // Added whether or not this book has a spell to learn, because casting needs only a spell
        // that is already known.
        if (knows_a_spell)
            p.text += "\n\nTo do magic, type <w>Z<magenta> and choose a spell, e.g. <w>a<magenta> (check with "
                      "<w>?<magenta>). For attack spells you'll " + tutorial_target_mode_text(true);
    } else {
        // Names the spellbook but holds off the keys for memorising until the player has some
        // Spellcasting skill.
        p.text = spellbook + "\nFor now, however, that will have to wait until you've learned the basics of "
                             "Spellcasting by reading lots of scrolls.";
    }
    p.clears.push_back(hint_book);
    return p;
}

tutorial_paragraph staff_paragraph(const item_record& item) {
    tutorial_paragraph p;
    p.text = "Staffs have to be <w>w<magenta>ielded to be of use. There are staves that help spellcasters, and "
             "others that allow you to harness spells hidden within.";
    if (item_kind_known(item)) {
        // Both tests are needed: the kind limit rules out the higher staff kinds before protection
        // is considered. An identified staff that fails either one gets the opening sentences
        // only.
        if (item.kind < first_staff_without_resistance && item_is_protective(item))
            p.text += "\nThis staff offers its wielder protection from certain sources. For an overview of your "
                      "resistances (among other things) type <w>%<magenta>.";
    } else {
        p.text += "\n\nTo find out what this staff might do, you have to wield it, then <w>E<magenta>voke it to "
                  "see if anything interesting happens. If nothing happens, it may instead strengthen a school "
                  "of magic. ";
        // Finding the school by casting needs at least one known spell, so others are told only to
        // evoke the staff.
        if (you.spell_no > 0)
            p.text += "You can find out which one, by casting spells while wielding this staff. Eventually, the "
                      "staff will be identified.";
    }
    p.clears.push_back(hint_staff);
    return p;
}

tutorial_paragraph corpse_paragraph(const item_record& item) {
    tutorial_paragraph p;
    p.text = "Corpses lying on the floor can be <w>D<magenta>issected with a sharp implement to produce chunks "
             "for food (though they may not be healthy)";
    // Continues the opening sentence, which is left without a full stop for this purpose; the stop
    // is added just below for both cases.
    if (god_accepts_corpse_offerings(you.religion))
        p.text += ", or as a sacrifice to " + god_text(you.religion) + " (while <w>p<magenta>raying)";
    p.text += ". ";
    if (item.special < fresh_rot)
        p.text += "Rotten corpses won't be of any use to you, though, so you might just as well "
                  "<w>d<magenta>rop this.";
    p.clears.push_back(hint_corpse);
    return p;
}

// For item classes whose advice is one fixed text and one hint to clear.
tutorial_paragraph simple(const std::string& text, int hint) {
    tutorial_paragraph p;
    p.text = text;
    p.clears.push_back(hint);
    return p;
}

// Three cases by the player's own god. The test for no god comes first, as the second text names
// the player's current god and would have none to name. The last case is an altar of the player's
// own god.
std::string altar_text(int feature) {
    const int altar_god = feature_altar_god(feature);
    if (you.religion == GOD_NONE)
        return "This is your chance to join a religion! In general, the gods will help their followers, if "
               "they are devout enough. To find out more about " + god_text(altar_god) +
               ", <w>p<magenta>ray here.";
    if (you.religion != altar_god)
        return god_text(you.religion) +
               " probably won't like it if you switch allegiance, but having a look won't hurt: to get "
               "information on " + god_text(altar_god) + ", <w>p<magenta>ray here. For your current standing, "
               "type <w>^<magenta>.";
    return "If " + god_text(altar_god) + " likes to have items or corpses sacrificed on altars, here you can do "
           "this by <w>d<magenta>ropping them, then <w>p<magenta>raying. As a follower, pressing <w>^<magenta> "
           "shows what your god likes and how pleased it is with you.";
}

// Markup as rows of at most the tutorial's width, ended in the tutorial's colour.
std::string wrapped_paragraph(const std::string& text) {
    // The opening tag is needed because the texts return to magenta after each key but do not
    // begin with it.
    return wrapped_tagged_text("<magenta>" + text + "</magenta>", tutorial_text_width());
}

// The last row has no line break after it, hence the added 1: "a\nb" counts as 2 rows, and an
// empty text still counts as 1.
int line_count(const std::string& wrapped) { return static_cast<int>(std::count(wrapped.begin(), wrapped.end(), '\n')) + 1; }

// The one place where paragraphs reach the screen. The builders only collect text, the rows wanted
// and the hints covered, so they can run without a console.
void show_paragraph(const tutorial_paragraph& p) {
    if (p.text.empty())
        return;
    const std::string wrapped = wrapped_paragraph(p.text);
    // Two below the cursor's row, which leaves one blank row: with the cursor on row 10 the text
    // begins on row 12.
    const int top = console_cursor_y() + 2;
    const int needed = std::max(line_count(wrapped), p.rows_needed);
    // The last row used is top + needed - 1. On a console of 24 rows with top at 20, 5 rows end on
    // row 24 and fit, while 6 would end on row 25. A paragraph that does not fit is dropped whole,
    // and its hints stay uncleared.
    if (top + needed - 1 > console_rows())
        return;
    console_goto(1, top);
    formatted_text::from_markup_lines(wrapped).display();
    // Done only after the text is on the screen, so a hint is not used up by a paragraph the
    // player never saw.
    for (const int hint : p.clears)
        tutorial_clear_hint(hint);
}

}  // namespace

// Puts one opening at most, for a unique, a ghost or a monster far from its usual depth, before
// the remarks on the monster's state. It lists no hints, so showing it clears none.
tutorial_paragraph monster_tutorial_paragraph(const monsters& monster) {
    tutorial_paragraph p;
    if (monster_type_is_unique(monster.type)) {
        p.text = "Did you think you were the only adventurer in the dungeon? Well, you thought wrong! These "
                 "unique adversaries often possess skills that normal monster wouldn't, so be careful.\n\n";
    } else if (monster.type == MONS_PLAYER_GHOST) {
        p.text = "The ghost of a deceased adventurer, it would like nothing better than to send you the same "
                 "way.\n\n";
    } else if (you.level_type == 0) {
        // Measures how far the monster's usual level lies beyond the player's depth after the
        // allowance of ood_interesting. With level 12, an allowance of 5 and depth 3 the result is
        // 4, which gives "very"; at depth 1 it is 6, which gives "much" and "extremely". Below 0
        // nothing is said.
        const int difference =
            monster_level_at(monster.type, current_level_id()) - current_options.ood_interesting - you.depth;
        if (difference >= 0) {
            const bool far = difference >= 6;
            p.text = std::string("This kind of monster is usually only encountered ") + (far ? "much " : "") +
                     "deeper in the dungeon, so it's probably " + (far ? "extremely" : "very") + " dangerous!\n\n";
        }
    }
    if (monster.enchantments.count(ench_berserk) != 0)
        p.text += "A berserking monster is bloodthirsty and fighting madly.\n";
    // At most one of these three is added. Friendliness is tested first, so an ally that is
    // helpless or distracted is not described as a target.
    if (monster_is_friendly(monster))
        p.text += "Friendly monsters will follow you around and attempt to aid you in battle.";
    else if (current_options.stab_brand && monster_is_helpless(monster))
        p.text += "Apparently it has not noticed you - yet.";
    else if (current_options.may_stab_brand && monster_is_distracted(monster))
        p.text += "Apparently it has been distracted by something.";
    // The pieces above end in line breaks meant to part them from a following one. When none
    // follows, these would count as extra rows in show_paragraph.
    while (!p.text.empty() && p.text.back() == '\n')
        p.text.pop_back();
    return p;
}

// Chooses by the feature's number. A number outside the listed values and ranges gives an empty
// paragraph, which show_paragraph ignores.
tutorial_paragraph feature_tutorial_paragraph(int feature) {
    tutorial_paragraph p;
    if (feature == 7 || feature == 21) {
        p.text = "It's just a harmless statue - or is it?\n Even if not a danger by themselves, statues often mark "
                 "special areas, dangerous ones or ones harbouring treasure.";
    } else if (feature == feature_trap_mechanical || feature == feature_trap_magical) {
        p.text = "These nasty constructions can do physical damage (with darts or needles, for example) or have "
                 "other, more magical effects. ";
        // Both trap kinds share the opening and clear the same hint; only the mechanical one can
        // be disarmed, so only it gets the instructions.
        if (feature == feature_trap_mechanical)
            p.text += "You can attempt to deactivate the mechanical type by standing next to it and then pressing "
                      "<w>Shift<magenta> and the direction of the trap. Note that this usually causes the trap to "
                      "go off, so it can be quite a dangerous task.";
        p.clears.push_back(hint_trap);
    } else if (feature >= 82 && feature <= 84) {
        p.text = "You can enter the next (deeper) level by following them down (<w>><magenta>). To get back to "
                 "this level again, press <w><<<magenta> while standing on the upstairs.";
        p.clears.push_back(hint_stairs);
    } else if (feature == 85 || feature == 89) {
        p.text = "Escape hatches can be used to quickly leave a level with <w><<<magenta> and <w>><magenta>, "
                 "respectively. Note that you will usually be unable to return right away.";
        p.clears.push_back(hint_escape_hatch);
    } else if (feature >= 86 && feature <= 88) {
        // Depth counts from 0 here: on the topmost level the stairs up leave the dungeon and end
        // the game, so that case needs its own warning.
        p.text = you.depth >= 1
                     ? "You can enter the previous (lower) level by following these up (<w><<<magenta>). To get "
                       "back to this level again, press <w>><magenta> while standing on the downstairs."
                     : "These stairs lead out of the dungeon. Following them will end the game. The only way to "
                       "win is to transport the fabled orb of Vav outside.";
        // Stairs up clear the same hint as stairs down, so reading about either one settles it.
        p.clears.push_back(hint_stairs);
    } else if (feature >= 180 && feature <= 193) {
        p.text = altar_text(feature);
        p.clears.push_back(hint_altar);
    } else if (feature >= 110 && feature <= 126) {
        p.text = "An entryway into one of the many dungeon branches in Quarn. ";
        // The temple keeps the opening sentence but is spared the warning.
        if (feature != feature_enter_temple)
            p.text += "Beware, sometimes these can be deadly!";
    }
    return p;
}

// Picks the builder by item class. An unlisted class yields an empty paragraph, so nothing is
// drawn and no hint is cleared.
tutorial_paragraph item_tutorial_paragraph(const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON: return weapon_paragraph(item);
    case ICLASS_MISSILE: return missile_paragraph(item);
    case ICLASS_ARMOUR: return armour_paragraph(item);
    case ICLASS_WAND: return simple("The magic within can be unleashed by <w>z<magenta>apping it.", hint_wand);
    case ICLASS_FOOD: return food_paragraph(item);
    case ICLASS_SCROLL: return simple("Type <w>r<magenta> to read this scroll. ", hint_scroll);
    case ICLASS_JEWELLERY: return jewellery_paragraph(item);
    case ICLASS_POTION: return simple("Use <w>q<magenta> to quaff this potion. ", hint_potion);
    case ICLASS_BOOK: return book_paragraph(item);
    case ICLASS_STAFF: return staff_paragraph(item);
    case ICLASS_MISC:
        return simple("Miscellanous items sometimes harbour magical powers. Try <w>w<magenta>ielding and "
                      "<w>E<magenta>voking it.",
                      hint_misc);
    case ICLASS_CORPSE: return corpse_paragraph(item);
    default: return {};
    }
}

void monster_tutorial_text(const monsters& monster) { show_paragraph(monster_tutorial_paragraph(monster)); }

void feature_tutorial_text(int feature) { show_paragraph(feature_tutorial_paragraph(feature)); }

// The item is passed on by reference, which the wielded test in weapon_paragraph relies on.
void item_tutorial_text(const item_record& item) { show_paragraph(item_tutorial_paragraph(item)); }

// Returned as complete markup with its own line breaks and closing tag. It does not pass through
// wrapped_paragraph, so a changed text must be broken into rows by hand.
std::string tutorial_ability_menu_text() {
    std::string text = "<magenta>This screen shows your character's set of talents. You can gain new   \n"
                       "abilities via certain items, through religion or by way of mutations. \n"
                       "Activation of an ability usually comes at a cost, e.g. nutrition or   \n"
                       "Magic power. ";
    if (you.religion != GOD_NONE) {
        text += "<w>Renounce Religion<magenta> will make your character leave your god\n(and usually anger said god)";
        // Joins the sentence on renouncing the god, whose full stop is therefore added only after
        // this test.
        if (you.religion == GOD_TROG)
            text += ", while <w>Berserk<magenta> temporarily increases your\ndamage output in melee fights";
        text += ".";
    }
    return text + "</magenta>";
}

// Starts in the middle of a sentence: callers write "You'll " or "you'll " before it. A new caller
// must do the same, and a change to the first words has to fit all of them.
std::string tutorial_target_mode_text(bool for_spells) {
    return std::string("then be taken to target mode with the nearest monster or previous target already "
                       "targetted. You can also cycle through all hostile monsters in sight with <w>+<magenta> "
                       "or <w>-<magenta>. Once you're aiming at the correct monster, simply hit <w>f<magenta>, "
                       "<w>Enter<magenta> or <w>.<magenta> to shoot at it. If you miss, <w>") +
           (for_spells ? "Zap" : "ff") + "<magenta> fires at the same target again.";
}

std::string tutorial_throw_text(const item_record& item) {
    // An item with both coordinates at -1 is carried, and its link then gives the inventory
    // letter. An item on the floor has no letter yet, so "?" stands in its place.
    const char letter = item.x == -1 && item.y == -1 ? index_to_letter(item.link) : '?';
    return std::string("To do this, type <w>t<magenta> to throw, then <w>") + letter + "<magenta> for " +
           this_or_these(item) + " " + item_base_name(item) + plural(item) + ". You'll " +
           tutorial_target_mode_text(false);
}

// Follows a sentence saying that the item has an ability, which "this" refers to. Weapon, armour
// and jewellery paragraphs all append it.
std::string tutorial_ability_text() {
    return "To do this enter the ability menu with <w>a<magenta>, and then choose the corresponding ability. Note "
           "that such an attempt of activation, especially by the untrained, is likely to fail.";
}
