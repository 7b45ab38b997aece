/*
 * Decides whether an event, such as a monster seen or a message printed, stops the player's
 * multi-turn activities. offer_interrupt tries the current entry first and then those queued
 * behind it. For each, the Lua hooks answer first and the options' table decides when they have no
 * opinion. Stopping the current entry goes through halt_activity, while stopping a queued one
 * usually just cuts the queue from that point. The event's payload travels as an untyped pointer
 * whose kind tag says how it may be read.
 */
#include "game/activity_interrupt.h"

#include <vector>

#include <lua.hpp>

#include "describe/tutorial.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/text_helpers.h"
#include "game/activity_queue.h"
#include "lua/lua_call.h"
#include "options/colour_names.h"
#include "lua/lua_state_manager.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "ui/tagged_wrap.h"
#include "view/look_around.h"
#include "view/monsters_in_view.h"

namespace {

// The tag has to be checked before the cast, as value has no type of its own; callers get null for
// other payloads.
const monsters* payload_monster(const interrupt_detail& at) {
    return at.kind == interrupt_detail::monster ? static_cast<const monsters*>(at.value) : nullptr;
}

// The payload as the Lua layer's datum; a hit-point loss goes as two numbers.
struct lua_payload {
    lua_datum datum;
    // For a hit-point loss datum points at this member, so the object must outlive the Lua call. A
    // copy would still point into the original.
    coord_def pair;

    explicit lua_payload(const interrupt_detail& at) {
        switch (at.kind) {
        case interrupt_detail::number: datum = {LUA_DATUM_NUMBER, at.value}; break;
        case interrupt_detail::text: datum = {LUA_DATUM_TEXT, at.value}; break;
        case interrupt_detail::monster: datum = {LUA_DATUM_MONSTER, at.value}; break;
        case interrupt_detail::hp_loss:
            if (const auto* loss = static_cast<const hit_point_loss*>(at.value)) {
                pair = coord_def(loss->amount, loss->death_type);
                datum = {LUA_DATUM_COORD, &pair};
            }
            break;
        default: break;
        }
    }
    // A payload with a null value reaches Lua as no payload.
    const lua_datum* get() const { return datum.value ? &datum : nullptr; }
};

// 1 stop, -1 keep going, 0 no answer: "ch_stop_run" for a monster seen while running.
int ask_stop_run(const activity& current, int ai, const interrupt_detail& at) {
    if (!is_run_activity(current.kind) || you.auto_move.mode() == RMODE_NOT_RUNNING || ai != AI_SEE_MONSTER)
        return 0;
    bool stop = false;
    // A failed call gives 0 and leaves the decision to the later hooks. A call that succeeds and
    // leaves stop false gives -1, which keeps the run going even if the options' table would stop
    // it.
    if (!user_lua.call_lua_function("ch_stop_run", "M>b", payload_monster(at), &stop))
        return 0;
    return stop ? 1 : -1;
}

// The one result of "c_interrupt_activity": nil -1, true 1, false or no call 0.
int ask_interrupt_activity(const activity& current, int ai, const lua_payload& payload) {
    const std::string kind = activity_kind_name(current.kind);
    const std::string interrupt = activity_interrupt_name(ai);
    if (!user_lua.call_lua_function("c_interrupt_activity", "1:ssA", kind, interrupt, payload.get()))
        return 0;
    lua_State* ls = user_lua.manager_state();
    // nil is tested first because lua_toboolean cannot tell it from false, and here they differ:
    // nil means keep going, false means no opinion.
    const int answer = lua_isnil(ls, -1) ? -1 : lua_toboolean(ls, -1) ? 1 : 0;
    // The call left its one result on the Lua stack; removing it keeps the stack level from one
    // interrupt to the next.
    lua_pop(ls, 1);
    return answer;
}

void print_monster_stops_run(const monsters& mon, const std::string& context) {
    if (context == "uncharm")
        return;
    // A monster already flagged as in view gets one of four remarks about its closeness; otherwise
    // it is announced as coming into view, with its weapons.
    if (mon.flags & MF_WAS_IN_VIEW) {
        switch (random2(4)) {
        case 0: mpr(mon.name(0) + "'s nearness makes you nervous.", MSGCH_WARN); break;
        case 1: mpr(mon.name(0) + " is too close now for your liking.", MSGCH_WARN); break;
        case 2: mpr("You feel that " + mon.name(1) + " is too close now for comfort.", MSGCH_WARN); break;
        default: mpr(mon.name(0) + "'s presence makes you stop your activity.", MSGCH_WARN); break;
        }
        return;
    }
    std::string text = mon.name(2) + " comes into view.";
    const std::string weapons = monster_weapon_phrase(mon);
    // The weapon phrase follows "is" directly, so it has to bring its own leading space.
    if (!weapons.empty())
        text += " " + mon.pronoun(0) + " is" + weapons + ".";
    mpr_tagged(text, console_columns(), MSGCH_WARN);
}

}  // namespace

