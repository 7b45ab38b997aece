// What monsters say: the gate, the order of keys, the markers, the channel prefixes and the
// special lines, read from the fixture speech file.
#include "monsters/monster_speech.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../support/ranged_view_level.h"
#include "../support/speech_fixture.h"
#include "core/random.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_speech_keys.h"
#include "monsters/monster_speech_lines.h"
#include "monsters/monster_type_abilities.h"
#include "world/killer_kind.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"
#include "ui/message_stream.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Sets up a ranged level, the message streams and a speech database for each test, and takes them
// down in the reverse order. Most tests place one monster with awake(), change its state and
// compare what said() returns.
class monster_speech : public ranged_view_level {
protected:
    void SetUp() override {
        ranged_view_level::SetUp();
        create_message_streams();
        // The fixture's speech lines address the player by name, so the expected texts depend on
        // this one.
        std::strcpy(you.player_name, "Tester");
        speech.emplace();
    }
    void TearDown() override {
        speech.reset();
        delete_message_streams();
        ranged_view_level::TearDown();
    }

    static monsters& awake(int type, int slot = 0) {
        // Slot and cell are emptied first, so a test can call this again and again at the same
        // place without traces of the previous monster.
        current_level.mons[slot] = monsters();
        current_level.monster_grid(east(2)) = NO_MONSTER;
        monsters& m = make(slot, type, east(2), BEH_SEEK);
        m.foe = FOE_PLAYER;
        return m;
    }
    static void enchant(monsters& m, int kind) {
        monster_add_enchantment(m, monster_enchantment(kind, 1, ench_source_other, 100));
    }
    static monsters& ghost(int dead_class) {
        monsters& m = awake(MONS_PLAYER_GHOST);
        ghost_record record;
        record.name = "Boris";
        // Value 13 of the ghost record holds the class the dead player had, which the speech
        // search uses as a key.
        record.values[13] = static_cast<short>(dead_class);
        m.ghost.set(record);
        return m;
    }
    // "channel:text|..." of what the call printed; "-" when it returned false.
    static std::string said(monsters& m) {
        // The history is cleared on each call, so the result holds only what this one call
        // printed.
        messages.history.clear();
        const bool spoke = say_monster_line(m);
        return spoke ? message_log() : "-" + message_log();
    }

    // Being optional, the database can be opened after the base set-up, closed before its
    // tear-down and replaced by a test that brings its own text.
    std::optional<speech_fixture_database> speech;
};

constexpr int fighter = 0;
constexpr int wizard = 1;

