// The texts of the tutorial's 48 hints, built from the few facts about the player and the
// thing a hint is about that they depend on.
#include "describe/tutorial_hint_texts.h"

#include "names/god_names.h"
#include "religion/corpse_offerings.h"
#include "names/species.h"
#include "options/colour_names.h"
#include "options/tutorial_state.h"
#include "ui/tagged_wrap.h"

namespace {

using facts = tutorial_hint_facts;

// These three values are the whole range the side file accepts for a kind. Several builders test
// for one or two of them and let the rest fall into a final else.
constexpr int kind_berserker = 0;
constexpr int kind_conjurer = 1;
constexpr int kind_hunter = 2;
// Lowest hunger state at which the corpse sacrifice hint is given. It equals the default of
// hunger_state in the facts, so facts left at their defaults count as fed.
constexpr int hunger_satisfied = 5;
constexpr int light_cyan = 11;

// Begins with its own line break, so builders append it straight after their last sentence. A
// builder that adds a god's or a kind's remark puts it before this note, which closes the text.
const std::string reread_note =
    "\nDuring the tutorial you can reread this information at any time by <w>v<magenta>iewing the item in "
    "question.";

bool follows_trog(const facts& f) { return f.god == GOD_TROG; }

// The name is escaped because it is put into markup, where a stray "<" would be read as the start
// of a tag.
std::string god_text(const facts& f) { return escape_tags(god_name(f.god, false)); }

// The thing a hint is about, in its colour.
std::string coloured_glyph(const facts& f) { return colour_tag(f.colour) + escape_tags(f.glyph); }

// Shared by the sickness and poison hints. It follows a complete sentence, and the advice to find
// a quiet corner is put inside the brackets only when resting here is not safe.
std::string wears_off_ending(const facts& f) {
    return std::string("It wears off with time (") + (f.safe_to_rest ? "" : "find a quiet corner and ") +
           "wait with <w>5<magenta>) or you could quaff a potion of healing. ";
}

// The unnamed bool is the skipped flag. Each builder takes it because hint_row holds one function
// type; a builder that ignores it leaves the false set by tutorial_hint_text, so its hint counts
// as given.
std::string first_item(const facts& f, bool&) {
    return "<magenta>That " + coloured_glyph(f) +
           "<magenta> is an item. If you move there and press <w>g<magenta> or <w>,<magenta> you will pick it "
           "up. Items are shown by symbols such as <w>!?=/([)}%<magenta>, each for its own sort of thing. "
           "You can drop what you carry again with <w>d<magenta>, and <w>Ctrl-A<magenta> turns the "
           "automatic pickup of some items on or off. Press <w>v<magenta> to view an item you carry.";
}

// Only the middle remark varies. The opening and the closing reread note are the same for each
// player.
std::string book(const facts& f, bool&) {
    std::string text = "You have picked up a book ('<w>" + escape_tags(f.book_glyph) +
                       "'<magenta>) that you can read by typing <w>r<magenta>. If it's a spellbook you'll then "
                       "be able to memorise spells via <w>M<magenta> and cast a memorised spell with "
                       "<w>Z<magenta>.";
    // Trog is tested first, so a worshipper without Spellcasting gets the advice on burning books
    // and not the one on reading scrolls. At most one of the two remarks is added.
    if (follows_trog(f))
        text += "\nAs a worshipper of " + god_text(f) +
                ", though, you might instead wish to burn those tomes of hated magic by using the "
                "corresponding <w>a<magenta>bility.";
    else if (!f.has_spellcasting)
        text += "\nHowever, first you will have to get accustomed to spellcasting by reading lots of scrolls.";
    return text + reread_note;
}

std::string staff_or_rod(const facts& f, bool&) {
    return "You have picked up a magic staff or a rod, both of which are represented by '<w>" +
           escape_tags(f.staff_glyph) +
           "<magenta>'. Both must be <w>w<magenta>ielded to be of use. A magic staff makes the spells "
           "of its school stronger, while a rod holds spells of its own that you cast through your "
           "Evocations skill by <w>E<magenta>voking it." +
           reread_note;
}

// Only kind 0 gets an extra remark, since the advice to stay with axes rests on that character's
// trained skill.
std::string weapon(const facts& f, bool&) {
    std::string text =
        "This is the first weapon ('<w>(<magenta>') you've picked up. Wield it with <w>w<magenta> and "
        "look at it more closely with <w>v<magenta>. A weapon whose skill you have trained hits more "
        "often and harder.";
    if (f.kind == kind_berserker)
        text += "\nAs you're already trained in Axes you should stick with these. Checking other axes can be "
                "worthwhile.";
    return text;
}

// Each character gets exactly one ending. The hunter and the conjurer return early, and the last
// line serves the remaining kind.
std::string missiles(const facts& f, bool&) {
    std::string text =
        "This is the first stack of missiles ('<w>)<magenta>') you've picked up. Darts and stones can "
        "be thrown by hand with <w>t<magenta>; arrows, bolts and sling bullets need their launcher "
        "wielded and are fired with <w>f<magenta>.";
    if (f.kind == kind_hunter)
        return text + "\nAs you're already trained in Bows you should stick with arrows and collect more of "
                      "them in the dungeon.";
    if (f.kind == kind_conjurer)
        return text + "\nHowever, as a spellslinger you don't really need another type of ranged attack, "
                      "unless there's another effect in addition to damage.";
    return text + "\nFor now you might be best off with sticking to darts or stones for ranged attacks.";
}

std::string armour(const facts& f, bool&) {
    std::string text =
        "This is the first piece of armour ('<w>[<magenta>') you've picked up. Put it on with "
        "<w>W<magenta> and take it off with <w>T<magenta>. Heavy armour guards you well but hinders "
        "dodging and spellcasting.";
    // The inner choice only has to tell two species apart, because the outer test has let through
    // centaurs and minotaurs alone. Adding a third species here would give it the helmet wording
    // unless the inner choice is extended too.
    if (f.species == SPECIES_CENTAUR || f.species == SPECIES_MINOTAUR)
        text += "\nNote that as a " + escape_tags(species_name(f.species, 1)) + " you will be unable to wear " +
                (f.species == SPECIES_CENTAUR ? "boots" : "helmets");
    return text;
}

std::string corpse_item(const facts& f, bool&) {
    std::string text =
        "You have picked up a corpse ('<w>%<magenta>'). Corpses are best cut up where they lie: drop it, "
        "<w>D<magenta>issect it and <w>e<magenta>at the chunks of meat it leaves.";
    // The same test of the god decides the sacrifice hint below and the corpse paragraph in the
    // describe screens, so the three agree on which gods take corpses.
    if (god_accepts_corpse_offerings(f.god))
        text += " During prayer you can offer corpses to " + god_text(f) +
                " by dissecting them, as well. Note that the gods will not accept rotting flesh.";
    return text + reread_note;
}

// Can be put off. Before turn 1 it sets skipped and returns no text, which tells the caller to
// keep the hint for a later sighting; from turn 1 on the text is given.
std::string downstairs(const facts& f, bool& skipped) {
    if (f.turn < 1) {
        skipped = true;
        return "";
    }
    // In this markup a doubled "<" stands for one literal character, so the key shown at the end
    // is a single "<" between its two colour tags. Dropping one of them would break the tag that
    // follows.
    return "The " + coloured_glyph(f) +
           "<magenta> are some downstairs. Press <w>><magenta> while standing on them to go down to the "
           "next, deeper level; back there, the upstairs take you up again with <w><<<magenta>.";
}

std::string escape_hatch(const facts& f, bool& skipped) {
    // The same wait as for the downstairs: a hatch in view at turn 0 does not use the hint up.
    if (f.turn < 1) {
        skipped = true;
        return "";
    }
    return "These " + coloured_glyph(f) +
           "<magenta> are some kind of escape hatch. You can leave the level through them with "
           "<w><<<magenta> or <w>><magenta>, but unlike stairs they lead one way only: you cannot come "
           "back by the same hatch.";
}

// The trap is drawn as "^" whatever glyph the facts hold; the glyph only helps to decide whether
// the colour can be used.
std::string trap(const facts& f, bool&) {
    // With an empty or blank glyph, or colour 0, there is no usable colour to copy, so the light
    // cyan fallback is taken. A glyph "^" with colour 4 keeps 4, while a blank glyph with colour 4
    // gives 11.
    const int colour = f.glyph.empty() || f.glyph == " " || f.colour == 0 ? light_cyan : f.colour;
    return "Oops... you just triggered a trap. An unwary adventurer will occasionally stumble into one of "
           "these nasty constructions depicted by " +
           colour_tag(colour) +
           "^<magenta>. They can do physical damage (with darts or needles, for example) or have other, more "
           "magical effects, like teleportation.";
}

std::string altar(const facts& f, bool&) {
    return "The " + coloured_glyph(f) +
           "<magenta> is an altar. Stand on it and press <w>p<magenta> to pray there: you will hear what "
           "its god asks of a follower before you decide to join.";
}

// Unlike the altar or the stairs, the shop takes only its glyph from the facts; the yellow is
// fixed and f.colour is not read.
std::string shop(const facts& f, bool&) {
    return "The <yellow>" + escape_tags(f.glyph) + "<magenta> is a shop. You can enter it by typing <w><<<magenta>.";
}

std::string door(const facts& f, bool& skipped) {
    // Doors share the wait of the stairs and hatches, so a door seen before the first turn leaves
    // the hint for later.
    if (f.turn < 1) {
        skipped = true;
        return "";
    }
    return "The <w>" + escape_tags(f.glyph) +
           "<magenta> is a closed door. Walk into it to open it; standing beside an open door, press "
           "<w>c<magenta> to close it again.";
}

std::string first_monster(const facts& f, bool&) {
    return "<magenta>That " + coloured_glyph(f) +
           "<magenta> is a monster, usually depicted by a letter. Some typical early monsters look like "
           "<brown>r<magenta>, <w>g<magenta>, <lightgray>b<magenta> or <brown>K<magenta>. Press "
           "<w>x<magenta> and move the cursor onto it to learn more about it; to attack it, simply move "
           "into it.";
}

// Builds one sentence in two parts: the opening stops at "fighting monsters ", with its trailing
// space, and each branch below supplies the rest up to the full stop.
std::string first_kill(const facts& f, bool&) {
    std::string text =
        "Congratulations, your character just gained some experience by killing this monster! Every action "
        "will use up some of it to train certain skills. For example, fighting monsters ";
    if (f.kind == kind_berserker)
        text += "in melee battle will raise your Axes and Fighting skills.";
    else if (f.kind == kind_hunter)
        text += "using bow and arrows will raise your Bows skill.";
    else
        text += "with offensive magic will raise your Conjurations and Spellcasting skills.";
    // Depends on the god alone and not on the kind, so a hunter or conjurer who follows Trog reads
    // it too.
    if (follows_trog(f))
        text += " Also, kills of living creatures are automatically dedicated to " + god_text(f) + ".";
    return text;
}

std::string level_up(const facts& f, bool&) {
    std::string text =
        "Well done! Reaching a new experience level is always a nice event: you gain hitpoints and magic, "
        "and every few levels one of your stats rises.";
    // The keys named in this remark belong to the conjurer's starting book, so the other kinds get
    // the general text only.
    if (f.kind == kind_conjurer)
        text += " You can now learn the second spell of your starting book: memorise it with "
                "<w>Mcb<magenta> and cast it with <w>Zb<magenta>.";
    return text;
}

std::string corpse_left(const facts& f, bool&) {
    std::string text =
        "How lucky! That monster left a corpse which you can now <w>D<magenta>issect. The chunks of meat "
        "it leaves can be eaten with <w>e<magenta> when you are hungry, though the flesh of some monsters "
        "makes you ill.";
    // The warning needs a prayer in progress as well as a god with one of these two attitudes to
    // corpses. Outside prayer the text ends with the advice on eating.
    if (f.praying && (god_accepts_corpse_offerings(f.god) || god_dislikes_butchery(f.god)))
        text += "\nRemember, though, to wait until your prayer is over, or the corpse will instead be "
                "sacrificed to " +
                god_text(f) + ".";
    return text;
}

// Waits for a moment when the offer makes sense: the god must take corpses and the player must not
// need the meat. With hunger state 4 the hint is put off, with 5 it is shown.
std::string corpse_sacrifice(const facts& f, bool& skipped) {
    if (!god_accepts_corpse_offerings(f.god) || f.hunger_state < hunger_satisfied) {
        skipped = true;
        return "";
    }
    return "Hey, that monster left a corpse! If you don't need it for food or other purposes, you can "
           "sacrifice it to " +
           god_text(f) + " by <w>D<magenta>issecting it while <w>p<magenta>raying.";
}

// For other kinds the hint is marked as skipped, not returned as plain empty text, because plain
// empty text would use it up.
std::string fleeing_monster(const facts& f, bool& skipped) {
    if (f.kind != kind_berserker) {
        skipped = true;
        return "";
    }
    return "While unsporting, it is sometimes useful to attack a fleeing monster by throwing something after "
           "it. Press <w>t<magenta> and choose what to throw; <w>+<magenta> and <w>.<magenta> move between "
           "targets, and <w>f<magenta> or <w>Enter<magenta> lets fly. The option <w>fire_order<magenta> sets "
           "what is offered first, so that <w>ff<magenta> or <w>f+.<magenta> throw at once.";
}

std::string sickness(const facts& f, bool&) {
    return "Corpses can be spoiled or inedible, making you sick. Sickness slows your healing and may sap "
           "your strength. " +
           wears_off_ending(f);
}

std::string poison(const facts& f, bool&) { return "Poison will slowly reduce your hp. " + wears_off_ending(f); }

std::string hungry(const facts& f, bool&) {
    std::string text =
        "There are two ways to overcome hunger: eat the food you carry with <w>e<magenta>, or "
        "<w>D<magenta>issect the corpses of slain monsters and eat their chunks while they are fresh.";
    // Matches the hunger condition in low_hp, which offers the Berserk ability only from hunger
    // state 5 upwards.
    if (f.kind == kind_berserker)
        text += "\nNote that you cannot Berserk while hungry.";
    return text;
}

std::string starving(const facts& f, bool&) {
    std::string text =
        "You are now suffering from terrible hunger. Eat something quickly with <w>e<magenta>, or you will "
        "starve to death; food from your pack is safer than waiting for a corpse.";
    if (f.kind == kind_conjurer)
        text += "\nNote that you cannot cast spells while starving.";
    return text;
}

// Two independent additions may follow the general advice, so a centaur who also meets the Berserk
// conditions gets both, running first.
std::string low_hp(const facts& f, bool&) {
    std::string text =
        "Whenever you've got only a few hitpoints left and you're in danger of dying, check your options "
        "carefully. Retreating, or quaffing a potion or reading a scroll, is often better than fighting on.";
    if (f.species == SPECIES_CENTAUR)
        text += " As a four-legged centaur you are particularly quick - running is an option!";
    // Each condition removes a case in which the advice could not be followed: no Trog, a rage
    // already running, exhaustion, or hunger. Hunger state 5 passes and 4 does not.
    if (f.kind == kind_berserker && follows_trog(f) && !f.berserk && !f.exhausted && f.hunger_state > 4)
        text += "\nAlso, with " + god_text(f) +
                "'s support you can use your Berserk ability (<w>a<magenta>) to temporarily gain more "
                "hitpoints and greater strength. ";
    return text;
}

// The text speaks of slots a and b, so it is given only to a hunter with the bow in hand. In other
// cases the empty text comes without skipped, which uses the hint up without a message.
std::string swap_weapon(const facts& f, bool&) {
    if (f.kind == kind_hunter && f.bow_wielded)
        return "You can easily switch between weapons in slots a and b by pressing <w>'<magenta>.";
    return "";
}

// One hint covers two events. When the player is burdened the text speaks of the weight, otherwise
// of the full pack, and both share the closing advice to drop things.
std::string heavy_load(const facts& f, bool&) {
    std::string text = f.burdened
                           ? "It is not usually a good idea to run around encumbered; it slows you down and "
                             "increases your hunger."
                           : "Sadly, your inventory is limited to 52 items, and it appears your knapsack is full.";
    return text + " However, this is easy enough to rectify: simply <w>d<magenta>rop some of the stuff you don't "
                  "need or that's too heavy to lug around permanently.";
}

std::string level_explored(const facts& f, bool&) {
    std::string text =
        "You have explored the dungeon on this level. The downstairs look like '<w>><magenta>'. Proceed "
        "there and press <w>><magenta> to go down. ";
    // While the downstairs hint is still pending the player may not have come across any, so the
    // text turns to secret doors. Once that hint is gone it explains the colours of stairs
    // instead.
    if (f.downstairs_hint_pending)
        return text + "In rare cases, you may have found no downstairs at all. Then search the walls for secret "
                      "doors with <w>s<magenta>, <w>.<magenta> or <w>5<magenta>.";
    return text + "Each level of Quarn has three white up and three white down stairs. Stairs of other "
                  "colours lead into other branches of the dungeon.";
}

// A hint whose text is fixed, or built from the facts.
struct hint_row {
    // Read only when build is null. A row with a builder holds nullptr here, and that must not
    // reach the std::string made from it.
    const char* text;
    // Plain function pointer, so a builder can depend on nothing but the facts passed to it; what
    // it needs to know about the player has to be added to tutorial_hint_facts.
    std::string (*build)(const facts&, bool& skipped);
};

// A hint's number is its row, so the order matters: row 0 is the first item, row 20 the first
// monster and row 43 the event for several items on one cell. The empty row 36 is a hint that
// passes without a message. Insert nothing in the middle without renumbering the users of these
// numbers.
const hint_row hint_rows[] = {
    {nullptr, first_item},
    {"You have picked up your first potion ('<w>!<magenta>'). Use <w>q<magenta> to drink (quaff) it.", nullptr},
    {"You have picked up your first scroll ('<w>?<magenta>'). Type <w>r<magenta> to read it.", nullptr},
    {"You have picked up your first wand ('<w>/<magenta>'). Type <w>z<magenta> to zap it.", nullptr},
    {nullptr, book},
    {"You have picked up a a piece of jewellery, either a ring ('<w>=<magenta>') or an amulet ('<w>\"<magenta>'). "
     "Type <w>P<magenta> to put it on and <w>R<magenta> to remove it; <w>v<magenta>iewing it tells you more.",
     nullptr},
    {"This is a curious object indeed. You can play around with it to find out what it does by "
     "<w>w<magenta>ielding and <w>E<magenta>voking it.",
     nullptr},
    {nullptr, staff_or_rod},
    {nullptr, weapon},
    {nullptr, missiles},
    {nullptr, armour},
    {"Weapons and armour that have unusual descriptions like this are much more likely to be of higher "
     "enchantment or have special properties, good or bad. The rarer the description, the greater the "
     "potential value of an item.",
     nullptr},
    {"You have picked up some food ('<w>%<magenta>'). You can eat it by typing <w>e<magenta>.", nullptr},
    {nullptr, corpse_item},
    {nullptr, downstairs},
    {nullptr, escape_hatch},
    {nullptr, trap},
    {nullptr, altar},
    {nullptr, shop},
    {nullptr, door},
    {nullptr, first_monster},
    {"That monster looks a bit unusual. You might wish to examine it a bit more closely by pressing "
     "<w>x<magenta> and moving the cursor onto its square.",
     nullptr},
    {nullptr, first_kill},
    {nullptr, level_up},
    {"One of your skills just got raised. To view or manage your skill set, type <w>m<magenta>.", nullptr},
    {nullptr, corpse_left},
    {nullptr, corpse_sacrifice},
    {"You just gained a new ability. Press <w>a<magenta> to take a look at your abilities or to use one of them.",
     nullptr},
    {nullptr, fleeing_monster},
    {"One or more of the chunks or corpses you carry has started to rot. Rotten meat may make you ill, so eat "
     "fresh chunks first and <w>d<magenta>rop what has gone bad.",
     nullptr},
    {"Enchantments of all types can befall you temporarily. The ones you are under are listed when you "
     "press <w>@<magenta>.",
     nullptr},
    {nullptr, sickness},
    {nullptr, poison},
    {"Curses are comparatively harmless, but a cursed item cannot be taken off. A scroll of remove curse "
     "lifts the curse, and the scrolls that enchant weapons or armour may do so too.",
     nullptr},
    {nullptr, hungry},
    {nullptr, starving},
    {"", nullptr},
    {"Berserking is extremely exhausting! It burns a lot of nutrition and leaves you slowed and unable to "
     "rage again for a while; <w>@<magenta> shows how long the exhaustion lasts.",
     nullptr},
    {nullptr, low_hp},
    {"Without magical power you're unable to cast spells. Fight with your weapon or keep away from danger, and "
     "rest with <w>5<magenta> once it is safe to regain your magic.",
     nullptr},
    {nullptr, swap_weapon},
    {"If you're low on hitpoints or magic and there's no urgent need to move, you can rest for a bit. Press "
     "<w>5<magenta> or <w>Shift-numpad 5<magenta> to do so.",
     nullptr},
    {"Your poisoning could easily kill you, so now would be a good time to <w>q<magenta>uaff a potion of heal "
     "wounds or, better yet, a potion of healing. If you know of no such potion, unknown ones are worth a try.",
     nullptr},
    {"There's a more comfortable way to pick up several items at the same time. Press <w>,<magenta> or "
     "<w>g<magenta> twice to get a menu of the items here, and choose what to take.",
     nullptr},
    {nullptr, heavy_load},
    {"Walking around takes less keystrokes if you press <w>Shift-direction<magenta> or <w>/ "
     "<w>direction<magenta>. You then keep walking until something interesting happens.",
     nullptr},
    {"As you explore a level, orientation can become difficult. Press <w>X<magenta> to bring up the level "
     "map. There you can move the cursor to a square and press <w>.<magenta> to travel to it.",
     nullptr},
    {nullptr, level_explored},
};
// Catches a missing or surplus row when compiling. Two rows that changed places would still pass.
static_assert(sizeof hint_rows / sizeof hint_rows[0] == NUM_TUTORIAL_HINTS, "one row per hint");

}  // namespace