int ask_lua_about_interrupt(const activity& current, int ai, const interrupt_detail& at) {
    if (!user_lua.manager_state() || ai == AI_FORCE_INTERRUPT)
        return 1;
    // The hooks are asked in a fixed order, and the first answer other than 0 ends the search.
    if (const int run_answer = ask_stop_run(current, ai, at))
        return run_answer;
    const lua_payload payload(at);
    if (const int answer = ask_interrupt_activity(current, ai, payload))
        return answer;
    // This hook can stop a macro but cannot keep it going: a false result still falls through to
    // the options' table.
    if (current.kind == ACT_MACRO && user_lua.call_lua_predicate(true, "c_interrupt_macro", "sA",
                                                                 activity_interrupt_name(ai), payload.get()))
        return 1;
    return 0;
}

bool activity_stopped_by(const activity& current, int ai, const interrupt_detail& at) {
    const int answer = ask_lua_about_interrupt(current, ai, at);
    if (answer != 0)
        return answer == 1;
    if (ai == AI_FORCE_INTERRUPT)
        return true;
    // Guards the table lookup below; a kind or interrupt outside the table does not stop the
    // activity.
    if (current.kind < 0 || current.kind >= NUM_ACTIVITIES || ai < 0 || ai >= NUM_ACTIVITY_INTERRUPTS)
        return false;
    return current_options.activity_interrupts[current.kind][ai];
}

void interrupt_activity_for(int ai, const interrupt_detail& at, int kind) {
    const monsters* mon = payload_monster(at);
    if (ai != AI_SEE_MONSTER || !is_run_activity(kind) || !mon || !mon->perceptible_to_player())
        return;
    print_monster_stops_run(*mon, at.context);
    tutorial_monster_came_into_view(*mon);
}

void autotoggle_for_unseen_attacker(int ai, const interrupt_detail& at) {
    const monsters* mon = payload_monster(at);
    // Applies to blows in either direction. A submerged monster is left out even though the player
    // cannot see it.
    if ((ai != AI_HIT_MONSTER && ai != AI_MONSTER_ATTACKS) || !mon || player_monster_visible(*mon) ||
        monster_is_submerged(*mon))
        return;
    // Filled in step, so the options and the keys that restore them are listed in the same order.
    std::vector<std::string> switched, keys;
    if (current_options.autoprayer_on) {
        current_options.autoprayer_on = false;
        switched.push_back("autoprayer");
        keys.push_back("Ctrl+V");
    }
    if (current_options.autopickup_on && current_options.safe_autopickup) {
        current_options.autopickup_on = false;
        switched.push_back("autopickup");
        keys.push_back("Ctrl+A");
    }
    if (switched.empty())
        return;
    mpr("Deactivating " + join_with_separators(switched.begin(), switched.end()) + "; reactivate with " +
            join_with_separators(keys.begin(), keys.end()) + ".",
        MSGCH_WARN);
}

bool offer_interrupt(int ai, const interrupt_detail& at) {
    // Comes before the check for an idle player, so the switches go off even when no activity is
    // in progress.
    autotoggle_for_unseen_attacker(ai, at);
    if (current_activity_kind() == ACT_NOT_DELAYED)
        return false;
    // Copied because the Lua hooks and halt_activity can both remove the front entry while its
    // kind is still needed.
    const activity current = you.activity_queue.front();
    if (activity_stopped_by(current, ai, at)) {
        interrupt_activity_for(ai, at, current.kind);
        halt_activity();
        return true;
    }
    auto& queue = you.activity_queue;
    for (std::size_t i = 1; i < queue.size(); ++i) {
        // A copy: a Lua hook may change the queue while it is asked.
        const activity queued = queue[i];
        // The size is tested again after the hook, since a shortened queue would put the erase
        // below past its end.
        if (!activity_stopped_by(queued, ai, at) || i >= queue.size())
            continue;
        // A run, rest or travel at or behind the stopped entry halts from the front instead, since
        // a plain erase would leave the run state active. With butchering, a weapon swap and
        // travel queued, stopping travel also stops the butchering.
        for (std::size_t j = i; j < queue.size(); ++j)
            if (is_run_activity(queue[j].kind)) {
                interrupt_activity_for(ai, at, queue[j].kind);
                halt_activity();
                return true;
            }
        // The current activity and the entries before i carry on.
        queue.erase(queue.begin() + static_cast<long>(i), queue.end());
        return true;
    }
    return false;
}

void interrupt_for_message(const std::string& text, int channel, int) {
    if (channel != MSGCH_SOUND && channel != MSGCH_TALK && channel != MSGCH_TALK_VISUAL
        && channel != MSGCH_EQUIPMENT && channel != MSGCH_DIAGNOSTICS) {
        // The channel goes in front of the text with a colon, so a hook can tell where the message
        // came from.
        interrupt_activity(AI_MESSAGE, interrupt_detail(channel_to_str(channel) + ":" + text));
    }
}
