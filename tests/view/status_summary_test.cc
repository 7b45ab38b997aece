/*
 * Compares the text built by character_status_summary and character_traits word for word, so the
 * order of the entries is tested along with their wording. Each test starts from human(), most of
 * them with plain_facts() too, and changes just the fields it is about. states() cuts the state
 * line out of the whole summary; the traits have their own table, and the last test measures line
 * lengths instead of wording. The recurring tail "not resistant to magic, stealthy" comes from the
 * defaults and the stealth of 60.
 */
#include "view/status_summary.h"

#include <gtest/gtest.h>

#include "world/player.h"
#include "names/species.h"

namespace {

constexpr int wide = 500;  // no wrapping

// The state line of the summary, without its label.
std::string states(const player& p, const status_summary_facts& facts) {
    const std::string text = character_status_summary(p, facts, wide);
    // The label is 10 characters long with its tags and the space, and the width of 500 keeps the
    // line in one piece behind it.
    const std::string label = "<w>@:</w> ";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind(label, 0), 0u);
    // The newline's index counts from the start of the text, so the label's length comes off again
    // to give the length of the states alone.
    return text.substr(label.size(), text.find('\n') - label.size());
}

status_summary_facts plain_facts() {
    status_summary_facts facts;
    facts.stealth = 60;
    return facts;
}

player human() {
    player p;
    p.species = SPECIES_HUMAN;
    p.experience_level = 1;
    return p;
}

}  // namespace

TEST(status_summary, a_quiet_character_still_gets_speed_resistance_and_stealth) {
    player p = human();
    status_summary_facts facts = plain_facts();
    EXPECT_EQ(states(p, facts), "not resistant to magic, stealthy");
    facts.action_delay = 7;
    // 95 reads as "very resistant to magic", while a stealth of 5 moves from "stealthy" to
    // "extremely unstealthy".
    facts.magic_resistance = 95;
    facts.stealth = 5;
    EXPECT_EQ(states(p, facts), "very quick, very resistant to magic, extremely unstealthy");
}

TEST(status_summary, speed_words) {
    player p = human();
    const status_summary_facts facts = plain_facts();
    p.duration[DURATION_SLOW] = 5;
    // 10 doubled is 20: no speed word, but the slowed word.
    EXPECT_EQ(states(p, facts), "slowed, not resistant to magic, stealthy");
    // Haste and slowness running together cancel out, and neither word appears.
    p.duration[DURATION_HASTE] = 5;
    EXPECT_EQ(states(p, facts), "not resistant to magic, stealthy");
    p.duration[DURATION_SLOW] = 0;
    // Haste is still at 5 from above, so it gives the word here; swiftness adds none of its own.
    p.duration[DURATION_SWIFTNESS] = 5;
    EXPECT_EQ(states(p, facts), "hasted, not resistant to magic, stealthy");
}

TEST(status_summary, regeneration_rot_poison_and_disease) {
    const status_summary_facts facts = plain_facts();
    player vampire = human();
    vampire.species = SPECIES_VAMPIRE;
    vampire.hunger_state = 6;
    EXPECT_EQ(states(vampire, facts), "regenerating, not resistant to magic, stealthy");
    // At hunger state 3 the vampire is non-regenerating even while the regeneration duration runs.
    vampire.hunger_state = 3;
    vampire.duration[DURATION_REGENERATION] = 10;
    EXPECT_EQ(states(vampire, facts), "non-regenerating, not resistant to magic, stealthy");

    player ghoul = human();
    ghoul.species = SPECIES_GHOUL;
    EXPECT_EQ(states(ghoul, facts), "rotting, not resistant to magic, stealthy");

    player p = human();
    p.duration[DURATION_REGENERATION] = 10;
    p.duration[DURATION_POISONED] = 4;
    // Disease adds two entries, "diseased" and the later "non-regenerating", which here stands in
    // the same line as "recuperating".
    p.disease = 41;
    EXPECT_EQ(states(p, facts),
              "recuperating, quite poisoned, diseased, non-regenerating, not resistant to magic, stealthy");
}

TEST(status_summary, form_fighting_and_deaths_door_sentences) {
    player p = human();
    p.species = SPECIES_VAMPIRE;
    p.hunger_state = 4;
    p.attribute[ATTR_TRANSFORMATION] = 9;
    p.duration[DURATION_DEATHS_DOOR] = 3;
    status_summary_facts facts = plain_facts();
    facts.twice_to_hit = 59;
    // The abilities line is appended as it is and must bring its own leading newline.
    facts.abilities_line = "\n<w>a:</w> Bat Form";
    EXPECT_EQ(character_status_summary(p, facts, wide),
              "<w>@:</w> not resistant to magic, stealthy\nYou are in vampire bat-form.\n"
              "Very agile monsters are a bit hard to hit in your current equipment.\n"
              "You are standing in death's doorway.\n<w>A:</w> no striking features\n<w>a:</w> Bat Form");
}

TEST(status_summary, the_traits_line) {
    // Each pair is a mutation's index and its level. The naga row shows that equal entries are not
    // merged.
    const struct {
        int species;
        int level;
        std::vector<std::pair<int, int>> mutations;
        const char* traits;
    } cases[] = {
        {SPECIES_HUMAN, 1, {}, "no striking features"},
        {SPECIES_HUMAN, 1, {{8, 3}}, "repel missiles, EV +5"},
        {SPECIES_HUMAN, 1, {{33, 2}, {3, 2}}, "Str +2"},
        {SPECIES_HUMAN, 1, {{18, 1}, {10, 2}, {41, 2}}, "carnivore 2, -20% hp, Str -1"},
        {SPECIES_KENKU, 4, {}, "cannot wear helmets"},
        {SPECIES_KENKU, 15, {}, "cannot wear helmets, able to fly continuously"},
        {SPECIES_YELLOW_DRACONIAN, 7, {}, "spit acid, acid resistance, unfitting armour"},
        {SPECIES_RED_DRACONIAN, 6, {{70, 3}}, "unfitting armour, AC +4"},
        {SPECIES_NAGA, 1, {{61, 1}}, "breathe poison, breathe poison"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.traits);
        player p = human();
        p.species = c.species;
        p.experience_level = c.level;
        for (const auto& [mutation, level] : c.mutations)
            p.mutation[mutation] = static_cast<unsigned char>(level);
        EXPECT_EQ(character_traits(p, false), c.traits);
    }
    player p = human();
    // The flag adds "water walking", which also displaces "no striking features".
    EXPECT_EQ(character_traits(p, true), "water walking");
}

TEST(status_summary, the_block_wraps_to_the_width) {
    player p = human();
    // Without these durations the line would be "@: " plus 32 characters, 35 in all, and would fit
    // into 40 unwrapped.
    p.duration[DURATION_BREATH_WEAPON] = p.duration[DURATION_REPEL_UNDEAD] = p.duration[DURATION_PRAYER] = 3;
    const std::string text = character_status_summary(p, plain_facts(), 40);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may have no newline; start then moves past the end of the text and the
        // loop stops.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // The width counts visible characters only, so the tags are removed before measuring.
        for (const char* tag : {"<w>", "</w>"})
            for (std::size_t at; (at = line.find(tag)) != std::string::npos;)
                line.erase(at, std::string(tag).size());
        EXPECT_LE(line.size(), 40u) << line;
        start = end + 1;
    }
}