TEST_F(monster_speech, keys_are_tried_by_name_glyph_shape_and_humanoid_fall_back) {
    const struct {
        // Each row gives a label for failures, the monster type, a change to its state and the
        // expected result of said(), where the number before each colon is the message channel.
        const char* row;
        int type;
        void (*setup)(monsters&);
        const char* expected;
    } rows[] = {
        {"name key", MONS_ORC, [](monsters&) {}, "10:The orc shouts, \"Hold still, Tester!\""},
        {"full prefix", MONS_ORC, [](monsters& m) { m.attitude = ATT_FRIENDLY; }, "11:Your orc salutes you."},
        {"single default word", MONS_ORC, [](monsters& m) { m.behaviour = BEH_FLEE; },
         "10:The orc shouts, \"Not today!\""},
        {"a pair before a single word", MONS_ORC,
         [](monsters& m) {
             // Three words apply here. Pairs are tried before single words, so the friendly and
             // confused line wins over the single fleeing line, "Not today!", of the row above.
             m.attitude = ATT_FRIENDLY;
             m.behaviour = BEH_FLEE;
             enchant(m, ench_confusion);
         },
         "11:Your orc stumbles about, grinning."},
        {"__NONE under the name stops", MONS_GIANT_BAT, [](monsters&) {}, "-"},
        {"lower-case glyph", MONS_ORC_WIZARD, [](monsters&) {}, "10:The orc wizard mutters in Orcish."},
        {"upper-case glyph", MONS_OGRE, [](monsters&) {}, "10:The ogre grunts."},
        {"stationary only after the name", MONS_OKLOB_PLANT, [](monsters&) {}, "11:The oklob plant rustles."},
        {"the wits word only on shapes", MONS_WORM, [](monsters&) {}, "11:The worm writhes without a thought."},
        {"smart", MONS_GIANT_EYEBALL, [](monsters&) {}, "11:The giant eyeball stares knowingly."},
        {"tail __NONE, then wings", MONS_GARGOYLE, [](monsters&) {}, "11:The gargoyle beats its stone wings."},
        {"tail and wings __NONE", MONS_GARGOYLE, [](monsters& m) { m.attitude = ATT_FRIENDLY; }, "-"},
        {"wings __NEXT, then humanoid", MONS_GARGOYLE, [](monsters& m) { m.behaviour = BEH_FLEE; },
         "11:The gargoyle runs on stone legs."},
        {"a final __NEXT is reported", MONS_JELLY, [](monsters&) {},
         "-24:__NEXT used by shape-based speech string for monster 'jelly'"},
        {"no entry at all", MONS_RAT, [](monsters&) {}, "-"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // The monster is made anew for each row, so one row's attitude or enchantment cannot reach
        // the next.
        monsters& m = awake(row.type);
        row.setup(m);
        EXPECT_EQ(said(m), row.expected);
    }
}

TEST_F(monster_speech, ghosts_speak_by_class_and_lords_by_their_kind) {
    // ghost() reuses slot 0, so this reference names the same monster as the later calls do, and
    // its line must be checked before they run.
    monsters& fleeing = ghost(fighter);
    fleeing.behaviour = BEH_FLEE;
    // The possessive rule of the tokens turns "Boris's" into "Boris'".
    EXPECT_EQ(said(fleeing), "11:Boris' ghost flickers away from you.");
    // "__NONE" under the class passes the search on to the glyph.
    EXPECT_EQ(said(ghost(wizard)), "11:Boris' ghost gestures at nothing.");
    // The same class that speaks of fleeing above has another line when it stands its ground, and
    // that one goes to channel 10.
    EXPECT_EQ(said(ghost(fighter)), "10:Boris' ghost beckons to you.");

    monsters& lord = awake(MONS_PANDEMONIUM_LORD);
    ghost_record record;
    record.name = "Grizzle";
    // The lord takes its name from the ghost record, which is why the printed line begins with
    // "Grizzle".
    lord.ghost.set(record);
    const std::string line = said(lord);
    // A lord's voice is drawn; the taunt is a whole insult line.
    ASSERT_EQ(line.rfind("10:Grizzle ", 0), 0u) << line;
    // Voice and taunt are both drawn at random, so only the frame can be checked: the name, a
    // comma with an opening quote, and an ending of "!" and a closing quote.
    EXPECT_NE(line.find(", \""), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 2), "!\"");
}

TEST_F(monster_speech, silence_searches_again_without_its_word) {
    monsters& kobold = awake(MONS_KOBOLD);
    // No key with "silenced" matches, so the search runs again without that word. Passing true
    // leaves the word out from the start and must lead to the same entry.
    EXPECT_EQ(lookup_prefixed_speech({"stationary", "friendly", "silenced"}, "kobold", kobold, false), "second run");
    EXPECT_EQ(lookup_prefixed_speech({"stationary", "friendly", "silenced"}, "kobold", kobold, true), "second run");
    // The search returns the entry with its @...@ names still in place; they are filled in later,
    // when the line is spoken.
    EXPECT_EQ(lookup_prefixed_speech({"silenced"}, "orc", kobold, false), "@The_monster@ @says@, \"Hold still, @player_name@!\"");
    // Without "stationary" neither run matches, so the entry found above must depend on that word.
    // Finding nothing is reported as an empty text.
    EXPECT_EQ(lookup_prefixed_speech({"friendly", "silenced"}, "kobold", kobold, false), "");
}

