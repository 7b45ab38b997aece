// The careful scripted player's choice of its next command, from what careful_view.h lets it
// read. Its rules, first match wins:
//  1. hit points below a third with a hostile in view: go berserk (a Berserker beside a
//     hostile), drink a known healing potion, read a known escape scroll, drink an unknown
//     potion, read an unknown scroll (never a kind known to be anything else); else walk to
//     the nearest known up staircase and take it, unless on the first level or a hostile
//     beside it is as fast as the player;
//  2. a hostile beside it: fight it (a caster with the magic casts its first attack spell, a
//     launcher in hand shoots);
//  3. two or more hostiles in view, none beside it: step to the nearest seen cell with at most
//     two open neighbours, within 3 steps;
//  4. a hostile in view: cast at it, fire or throw at it, or wait; one asleep or not come nearer
//     in 5 turns is walked to (one that cannot move is passed by);
//  5. hungry: eat from the pack, or butcher a fresh corpse with a blade and eat it (walking to
//     one it saw fresh); a species that eats raw meat at any hunger does so whenever not full;
//     meat that showed itself poisonous or contaminated is not eaten again;
//  6. hit points below 60 % (magic below half, for a caster) and nothing in view: rest to full;
//  7. pick up potions, scrolls, food and missiles it can fire underfoot; explore; travel to
//     a down staircase and take it, over a known trap when no other way is known; with no way
//     on known, cross a known trap toward what explore could not reach, search for a secret
//     door, and at last go back up to come down by another staircase.
// A command the game refused (it took no time) is not chosen again until time has passed.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "careful_view.h"
#include "core/branch.h"
#include "magic/spell_letters.h"
#include "magic/spell_table.h"
#include "names/ability_type.h"
#include "player/hunger.h"
#include "player/natural_claws.h"
#include "player/player_berserk.h"
#include "world/sight.h"

namespace careful {

constexpr int ctrl(char letter) { return letter - 'A' + 1; }
constexpr int key_escape = 27;

// The next command: its keys, the command key first, then the answers it is known to ask for.
struct command {
    std::string kind;  // what rule chose it, for refusals and the trace
    std::string note;  // what it is aimed at, for the trace
    std::vector<int> keys;
    // After the keys the targeting cursor is walked to aim_cell and the target chosen there.
    bool aims = false;
    coord_def aim_cell;
    // The answers to the questions the command may ask.
    bool cross_trap = false;
    bool eat_floor_chunk = false;
};

// The letter the ability list shows the ability on; 0 for none.
inline char ability_letter(int ability) {
    for (int i = 0; i < ENDOFPACK; ++i)
        if (you.ability_letter_table[i] == ability)
            return static_cast<char>(i < 26 ? 'a' + i : 'A' + i - 26);
    return 0;
}

// The first spell of the spell list that is aimed at a foe, as the list shows it.
inline char attack_spell_letter(int& cost) {
    for (int i = 0; i < 52; ++i) {
        const char letter = static_cast<char>(i < 26 ? 'a' + i : 'A' + i - 26);
        const int spell = spell_by_letter(letter);
        if (spell == SPELL_NONE)
            continue;
        const unsigned flags = spell_flags(spell);
        if ((flags & SPELL_FLAG_AIMED) && !(flags & SPELL_FLAG_HELPFUL)) {
            cost = spell_mana_cost(spell);
            return letter;
        }
    }
    return 0;
}

class policy {
public:
    // What the start offers, read when its game begins.
    void begin() {
        can_drink = you.undead_state != 2;
        can_eat = you.undead_state != 2;
        int cost = 0;
        caster = attack_spell_letter(cost) != 0;
        for (const pack_item& item : pack_items())
            if (!launcher_wielded() && item.item_class == ICLASS_WEAPON && item_is_launcher(you.inventory[item.slot]))
                launcher_to_wield = item.letter;
    }

    // The item underfoot that a pickup question names is one the player takes.
    bool wants_named_floor_item(const std::string& name) const {
        return underfoot([&](const item_record& item, const std::string&) {
            return item_display_name(item, DESC_NOCAP_A) == name && wanted(item);
        });
    }

