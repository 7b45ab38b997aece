// The tutorial's hints, as the rest of the game raises them.
#include "describe/tutorial.h"

#include <string>

#include "core/random.h"
#include "describe/glyphs.h"
#include "describe/tutorial_hint_texts.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_rarity.h"
#include "monsters/noise.h"
#include "core/game_state.h"
#include "names/feature_display.h"
#include "names/god_names.h"
#include "religion/corpse_offerings.h"
#include "player/rest_safety.h"
#include "options/option_values.h"
#include "travel/level_identity.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "ui/tagged_wrap.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

// These numbers index tutorial_hints_pending and are also what tutorial_hint_text takes, so a
// changed number must change in both uses.
constexpr int hint_first_item = 0;
constexpr int hint_unusual_item = 11;
constexpr int hint_downstairs = 14;
constexpr int hint_door = 19;
constexpr int hint_first_monster = 20;
constexpr int hint_unusual_monster = 21;
constexpr int hint_corpse_left = 25;
constexpr int hint_corpse_sacrifice = 26;
constexpr int hint_status_effect = 30;
constexpr int hint_sickness = 31;
constexpr int hint_poison = 32;
constexpr int hint_rest = 41;
constexpr int hint_heal_poison = 42;
constexpr int hint_low_hp = 38;
constexpr int hint_no_magic = 39;
constexpr int hint_running = 45;
constexpr int hint_level_map = 46;
constexpr int kind_conjurer = 1;
constexpr int skill_spellcasting = 25;
constexpr int hunger_hungry = 4;
constexpr int widest_text = 80;
constexpr int reminder_interval = 50;
constexpr int sacrifice_reminder_odds = 8;

tutorial_state& state() { return current_options.tutorial; }

bool valid_hint(int hint) { return hint >= 0 && hint < NUM_TUTORIAL_HINTS; }

bool player_wields_bow() {
    const item_record* w = you.weapon(0);
    return w && w->item_class == ICLASS_WEAPON && w->kind == WPN_BOW;
}

// A snapshot of the player for the hint texts. The glyph and colour of the thing a hint is about
// are not set here; callers add them afterwards.
tutorial_hint_facts player_facts() {
    tutorial_hint_facts f;
    f.kind = state().tutorial_kind;
    f.species = you.species;
    f.god = you.religion;
    f.hunger_state = you.hunger_state;
    f.turn = you.num_turns;
    f.berserk = you.duration[DURATION_BERSERK] > 0;
    f.exhausted = you.duration[DURATION_EXHAUSTED] > 0;
    f.praying = you.duration[DURATION_PRAYER] > 0;
    f.has_spellcasting = you.skills[skill_spellcasting] > 0;
    f.burdened = you.burden_state != 0;
    f.bow_wielded = player_wields_bow();
    f.downstairs_hint_pending = state().tutorial_hints_pending[hint_downstairs];
    unsigned glyph = 0;
    unsigned short colour = 0;
    get_feature_glyph(DISPLAY_ITEM_BOOK, glyph, colour);
    f.book_glyph = stringize_glyph(glyph);
    get_feature_glyph(DISPLAY_ITEM_STAFF, glyph, colour);
    f.staff_glyph = stringize_glyph(glyph);
    return f;
}

// The glyph and colour of a cell as the sight window shows it; blank outside the window.
void add_cell_facts(tutorial_hint_facts& f, int x, int y) {
    // Window coordinates are centred on the player: the player's own cell maps to view_window_size
    // / 2 on both axes. The bounds test below must pass before the view arrays are indexed.
    const int wx = x - you.grid_pos.x + view_window_size / 2;
    const int wy = y - you.grid_pos.y + view_window_size / 2;
    unsigned glyph = 0;
    f.colour = 0;
    if (in_bounds(x, y) && wx >= 0 && wy >= 0 && wx < view_window_size && wy < view_window_size) {
        unsigned short colour = current_level.view_colours[wx][wy];
        display_object_glyph(x, y, current_level.view_objects[wx][wy], glyph, &colour, false);
        f.colour = colour & 0xff;
    }
    // Built whole and moved in: g++ 12 wrongly sees an overlapping copy in an assignment from
    // a literal inlined here.
    f.glyph = glyph == 0 ? std::string(1, ' ') : stringize_glyph(glyph);
}

// Takes one off the count without a test, so call it only for a hint still pending; a second call
// for the same hint would bring tutorial_active to false too early.
void use_up(int hint) {
    state().tutorial_hint_shown = true;
    state().tutorial_hints_pending[hint] = false;
    --state().tutorial_hints_left;
}

void print_hint(const std::string& text) {
    if (!text.empty())
        mpr_tagged(text, tutorial_text_width(), MSGCH_TUTORIAL);
}