// The search asked plainly: every key whole, in order, through lookup_speech_text.
std::string plain_prefixed_speech(const std::vector<std::string>& words, const std::string& key, bool ignore_silence) {
    std::string first;
    // Ignoring silence drops the word from this first key only; the "default" keys below are still
    // built from all the words.
    for (const std::string& word : words)
        if (!ignore_silence || word != "silenced")
            first += word + " ";
    // For the words a and b the order is "a b key", "default a b key", "default a key", "default b
    // key" and last "default key".
    std::vector<std::string> keys = {first + key};
    const std::size_t n = words.size();
    // Triples keep the order of the words and never repeat one. With fewer than three words these
    // loops add nothing.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k)
                keys.push_back("default " + words[i] + " " + words[j] + " " + words[k] + " " + key);
    // Pairs come after all triples and before the single words, so an entry that names more of the
    // monster's state wins.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            keys.push_back("default " + words[i] + " " + words[j] + " " + key);
    for (const std::string& word : words)
        keys.push_back("default " + word + " " + key);
    keys.push_back("default " + key);
    for (const std::string& each : keys) {
        const std::string text = lookup_speech_text(each);
        if (!text.empty())
            return text;
    }
    const bool silenced = std::find(words.begin(), words.end(), "silenced") != words.end();
    // The second run passes true for ignore_silence, so it cannot start a third.
    return silenced && !ignore_silence ? plain_prefixed_speech(words, key, true) : "";
}

TEST_F(monster_speech, the_key_search_finds_and_draws_what_the_plain_lookups_do) {
    speech.reset();
    // The entries mix upper and lower case, weighted texts and a nested @part@, so that key
    // matching and random choice are both put to work.
    speech.emplace(speech_file_text{
        "%%%%\nDefault Fleeing Ogre\n\nw:3\nA @Part@\n\nw:7\nB @part@\n"
        "%%%%\npart\n\none\n\ntwo\n\nthree\n"
        "%%%%\ndefault friendly confused ogre\n\n__NEXT\n"
        "%%%%\nfriendly silenced ogre\n\nfirst run @part@\n"
        "%%%%\nstationary friendly confused ogre\n\nsecond run @part@\n"
        "%%%%\ndefault ogre\n\nw:1\nbare @part@\n\nw:1\nbare\n"});
    monsters& ogre = awake(MONS_OGRE);
    // For Friendly, Fleeing and Confused no triple exists, and the pair "default friendly confused
    // ogre" is reached before the single "fleeing". The result is "__NEXT", which this search
    // returns as ordinary text.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"fleeing"}, "OGRE"},
        {{"Friendly", "Fleeing", "Confused"}, "ogre"},
        {{"friendly", "confused"}, "Ogre"},
        {{"friendly", "silenced"}, "ogre"},
        {{"stationary", "friendly", "silenced", "confused"}, "ogre"},
        {{"smart", "friendly"}, "ogre"},
        {{}, "ogre"},
        {{"silenced"}, "troll"},
        {{}, ""},
    };
    for (const auto& [words, key] : cases)
        for (unsigned seed = 1; seed <= 8; ++seed) {
            seed_rng(seed);
            const std::string plain = plain_prefixed_speech(words, key, false);
            // Drawing one more number shows how far the generator has moved. Equal texts alone
            // would not prove that both searches made the same number of draws.
            const std::uint32_t plain_next = random_int();
            // The same seed is set again, so both searches choose among the weighted texts with
            // the same random numbers.
            seed_rng(seed);
            EXPECT_EQ(lookup_prefixed_speech(words, key, ogre, false), plain) << key << " seed " << seed;
            EXPECT_EQ(random_int(), plain_next) << key << " seed " << seed;
        }
}

TEST_F(monster_speech, the_gate_keeps_charmed_berserk_and_unseen_monsters_quiet) {
    monsters& orc = awake(MONS_ORC);
    enchant(orc, ench_charm);
    EXPECT_EQ(said(orc), "-");
    // Each enchantment is removed before the next is added, so every refusal has a single cause.
    monster_remove_enchantment(orc, ench_charm, true);
    enchant(orc, ench_berserk);
    EXPECT_EQ(said(orc), "-");
    monster_remove_enchantment(orc, ench_berserk, true);

    enchant(orc, ench_invisible);
    EXPECT_EQ(said(orc), "-");
    // Confusion does not help a monster the player cannot see: the orc stays quiet until the
    // player can see invisible.
    enchant(orc, ench_confusion);
    EXPECT_EQ(said(orc), "-");
    you.duration[DURATION_SEE_INVISIBLE] = 100;
    EXPECT_EQ(said(orc), "11:The orc reels about.");
    monster_remove_enchantment(orc, ench_confusion, true);
    // Even when the player can see it, an invisible orc speaks only while it is confused.
    EXPECT_EQ(said(orc), "-");
}