    // The messages printed since the last command, and whether it took time.
    command next(const std::vector<std::string>& new_messages, bool last_took_time) {
        note_level();
        if (last_took_time)
            refused.clear();
        else if (!last.kind.empty())
            refused.insert(last.kind);
        read_messages(new_messages);
        last = choose();
        return last;
    }

    bool level_explored() const {
        const auto found = levels.find(here());
        return found != levels.end() && found->second.explored;
    }

    // Meat the player may eat: not of a kind that showed itself poisonous or contaminated.
    bool good_meat(const std::string& name) const { return !bad_meat.count(meat_kind(name)); }

private:
    struct level_notes {
        bool explored = false;
        int known_cells_when_travel_failed = -1;
        // The turns it searched beside each wall, and at the place it searches now.
        std::map<coord_def, int> wall_searched;
        int searching_here = 0;
        std::set<coord_def> stairs_to_dead_ends;
        std::size_t places_searched = 0;  // since the arrival
        std::map<coord_def, int> fresh_corpses;
    };
    struct watched {
        int type = 0;
        int nearest = 0;
        int since = 0;
    };

    using level_key = std::pair<int, int>;
    level_key here() const { return {you.branch, you.depth}; }
    level_notes& notes() { return levels[here()]; }
    const level_notes& notes() const { return levels.at(here()); }

    void note_level() {
        if (here() != current_level_key) {
            // Up from a dead end: the staircase it arrives on led there.
            if (leaving_dead_end && here().second < current_level_key.second &&
                is_down_staircase(remembered_feature(you.grid_pos)))
                levels[here()].stairs_to_dead_ends.insert(you.grid_pos);
            leaving_dead_end = false;
            crossing_to_unseen = false;
            current_level_key = here();
            // Another staircase may have led into another part of a level seen before.
            levels[here()].explored = false;
            levels[here()].places_searched = 0;
            watch.clear();
            refused.clear();
            resting = false;
        }
        levels[here()];
    }

    void read_messages(const std::vector<std::string>& texts) {
        std::string eaten = last.kind == "eat" ? meat_kind(last.note) : "";
        for (const std::string& text : texts) {
            if (text.rfind("Eat ", 0) == 0)
                eaten = meat_kind(text);
            // What the meat did tells the player what the kind's corpses are.
            if ((text == "Yeeuch - this meat is poisonous!" || text == "There is something wrong with this meat.") &&
                !eaten.empty())
                bad_meat.insert(eaten);
            if (text.rfind("Done exploring.", 0) == 0 || text.rfind("Partly explored", 0) == 0)
                notes().explored = true;
            else if (text.rfind("Sorry, I don't know how to get there.", 0) == 0)
                notes().known_cells_when_travel_failed = cells_remembered();
        }
    }

    bool allowed(const std::string& kind) const { return !refused.count(kind); }

    static command keys(std::string kind, std::vector<int> typed, std::string note = "") {
        command c;
        c.kind = std::move(kind);
        c.keys = std::move(typed);
        c.note = std::move(note);
        return c;
    }
    static command aimed(std::string kind, std::vector<int> typed, const shown_monster& target) {
        command c = keys(std::move(kind), std::move(typed), target.name);
        c.aims = true;
        c.aim_cell = target.cell;
        return c;
    }
    static command step(std::string kind, const std::vector<coord_def>& path, std::string note = "") {
        return keys(std::move(kind), {step_key(you.grid_pos, path.front())}, std::move(note));
    }

    // Monsters not yet watched start their count; one that left the view starts again.
    void watch_monsters(const std::vector<shown_monster>& shown) {
        std::map<int, watched> kept;
        for (const shown_monster& m : shown) {
            auto found = watch.find(m.slot);
            watched w = found != watch.end() && found->second.type == m.type
                            ? found->second
                            : watched{m.type, m.distance, you.num_turns};
            if (m.distance < w.nearest) {
                w.nearest = m.distance;
                w.since = you.num_turns;
            }
            kept[m.slot] = w;
        }
        watch = std::move(kept);
    }
    bool stays_away(const shown_monster& m) const {
        const auto found = watch.find(m.slot);
        return found != watch.end() && you.num_turns - found->second.since >= 5;
    }

    // What the player sees as it chooses: the hostiles in view, those that count (not the ones
    // that cannot move and stand off), those beside it, and its pack.
    struct sight {
        std::vector<shown_monster> shown, threats, adjacent;
        std::vector<pack_item> pack;
    };