// A monster without a colour of its own (0) is compared by the colour of its type; it counts as
// highlighted when the colour it is drawn in differs from that.
bool shown_highlighted(const monsters& monster) {
    const unsigned own = monster.colour != 0 ? static_cast<unsigned>(monster.colour) : monster_type_colour(monster.type);
    return monster_glyph_colour(monster) != own;
}

bool hint_due(int hint) {
    return valid_hint(hint) && state().tutorial_hints_pending[hint] && !state().tutorial_hint_shown;
}

}  // namespace

void tutorial_event(int hint, int x, int y) {
    if (!hint_due(hint))
        return;
    // Sickness and poison are enchantments too: that hint goes first, in the same cycle.
    if (hint == hint_sickness || hint == hint_poison) {
        // The nested call sets the shown flag if it prints, which would block the hint asked for,
        // so the flag is cleared again. It was false on entry, as hint_due passed, so nothing
        // shown earlier is forgotten.
        tutorial_event(hint_status_effect);
        state().tutorial_hint_shown = false;
    }
    tutorial_hint_facts facts = player_facts();
    facts.safe_to_rest = safe_to_rest(false);
    if (hint >= hint_downstairs && hint <= hint_door)
        add_cell_facts(facts, x, y);
    bool skipped = false;
    const std::string text = tutorial_hint_text(hint, facts, skipped);
    // A skipped hint stays pending and leaves the cycle free for another. An empty text that is
    // not skipped prints nothing but is still used up.
    if (skipped)
        return;
    print_hint(text);
    use_up(hint);
}

bool tutorial_hint_pending(int hint) { return valid_hint(hint) && state().tutorial_hints_pending[hint]; }

void tutorial_clear_hint(int hint) {
    if (valid_hint(hint))
        state().tutorial_hints_pending[hint] = false;
}

void tutorial_pickup_hint(const item_record& item) {
    // Indexed by item class, with -1 for a class without a hint: class 0 raises hint 8, class 3
    // raises hint 3. A class past the end raises none.
    static constexpr int class_hints[] = {8, 9, 10, 3, 12, -1, 2, 5, 1, -1, 4, 7, -1, 6, 13};
    const int item_class = item.item_class;
    if (item_class >= 0 && item_class < static_cast<int>(std::size(class_hints)) && class_hints[item_class] >= 0)
        tutorial_event(class_hints[item_class]);
    // If the class hint was just shown, the shown flag holds this one back, and it stays pending
    // for a later item.
    if (item_is_artefact(item) || item_cosmetic_bits(item) != 0)
        tutorial_event(hint_unusual_item);
}

void tutorial_first_item(const item_record& item) {
    if (!hint_due(hint_first_item))
        return;
    tutorial_hint_facts facts = player_facts();
    unsigned glyph = 0;
    unsigned short colour = 0;
    get_item_glyph(item, glyph, colour);
    // An item that would appear as a blank cannot be pointed out, so the hint is kept for the next
    // item.
    if (glyph == 0 || glyph == ' ')
        return;
    facts.glyph = stringize_glyph(glyph);
    facts.colour = colour & 0xff;
    bool skipped = false;
    print_hint(tutorial_hint_text(hint_first_item, facts, skipped));
    use_up(hint_first_item);
}

void tutorial_first_monster(const monsters& monster) {
    // Tests only the pending flag, not hint_due, because this hint may follow another in the same
    // cycle.
    if (!tutorial_hint_pending(hint_first_monster))
        return;
    // The noise and the redraw come before the glyph and colour are read below, so the hint
    // describes the monster as it appears afterwards. The redraw hook may be unset.
    if (shown_highlighted(monster)) {
        make_noise(1, monster.x, monster.y);
        if (game_state.redraw_view_hook)
            game_state.redraw_view_hook();
    }
    tutorial_hint_facts facts = player_facts();
    unsigned glyph = 0;
    unsigned short colour = 0;
    get_monster_glyph(monster, glyph, colour);
    facts.glyph = stringize_glyph(glyph);
    facts.colour = colour & 0xff;
    bool skipped = false;
    print_hint(tutorial_hint_text(hint_first_monster, facts, skipped));
    print_hint(tutorial_first_monster_addition(facts.kind));
    use_up(hint_first_monster);
}

void tutorial_monster_came_into_view(const monsters& monster) {
    if (!tutorial_active())
        return;
    tutorial_first_monster(monster);
    // When the first-monster hint was printed just above, the shown flag stops this one, which
    // then waits for another highlighted monster.
    if (shown_highlighted(monster))
        tutorial_event(hint_unusual_monster);
}