TEST_F(monster_speech, in_silence_a_voiced_type_passes_one_time_in_three) {
    you.duration[DURATION_SILENCE] = 100;
    monsters& orc = awake(MONS_ORC);
    monsters& plant = awake(MONS_PLANT, 1);
    // awake() places both monsters at the same cell, so the plant's own column is moved one step
    // on. The grid is not changed by this.
    plant.x = static_cast<unsigned char>(east(3).x);
    int orc_passed = 0;
    for (int i = 0; i < 300; ++i) {
        // One in three of 300 tries is about 100, and the bounds allow 30 either way. The plant
        // has no voice to lose and must pass every time.
        orc_passed += monster_may_speak(orc);
        EXPECT_TRUE(monster_may_speak(plant));
    }
    EXPECT_GT(orc_passed, 70);
    EXPECT_LT(orc_passed, 130);
}

TEST_F(monster_speech, prefixes_choose_the_channel_and_silence_drops_the_heard_ones) {
    monsters& centaur = awake(MONS_CENTAUR);
    // One entry runs through all the prefixes. A known prefix is removed and picks the channel,
    // while "Odd:" is not one, so it stays in the text and goes to channel 10.
    EXPECT_EQ(said(centaur),
              "5:danger line|6:warn line|6:visual warn line|9:sound line|11:visual line|14:spell line|"
              "14:visual spell line|15:enchant line|15:visual enchant line|0: plain line|10:Odd: a colon line|"
              "0:You resist.|0:Nothing appears to happen.");

    // In silence a heard prefix such as "WARN:" is no longer recognised and stays in the line,
    // which goes to channel 10. The "VISUAL" forms still work, "SOUND:" still picks channel 9 but
    // leaves its marker as text, prefixes are matched by case, and blank lines print nothing.
    const struct {
        const char* line;
        const char* expected;
    } silenced[] = {
        {"WARN:warn line", "10:WARN:warn line"},
        {"VISUAL WARN:warn line", "6:warn line"},
        {"SPELL:spell line", "10:SPELL:spell line"},
        {"ENCHANT:enchant line", "10:ENCHANT:enchant line"},
        {"VISUAL:__YOU_RESIST", "0:You resist."},
        {"SOUND:__YOU_RESIST", "9:__YOU_RESIST"},
        {"__NOTHING_HAPPENS", "10:__NOTHING_HAPPENS"},
        {"visual:lower case", "10:visual:lower case"},
        {" \n \n", ""},
    };
    for (const auto& row : silenced) {
        SCOPED_TRACE(row.line);
        messages.history.clear();
        print_speech_lines(row.line, true);
        EXPECT_EQ(message_log(), row.expected);
    }
}

TEST_F(monster_speech, more_waits_for_a_key_and_prints_nothing) {
    // The fixture may have prompts off, and then the marker would not wait for a key at all.
    current_options.show_more_prompts = true;
    host().push_text(" ");
    messages.history.clear();
    print_speech_lines("__MORE", false);
    // An empty queue proves that the one key supplied was read, which is the marker's only visible
    // effect.
    EXPECT_EQ(host().pending_input(), 0u);
    EXPECT_EQ(message_log(), "");
}

TEST_F(monster_speech, a_quote_glyph_is_a_key_like_any_other) {
    monsters& orc = awake(MONS_KOBOLD);
    // The display glyph is what the search uses as a key, so changing it is enough to lead the
    // kobold to another entry.
    monster_type_display[MONS_KOBOLD].glyph = '\'';
    // A glyph key is the character between two single quotes, so the quote itself gives three in a
    // row.
    EXPECT_EQ(speech_glyph_key('\''), "'''");
    EXPECT_EQ(said(orc), "10:The kobold drawn as a quote speaks.");
}