// The name comes from colour_to_str, so any colour number put into the facts must be one that
// function can name.
std::string colour_tag(int colour, bool closing) {
    return std::string("<") + (closing ? "/" : "") + colour_to_str(colour) + ">";
}

std::string tutorial_hint_text(int hint, const tutorial_hint_facts& f, bool& skipped) {
    // Reset here because the builders only ever set it to true; a value left from an earlier call
    // would otherwise look like a new request to wait.
    skipped = false;
    // A number outside 0 to 47 gives empty text with skipped false, the same answer as a hint that
    // has nothing to say.
    if (hint < 0 || hint >= NUM_TUTORIAL_HINTS)
        return "";
    const hint_row& row = hint_rows[hint];
    // The builder takes precedence over the fixed text.
    return row.build ? row.build(f, skipped) : row.text;
}

// Kept apart from the hint table because it is a message of its own, following the one from row
// 20. The berserker gets nothing here, as that hint already says to walk into the monster.
std::string tutorial_first_monster_addition(int kind) {
    if (kind == kind_hunter)
        return "However, as a hunter you will want to deal with it using your bow. <w>v<magenta>iew your bow "
               "to read how: <w>w<magenta>ield it first, then fire your arrows with <w>f<magenta>.";
    if (kind == kind_conjurer)
        return "However, as a conjurer you will want to deal with it using magic. <w>v<magenta>iew your "
               "spellbook to read how: cast your first spell with <w>Za<magenta> and aim at the monster.";
    return "";
}

// The caller decides whether the berserk sentence fits; this function checks neither god, kind nor
// hunger.
std::string tutorial_rest_reminder_text(bool trog_berserk_advice) {
    std::string text =
        "Remember to rest between fights and to enter unexplored terrain with full hitpoints and magic. For "
        "resting, press <w>5<magenta> or <w>Shift-numpad 5<magenta>.";
    if (trog_berserk_advice)
        text += "\nAlso, berserking might help you not to lose so many hitpoints in the first place. To use your "
                "abilities type <w>a<magenta>.";
    return text;
}

// Takes the god directly instead of the facts and does not test whether that god accepts corpses,
// so the caller has to settle that first.
std::string tutorial_sacrifice_reminder_text(int god) {
    return "If you don't want to eat it, consider <w>D<magenta>issecting this corpse under <w>p<magenta>rayer as "
           "a sacrifice to " +
           escape_tags(god_name(god, false)) +
           ". Whenever you <w>v<magenta>iew a corpse while in tutorial mode you can reread this information.";
}