    command choose() {
        note_corpses();
        sight now;
        now.shown = shown_hostiles();
        watch_monsters(now.shown);
        for (const shown_monster& m : now.shown)
            if (!m.immobile || m.distance == 1) {
                now.threats.push_back(m);
                if (m.distance == 1)
                    now.adjacent.push_back(m);
            }
        now.pack = pack_items();
        if (!now.threats.empty())
            resting = false;

        if (launcher_to_wield && allowed("wield launcher")) {
            const char letter = launcher_to_wield;
            launcher_to_wield = 0;
            return keys("wield launcher", {'w', letter});
        }
        using rule = std::optional<command> (policy::*)(const sight&);
        for (const rule r : {&policy::in_danger, &policy::beside_a_hostile, &policy::outnumbered,
                             &policy::a_hostile_in_view, &policy::hungry, &policy::hurt})
            if (std::optional<command> c = (this->*r)(now))
                return *c;
        return onward(now.shown);
    }

    // 1. Hit points below a third with a hostile in view.
    std::optional<command> in_danger(const sight& now) {
        if (now.threats.empty() || !hit_points_below(1, 3))
            return std::nullopt;
        const std::vector<pack_item>& pack = now.pack;
        const char berserk = ability_letter(ABIL_TROG_BERSERK);
        if (berserk && !now.adjacent.empty() && player_can_berserk(false) && allowed("berserk"))
            return keys("berserk", {'a', berserk});
        if (const pack_item* p = first_item(pack, is_known_healing); p && can_drink && allowed("drink healing"))
            return keys("drink healing", {'q', p->letter}, p->name);
        if (const pack_item* s = first_item(pack, is_known_escape); s && allowed("read escape"))
            return keys("read escape", {'r', s->letter}, s->name);
        const auto unknown = [](int item_class) {
            return [item_class](const pack_item& item) { return item.item_class == item_class && !kind_is_named(item); };
        };
        if (const pack_item* p = first_item(pack, unknown(ICLASS_POTION)); p && can_drink && allowed("drink unknown"))
            return keys("drink unknown", {'q', p->letter}, p->name);
        if (const pack_item* s = first_item(pack, unknown(ICLASS_SCROLL)); s && allowed("read unknown"))
            return keys("read unknown", {'r', s->letter}, s->name);
        const bool free_blows = std::any_of(now.adjacent.begin(), now.adjacent.end(),
                                            [](const shown_monster& m) { return !m.slower; });
        if (current_depth_in_branch() == 1 || free_blows || !allowed("flee"))
            return std::nullopt;
        if (is_up_staircase(remembered_feature(you.grid_pos)))
            return keys("flee", {'<'}, "up the stairs");
        const std::vector<coord_def> path =
            route_to([](const coord_def& c) { return is_up_staircase(remembered_feature(c)); }, now.shown, false);
        if (path.empty())
            return std::nullopt;
        return step("flee", path, "toward the up staircase");
    }

    // 2. Beside a hostile; a launcher in hand fights by shooting, even at a monster beside it.
    std::optional<command> beside_a_hostile(const sight& now) {
        if (now.adjacent.empty())
            return std::nullopt;
        const shown_monster& target = now.adjacent.front();
        if (std::optional<command> shot = attack_from_afar(target, launcher_wielded()))
            return shot;
        return keys("fight", {step_key(you.grid_pos, target.cell)}, target.name);
    }

    // 3. Outnumbered: a corridor cell near by.
    std::optional<command> outnumbered(const sight& now) {
        if (now.threats.size() < 2 || open_neighbours(you.grid_pos) <= 2 || !allowed("to corridor"))
            return std::nullopt;
        const std::vector<coord_def> path = route_to(
            [](const coord_def& c) { return map_memory_seen(c.x, c.y) && open_neighbours(c) <= 2; }, now.shown, false, 3);
        if (path.empty())
            return std::nullopt;
        return step("to corridor", path);
    }

    // 4. A hostile in view.
    std::optional<command> a_hostile_in_view(const sight& now) {
        if (now.threats.empty())
            return std::nullopt;
        const shown_monster& target = now.threats.front();
        if (std::optional<command> shot = attack_from_afar(target, true))
            return shot;
        if ((target.asleep || stays_away(target)) && allowed("approach")) {
            const std::vector<coord_def> path =
                route_to([&](const coord_def& c) { return steps_between(c, target.cell) == 1; }, now.shown, false);
            if (!path.empty())
                return step("approach", path, target.name);
        }
        if (allowed("wait"))
            return keys("wait", {'s'}, target.name);
        return std::nullopt;
    }