TEST_F(monster_speech, a_marker_that_names_itself_ends_at_the_depth_bound) {
    monsters& naga = awake(MONS_NAGA);
    const std::string line = said(naga);
    // The replacement stops at a depth limit, prints an error on channel 24 and leaves a note in
    // the text instead of looping without end.
    EXPECT_NE(line.find("24:Too many nested replacements, bailing."), std::string::npos) << line;
    EXPECT_NE(line.find("TOO MUCH RECURSION"), std::string::npos) << line;
}

TEST_F(monster_speech, the_intelligence_word_follows_shape_intelligence_and_glyph) {
    // The same intelligence can mean different things by shape: at 1, shape 6 is "stupid", shape
    // 10 gets no word and shape 20 is "smart". An empty word means that the monster is as clever
    // as its shape suggests.
    const struct {
        int shape;
        int intelligence;
        unsigned glyph;
        const char* word;
    } rows[] = {
        {0, 2, 'o', "stupid"}, {5, 3, 'N', ""},      {5, 4, 'N', ""},       {6, 0, 'w', "stupid"},
        {10, 1, 'w', ""},      {11, 2, 'w', "smart"}, {6, 1, 'h', "stupid"}, {7, 2, 'h', ""},
        {8, 3, 'H', "smart"},  {12, 0, 'a', "stupid"}, {16, 1, 'm', ""},     {14, 2, 's', "smart"},
        {17, 0, 'P', ""},      {20, 1, 'J', "smart"}, {21, 4, 'z', ""},      {22, 0, 'z', ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.shape << "/" << row.intelligence);
        EXPECT_EQ(speech_intelligence_word(row.shape, row.intelligence, row.glyph), row.word);
    }
}

TEST_F(monster_speech, a_speaking_monster_in_view_speaks_now_and_then) {
    monsters& angel = awake(MONS_ANGEL);
    int lines = 0;
    // 210 actions at one in 21 make about 10 lines, well inside the bounds below.
    for (int i = 0; i < 210; ++i) {
        messages.history.clear();
        monster_special_turn(angel);
        // The line is searched for within the log, so other messages from the same turn do not
        // disturb the count.
        lines += message_log().find("10:The Angel shouts, \"Kneel, Tester!\"") != std::string::npos;
    }
    // One action in 21.
    EXPECT_GT(lines, 3);
    EXPECT_LT(lines, 25);
}

TEST_F(monster_speech, zadir_promises_to_return_and_may) {
    int from_the_database = 0;
    int fallback = 0;
    for (int i = 0; i < 60; ++i) {
        // Each pass needs a new monster because the last one was killed.
        monsters& zadir = awake(MONS_ZADIR);
        // The flag says that this unique monster has already appeared. Its death must clear it,
        // which lets the monster appear again.
        you.unique_creatures[MONS_ZADIR] = true;
        messages.history.clear();
        kill_monster(zadir, kill_misc, NO_MONSTER, false);
        EXPECT_FALSE(you.unique_creatures[MONS_ZADIR]);
        const std::string log = message_log();
        // Each death gives either the speech file's vow or a built-in line that begins with
        // "says". The two are counted apart, and both must turn up in 60 deaths.
        from_the_database += log.find("10:Zadir vows, \"Until we meet again.\"") != std::string::npos;
        fallback += log.find("10:Zadir says, \"") != std::string::npos && log.find("Until") == std::string::npos;
    }
    EXPECT_GT(from_the_database, 3);
    EXPECT_GT(fallback, 30);

    monsters& banished = awake(MONS_ZADIR);
    // Banishment takes the other path: the flag stays set and no promise is spoken, although the
    // same kill function is called.
    banished.flags |= MF_BANISHED;
    you.unique_creatures[MONS_ZADIR] = true;
    messages.history.clear();
    kill_monster(banished, kill_misc, NO_MONSTER, false);
    EXPECT_TRUE(you.unique_creatures[MONS_ZADIR]);
    EXPECT_EQ(message_log().find("Zadir says"), std::string::npos);
}

}  // namespace
