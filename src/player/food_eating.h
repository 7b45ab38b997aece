// What eating one item does: ordinary food by its table, chunks of flesh by their effect, the
// Ghoul's and the Vampire's own meals, and the messages of each.
#pragma once

// The corpse effects of monster types (0-5) and the two that eating derives.
enum corpse_effect : int {
    CORPSE_EFFECT_NONE = 0,
    CORPSE_EFFECT_CLEAN = 1,
    CORPSE_EFFECT_CONTAMINATED = 2,
    CORPSE_EFFECT_POISONOUS = 3,
    CORPSE_EFFECT_ROTTING = 4,
    CORPSE_EFFECT_MUTAGENIC = 5,
    CORPSE_EFFECT_BAD_MUTAGENIC = 7,
    CORPSE_EFFECT_ROTTEN = 50,
};

// An Ogre, a Troll, or the carnivorous mutation at any level.
bool player_likes_chunks();

// Nutrition and the carnivore's and herbivore's modifiers per level for food kinds 0-20;
// every other kind gives 0, 0, 0.
struct food_value {
    int nutrition;
    int per_carnivore_level;
    int per_herbivore_level;
};
food_value food_kind_value(int kind);
// The food of class and kind with its message, the eating activity and the nutrition; only
// class food does anything; a total that is not positive changes nothing more.
void eat_food_kind(int item_class, int kind);

// The effect the chunk has on this player; draws for species and the gourmand.
corpse_effect determine_chunk_effect(corpse_effect effect, bool rotten);
void eat_chunk(corpse_effect effect);
// 1000 for a chunk lover; otherwise by hunger and the gourmand counter, scaled for herbivores.
int chunk_nutrition(bool likes_chunks);
// "tastes great." and the like, by the gourmand counter; draws only above 199.
const char* chunk_taste_text(bool likes_chunks);
void print_chunk_taste(bool likes_chunks);
void ghoul_eat_chunk(corpse_effect effect);
// False when nothing was drunk (rotting flesh, or rotten without the gourmand's effect).
bool vampire_drink_corpse(int monster_type, int mass, corpse_effect effect, bool rotten);
void gain_from_flesh(int hp, int mp, bool restore_rot, bool restore_str);
// Each level of the herbivorous mutation takes a fifth, truncating each time.
int herbivore_nutrition_scale(int amount);