    // 5. Hungry; a species that eats raw meat at any hunger (a Troll, whose hunger outruns
    // its kills) eats chunks and butchers corpses whenever it is not full.
    std::optional<command> hungry(const sight& now) {
        const bool eats_meat_now = you.hunger_state <= HS_SATISFIED && eats_raw_meat_at_any_hunger();
        if (!can_eat || (you.hunger_state > HS_HUNGRY && !eats_meat_now))
            return std::nullopt;
        std::vector<pack_item> meals;
        for (const pack_item& item : now.pack)
            if (good_meat(item.name))
                meals.push_back(item);
        const pack_item* food = you.hunger_state <= HS_HUNGRY ? food_to_eat(meals) : chunk_to_eat(meals);
        if (food && allowed("eat")) {
            command c = keys("eat", {'e'}, food->name);
            c.keys.push_back(food->letter);
            return c;
        }
        if (chunks_underfoot() && allowed("eat chunk")) {
            command c = keys("eat chunk", {'e'});
            c.eat_floor_chunk = true;
            return c;
        }
        if (!has_blade())
            return std::nullopt;
        if (fresh_corpse_underfoot() && allowed("butcher"))
            return keys("butcher", {'D'});
        const std::vector<coord_def> path =
            route_to([this](const coord_def& c) { return fresh_corpse_known(c); }, now.shown, false);
        if (path.empty() || !allowed("to corpse"))
            return std::nullopt;
        return step("to corpse", path);
    }

    // 6. Hurt, or out of magic, with nothing in view: rest until full.
    std::optional<command> hurt(const sight& now) {
        const bool low = hit_points_below(3, 5) || (caster && you.magic_points * 2 < you.max_magic_points);
        const bool full = you.hp >= you.hp_max && (!caster || you.magic_points >= you.max_magic_points);
        if (full)
            resting = false;
        if (!now.threats.empty() || !(low || resting) || full || !allowed("rest"))
            return std::nullopt;
        resting = true;
        return keys("rest", {'5'});
    }

    // 7. Onward.
    command onward(const std::vector<shown_monster>& shown) {
        if (wanted_items_underfoot() && allowed("pick up"))
            return keys("pick up", {','});
        if (!notes().explored) {
            if (allowed("explore"))
                return keys("explore", {ctrl('O')});
            const std::vector<coord_def> path = route_to(borders_unseen, shown, false);
            if (!path.empty() && allowed("walk to unseen"))
                return step("walk to unseen", path);
        }
        // A staircase down that led into a part of the next level with no way on is not taken again.
        const std::set<coord_def>& dead_ends = notes().stairs_to_dead_ends;
        const auto way_down = [&dead_ends](const coord_def& c) {
            return is_down_staircase(remembered_feature(c)) && !dead_ends.count(c);
        };
        if (way_down(you.grid_pos) && allowed("down"))
            return keys("down", {'>'});
        if (dead_ends.empty() && notes().known_cells_when_travel_failed != cells_remembered() && allowed("travel down"))
            return keys("travel down", {ctrl('G'), '>'});
        for (const bool through_traps : {false, true}) {
            const std::vector<coord_def> path = route_to(way_down, shown, through_traps);
            if (!path.empty()) {
                command c = step(through_traps ? "cross trap" : "walk down", path);
                c.cross_trap = through_traps;
                return c;
            }
        }
        // No way down is known, and what explore could not reach may lie past a trap.
        const std::vector<coord_def> past_trap = route_to(borders_unseen, shown, true);
        if (!past_trap.empty() && (crossing_to_unseen || std::any_of(past_trap.begin(), past_trap.end(), [](const coord_def& c) {
                return feature_is_trap(remembered_feature(c));
            }))) {
            crossing_to_unseen = past_trap.size() > 1;
            command c = step("cross trap", past_trap, "to explore");
            c.cross_trap = true;
            // Walked all the way to the unseen, explore takes up what lies beyond.
            if (past_trap.size() == 1)
                notes().explored = false;
            return c;
        }
        // Searched long enough: back up, to come down by another staircase.
        if (notes().places_searched >= places_searched_before_leaving && current_depth_in_branch() > 1) {
            if (is_up_staircase(remembered_feature(you.grid_pos)) && allowed("leave dead end")) {
                leaving_dead_end = true;
                return keys("leave dead end", {'<'});
            }
            const std::vector<coord_def> path =
                route_to([](const coord_def& c) { return is_up_staircase(remembered_feature(c)); }, shown, true);
            if (!path.empty())
                return step("leave dead end", path);
        }
        return look_for_hidden_way(shown);
    }
    static constexpr std::size_t places_searched_before_leaving = 8;