void tutorial_rest_reminder() {
    if (!tutorial_active())
        return;
    tutorial_state& s = state();
    const bool poisoned = you.duration[DURATION_POISONED] > 0;
    // Poison with less than half the hit points goes before resting. Returning here leaves the
    // rest turn as it was.
    if (poisoned && you.hp < you.hp_max / 2) {
        tutorial_event(hint_heal_poison);
        return;
    }
    const std::uint32_t turn = static_cast<std::uint32_t>(you.num_turns);
    if (s.tutorial_hints_pending[hint_rest]) {
        // The event may print nothing if another hint was shown in this cycle; the hint then stays
        // pending and is tried again on the next call.
        tutorial_event(hint_rest);
    } else if (turn - s.tutorial_rest_turn >= reminder_interval && !poisoned) {
        // Leaving before the turn is stored keeps the reminder due, so a later cycle can still
        // print it.
        if (s.tutorial_hint_shown)
            return;
        const bool advice = you.religion == GOD_TROG && you.duration[DURATION_BERSERK] == 0 &&
                            you.duration[DURATION_EXHAUSTED] == 0 && you.hunger_state > hunger_hungry;
        print_hint(tutorial_rest_reminder_text(advice));
        s.tutorial_hint_shown = true;
    }
    // Calls that printed nothing get here too, so the interval of 50 is measured from the last
    // call that reached this line: with 70 stored, turn 120 is the first to qualify.
    s.tutorial_rest_turn = turn;
}

void tutorial_corpse_reminder(bool healthy) {
    tutorial_state& s = state();
    if (s.tutorial_hint_shown || !tutorial_active())
        return;
    // A hungry player with a healthy corpse is only ever told about eating: the return is taken
    // even when that hint is already used up, so no sacrifice text follows.
    if (you.hunger_state <= hunger_hungry && healthy) {
        tutorial_event(hint_corpse_left);
        return;
    }
    if (!god_accepts_corpse_offerings(you.religion))
        return;
    if (s.tutorial_hints_pending[hint_corpse_sacrifice]) {
        // The full hint comes first; once it is used up, a short reminder appears about one time
        // in eight.
        tutorial_event(hint_corpse_sacrifice);
    } else if (one_chance_in(sacrifice_reminder_odds)) {
        print_hint(tutorial_sacrifice_reminder_text(you.religion));
        s.tutorial_hint_shown = true;
    }
}

void tutorial_cycle_hints() {
    // Must come before the events below, since each of them is refused while the flag is set.
    state().tutorial_hint_shown = false;
    if (!tutorial_active())
        return;
    // In danger only the two warnings are considered, and low hit points win: if that hint prints,
    // the magic hint waits for a later cycle.
    if (!safe_to_rest(false)) {
        if (you.hp < you.hp_max / 2)
            tutorial_event(hint_low_hp);
        if (state().tutorial_kind == kind_conjurer && you.magic_points <= 0)
            tutorial_event(hint_no_magic);
        return;
    }
    // The halves round down: with a maximum of 15 the limit is 7, so 7 hit points do not yet count
    // as low.
    if (you.hp < you.hp_max / 2 || you.magic_points < you.max_magic_points / 2) {
        tutorial_rest_reminder();
        return;
    }
    const bool full = you.hp == you.hp_max && you.magic_points == you.max_magic_points;
    // Between half and full points, or during automatic movement, nothing is raised.
    if (you.auto_move.mode() != 0 || !full)
        return;
    if (you.num_turns > 199)
        tutorial_event(hint_running);
    // From turn 500 both hints can be due; the running hint goes first and this one follows in a
    // later cycle.
    if (you.num_turns > 499)
        tutorial_event(hint_level_map);
}

int tutorial_text_width() {
    const int columns = console_columns();
    // A console that reports no columns gets the full 80.
    return columns > 0 && columns < widest_text ? columns : widest_text;
}

// Rests on the count alone, not on the pending flags, so a hint cleared by tutorial_clear_hint
// does not bring the end of the tutorial nearer.
bool tutorial_active() { return current_options.tutorial.tutorial_hints_left != 0; }

bool tutorial_feature_worth_a_look(int feature) {
    return (feature >= 180 && feature <= 193) || (feature >= 110 && feature <= 126) || feature == 7 ||
           feature == 21 || feature == 75 || feature == 76 || (feature >= 82 && feature <= 89);
}

bool tutorial_monster_worth_a_look(const monsters& monster) {
    if (monster.type == MONS_PLAYER_GHOST || monster_type_is_unique(monster.type) || shown_highlighted(monster))
        return true;
    // Level depth is only compared where level_type is 0; elsewhere just the tests above can make
    // a monster worth a look.
    if (you.level_type != 0)
        return false;
    return monster_level_at(monster.type, current_level_id()) >= you.depth + current_options.ood_interesting;
}