    // No way down is known: search for a secret door from the places that reach the most walls
    // not yet searched (a dead end counting double), some turns at each, then explore again from
    // what it found.
    static constexpr int turns_searched_at_a_place = 25;
    int walls_left_to_search(const coord_def& c) const {
        int walls = 0;
        for (const direction_key& row : direction_keys) {
            const coord_def w = hex_cell_plus(c, row.direction);
            const auto found = notes().wall_searched.find(w);
            walls += remembered_wall(w) && (found == notes().wall_searched.end() || found->second < turns_searched_at_a_place);
        }
        return walls;
    }
    command look_for_hidden_way(const std::vector<shown_monster>& shown) {
        level_notes& n = notes();
        if (n.searching_here > 0 && n.searching_here < turns_searched_at_a_place && walls_left_to_search(you.grid_pos) > 0) {
            ++n.searching_here;
            for (const direction_key& row : direction_keys)
                ++n.wall_searched[hex_cell_plus(you.grid_pos, row.direction)];
            if (n.searching_here == turns_searched_at_a_place) {
                ++n.places_searched;
                n.explored = false;
            }
            return keys("search here", {'s'});
        }
        // The best place in reach, by a flood over the remembered cells.
        const auto score = [this](const coord_def& c) {
            int ways = 0;
            for (const direction_key& row : direction_keys)
                ways += remembered_walkable(hex_cell_plus(c, row.direction), true);
            const int walls = walls_left_to_search(c);
            return ways <= 1 ? 2 * walls : walls;
        };
        coord_def best = you.grid_pos;
        int best_score = score(you.grid_pos);
        route_to([&](const coord_def& c) {
            if (const int here = score(c); here > best_score) {
                best_score = here;
                best = c;
            }
            return false;
        }, shown, false);
        if (best_score == 0)
            return keys("search", {'s'});
        if (best == you.grid_pos) {
            n.searching_here = 0;
            ++n.searching_here;
            for (const direction_key& row : direction_keys)
                ++n.wall_searched[hex_cell_plus(you.grid_pos, row.direction)];
            return keys("search here", {'s'});
        }
        n.searching_here = 0;
        const std::vector<coord_def> path = route_to([&best](const coord_def& c) { return c == best; }, shown, false);
        return path.empty() ? keys("search", {'s'}) : step("to search", path);
    }

    // Fresh corpses on the cells in view, with the turn they were seen: one the map remembers
    // out of view is walked to while it may still be fresh.
    static constexpr int turns_a_corpse_stays_fresh = 150;
    void note_corpses() {
        std::map<coord_def, int>& seen = notes().fresh_corpses;
        for (int dx = -sight_window_radius; dx <= sight_window_radius; ++dx)
            for (int dy = -sight_window_radius; dy <= sight_window_radius; ++dy) {
                const coord_def c = you.grid_pos + coord_def(dx, dy);
                if (!in_bounds(c) || !see_grid(c))
                    continue;
                const int top = current_level.item_grid(c);
                if (top >= 0 && top < MAX_ITEMS &&
                    is_fresh_corpse(current_level.items[top], item_display_name(current_level.items[top], DESC_PLAIN))) {
                    if (!seen.count(c))
                        seen[c] = you.num_turns;
                } else {
                    seen.erase(c);
                }
            }
    }
    bool fresh_corpse_known(const coord_def& c) const {
        const auto found = notes().fresh_corpses.find(c);
        return found != notes().fresh_corpses.end() && you.num_turns - found->second < turns_a_corpse_stays_fresh;
    }

    bool is_fresh_corpse(const item_record& item, const std::string& name) const {
        return item.item_class == ICLASS_CORPSE && name_has(name, "corpse") && !name_has(name, "rotting") &&
               !bad_meat.count(meat_kind(name));
    }

    // The kind a corpse or chunk is of, by its name: "giant centipede" for "a giant centipede
    // corpse" and for "2 chunks of giant centipede flesh"; empty for other names.
    static std::string meat_kind(const std::string& name) {
        const std::size_t chunk = name.find(" of ", name.find("chunk"));
        if (name.find("chunk") != std::string::npos && chunk != std::string::npos) {
            const std::size_t end = name.find(" flesh", chunk);
            return end == std::string::npos ? "" : name.substr(chunk + 4, end - chunk - 4);
        }
        const std::size_t corpse = name.rfind(" corpse");
        if (corpse == std::string::npos)
            return "";
        std::string kind = name.substr(0, corpse);
        for (const char* lead : {"Eat ", "a ", "an ", "rotting "})
            if (kind.rfind(lead, 0) == 0)
                kind = kind.substr(std::string(lead).size());
        return kind;
    }

    // The first attack spell with the magic for it, else a missile when firing is wanted.
    std::optional<command> attack_from_afar(const shown_monster& target, bool fire) const {
        int cost = 0;
        const char spell = attack_spell_letter(cost);
        if (spell && you.magic_points >= cost && allowed("cast"))
            return aimed("cast", {'Z', spell}, target);
        if (fire && can_fire_missiles() && allowed("fire"))
            return aimed("fire", {'f'}, target);
        return std::nullopt;
    }

    static bool borders_unseen(const coord_def& c) {
        for (const direction_key& row : direction_keys) {
            const coord_def n = hex_cell_plus(c, row.direction);
            if (in_bounds(n) && !map_memory_seen(n.x, n.y) && !map_memory_known(n))
                return true;
        }
        return false;
    }

    template <typename Test>
    bool underfoot(Test test) const {
        int steps = 0;
        for (int i = current_level.item_grid(you.grid_pos); i >= 0 && i < MAX_ITEMS && steps < MAX_ITEMS;
             i = current_level.items[i].link, ++steps)
            if (test(current_level.items[i], item_display_name(current_level.items[i], DESC_PLAIN)))
                return true;
        return false;
    }
    bool chunks_underfoot() const {
        return underfoot([this](const item_record& item, const std::string& name) {
            return item.item_class == ICLASS_FOOD && name_has(name, "chunk") && edible(name) && good_meat(name);
        });
    }
    bool fresh_corpse_underfoot() const {
        return underfoot([this](const item_record& item, const std::string& name) { return is_fresh_corpse(item, name); });
    }
    // Potions, scrolls, food it eats and the missiles the fire command sends.
    bool wanted(const item_record& item) const {
        const std::string name = item_display_name(item, DESC_PLAIN);
        return (can_drink && item.item_class == ICLASS_POTION) || item.item_class == ICLASS_SCROLL ||
               (can_eat && item.item_class == ICLASS_FOOD && edible(name) && good_meat(name)) ||
               floor_missile_to_take(item);
    }
    bool wanted_items_underfoot() const {
        return underfoot([this](const item_record& item, const std::string&) { return wanted(item); });
    }
    static bool launcher_wielded() {
        const int slot = you.equipment[EQ_WEAPON];
        return slot >= 0 && slot < ENDOFPACK && item_is_launcher(you.inventory[slot]);
    }
    // A cutting weapon in hand or in the pack (the butcher command takes it up), or claws.
    static bool has_blade() {
        if (has_natural_claws())
            return true;
        for (const pack_item& item : pack_items())
            if (item.item_class == ICLASS_WEAPON && weapon_can_cut(you.inventory[item.slot]))
                return true;
        return false;
    }

    bool can_drink = true;
    bool can_eat = true;
    bool caster = false;
    char launcher_to_wield = 0;
    bool resting = false;
    bool leaving_dead_end = false;
    bool crossing_to_unseen = false;  // past a trap, on the way to the cell beside the unseen
    command last;
    std::set<std::string> refused;
    std::map<level_key, level_notes> levels;
    level_key current_level_key{-1, -1};
    std::map<int, watched> watch;
    std::set<std::string> bad_meat;
};

}  // namespace careful
