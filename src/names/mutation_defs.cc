// The mutation table: weight, maximum level, bad flag and the texts of each level.
#include "names/mutation_defs.h"

#include "core/global_resets.h"


namespace {

// number, rarity, levels, bad, {screen texts}, {gain texts}, {lose texts}
constexpr std::array<mutation_def, NUM_MUTATION_TYPES> mutation_rows = {{
    // 0 MUT_TOUGH_SKIN
    {0, 10, 3, false,
     {"You have tough skin (AC +1).", "You have very tough skin (AC +2).", "You have extremely tough skin (AC +3)."},
     {"Your skin toughens.", "Your skin toughens.", "Your skin toughens."},
     {"Your skin feels delicate.", "Your skin feels delicate.", "Your skin feels delicate."}},
    // 1 MUT_STRONG
    {1, 8, 14, false,
     {"Your muscles are strong (Str +", "", ""},
     {"", "", ""},
     {"You feel weaker.", "You feel weaker.", "You feel weaker."}},
    // 2 MUT_CLEVER
    {2, 8, 14, false,
     {"Your mind is acute (Int +", "", ""},
     {"", "", ""},
     {"You feel less intelligent.", "You feel less intelligent.", "You feel less intelligent."}},
    // 3 MUT_AGILE
    {3, 8, 14, false,
     {"You are agile (Dex +", "", ""},
     {"", "", ""},
     {"You feel clumsy.", "You feel clumsy.", "You feel clumsy."}},
    // 4 MUT_GREEN_SCALES
    {4, 2, 3, false,
     {"You are partially covered in green scales (AC + 1).", "You are mostly covered in green scales (AC + 3).", "You are covered in green scales (AC + 5)."},
     {"Green scales grow over part of your body.", "Green scales spread over more of your body.", "Green scales cover you completely."},
     {"Your green scales disappear.", "Your green scales recede somewhat.", "Your green scales recede somewhat."}},
    // 5 MUT_THICK_BLACK_SCALES
    {5, 1, 3, false,
     {"You are partially covered in thick black scales (AC + 3, dex - 1).", "You are mostly covered in thick black scales (AC + 6, dex - 2).", "You are completely covered in thick black scales (AC + 9, dex - 3)."},
     {"Thick black scales grow over part of your body.", "Thick black scales spread over more of your body.", "Thick black scales cover you completely."},
     {"Your black scales disappear.", "Your black scales recede somewhat.", "Your black scales recede somewhat."}},
    // 6 MUT_SUPPLE_GREY_SCALES
    {6, 2, 3, false,
     {"You are partially covered in supple grey scales (AC + 1).", "You are mostly covered in supple grey scales (AC + 2).", "You are completely covered in supple grey scales (AC + 3)."},
     {"Supple grey scales grow over part of your body.", "Supple grey scales spread over more of your body.", "Supple grey scales cover you completely."},
     {"Your grey scales disappear.", "Your grey scales recede somewhat.", "Your grey scales recede somewhat."}},
    // 7 MUT_BONE_PLATES
    {7, 1, 3, false,
     {"You are protected by plates of bone (AC + 2, dex - 1).", "You are protected by plates of bone (AC + 3, dex - 2).", "You are protected by plates of bone (AC + 4, dex - 3)."},
     {"You grow protective plates of bone.", "You grow more protective plates of bone.", "You grow more protective plates of bone."},
     {"Your bony plates shrink away.", "Your bony plates shrink.", "Your bony plates shrink."}},
    // 8 MUT_REPULSION_FIELD
    {8, 1, 3, false,
     {"You are surrounded by a mild repulsion field (ev + 1).", "You are surrounded by a moderate repulsion field (ev + 3).", "You are surrounded by a strong repulsion field (ev + 5; repel missiles)."},
     {"You begin to radiate repulsive energy.", "Your repulsive radiation grows stronger.", "Your repulsive radiation grows stronger."},
     {"You feel attractive.", "You feel attractive.", "You feel attractive."}},
    // 9 MUT_POISON_IMMUNITY
    {9, 4, 1, false,
     {"Your system is immune to poisons.", "", ""},
     {"You feel healthy.", "You feel healthy.", "You feel healthy."},
     {"You feel a little less healthy.", "You feel a little less healthy.", "You feel a little less healthy."}},
    // 10 MUT_CARNIVOROUS
    {10, 5, 3, false,
     {"Your digestive system is specialised to digest meat.", "Your digestive system is highly specialised to digest meat.", "You are carnivorous and can eat meat at any time."},
     {"You hunger for flesh.", "You hunger for flesh.", "You hunger for flesh."},
     {"You feel able to eat a more balanced diet.", "You feel able to eat a more balanced diet.", "You feel able to eat a more balanced diet."}},
    // 11 MUT_HERBIVOROUS
    {11, 5, 3, true,
     {"You digest meat inefficiently.", "You digest meat very inefficiently.", "You are primarily a herbivore."},
     {"You hunger for vegetation.", "You hunger for vegetation.", "You hunger for vegetation."},
     {"You feel able to eat a more balanced diet.", "You feel able to eat a more balanced diet.", "You feel able to eat a more balanced diet."}},
    // 12 MUT_HEAT_RESISTANCE
    {12, 4, 3, false,
     {"Your flesh is heat resistant.", "Your flesh is very heat resistant.", "Your flesh is almost immune to the effects of heat."},
     {"You feel a sudden chill.", "You feel a sudden chill.", "You feel a sudden chill."},
     {"You feel hot for a moment.", "You feel hot for a moment.", "You feel hot for a moment."}},
    // 13 MUT_COLD_RESISTANCE
    {13, 4, 3, false,
     {"Your flesh is cold resistant.", "Your flesh is very cold resistant.", "Your flesh is almost immune to the effects of cold."},
     {"You feel hot for a moment.", "You feel hot for a moment.", "You feel hot for a moment."},
     {"You feel a sudden chill.", "You feel a sudden chill.", "You feel a sudden chill."}},
    // 14 MUT_SHOCK_IMMUNITY
    {14, 2, 1, false,
     {"You are immune to electric shocks.", "", ""},
     {"You feel insulated.", "You feel insulated.", "You feel insulated."},
     {"You feel conductive.", "You feel conductive.", "You feel conductive."}},
    // 15 MUT_REGENERATION
    {15, 3, 3, false,
     {"Your natural rate of healing is unusually fast.", "You heal very quickly.", "You regenerate."},
     {"You begin to heal more quickly.", "You begin to heal more quickly.", "You begin to regenerate."},
     {"Your rate of healing slows.", "Your rate of healing slows.", "Your rate of healing slows."}},
    // 16 MUT_FAST_METABOLISM
    {16, 10, 3, true,
     {"You have a fast metabolism.", "You have a very fast metabolism.", "Your metabolism is lightning-fast."},
     {"You feel a little hungry.", "You feel a little hungry.", "You feel a little hungry."},
     {"Your metabolism slows.", "Your metabolism slows.", "Your metabolism slows."}},
    // 17 MUT_SLOW_METABOLISM
    {17, 7, 3, false,
     {"You have a slow metabolism.", "You have a slow metabolism.", "You need consume almost no food."},
     {"Your metabolism slows.", "Your metabolism slows.", "Your metabolism slows."},
     {"You feel a little hungry.", "You feel a little hungry.", "You feel a little hungry."}},
    // 18 MUT_WEAK
    {18, 10, 14, true,
     {"You are weak (Str -", "", ""},
     {"You feel weaker.", "You feel weaker.", "You feel weaker."},
     {"", "", ""}},
    // 19 MUT_DOPEY
    {19, 10, 14, true,
     {"You are dopey (Int -", "", ""},
     {"You feel less intelligent.", "You feel less intelligent.", "You feel less intelligent."},
     {"", "", ""}},
    // 20 MUT_CLUMSY
    {20, 10, 14, true,
     {"You are clumsy (Dex -", "", ""},
     {"You feel clumsy.", "You feel clumsy.", "You feel clumsy."},
     {"", "", ""}},
    // 21 MUT_TRANSLOCATION_CONTROL
    {21, 2, 1, false,
     {"You can control translocations.", "", ""},
     {"You feel controlled.", "You feel controlled.", "You feel controlled."},
     {"You feel random.", "You feel uncontrolled.", "You feel uncontrolled."}},
    // 22 MUT_SPACE_DISTORTION
    {22, 3, 3, true,
     {"Space occasionally distorts in your vicinity.", "Space sometimes distorts in your vicinity.", "Space frequently distorts in your vicinity."},
     {"You feel weirdly uncertain.", "You feel even more weirdly uncertain.", "You feel even more weirdly uncertain."},
     {"You feel stable.", "You feel stable.", "You feel stable."}},
    // 23 MUT_MAGIC_RESISTANCE
    {23, 5, 3, false,
     {"You are resistant to magic.", "You are highly resistant to magic.", "You are extremely resistant to the effects of magic."},
     {"You feel resistant to magic.", "You feel more resistant to magic.", "You feel almost impervious to the effects of magic."},
     {"You feel less resistant to magic.", "You feel less resistant to magic.", "You feel vulnerable to magic again."}},
    // 24 MUT_FAST_MOVEMENT
    {24, 1, 3, false,
     {"You cover ground quickly.", "You cover ground very quickly.", "You cover ground extremely quickly."},
     {"You feel quick.", "You feel quick.", "You feel quick."},
     {"You feel sluggish.", "You feel sluggish.", "You feel sluggish."}},
    // 25 MUT_ACUTE_EYESIGHT
    {25, 2, 1, false,
     {"You have supernaturally acute eyesight.", "", ""},
     {"Your vision sharpens.", "Your vision sharpens.", "Your vision sharpens."},
     {"Your vision seems duller.", "Your vision seems duller.", "Your vision seems duller."}},
    // 26 MUT_DEFORMED
    {26, 8, 3, true,
     {"Armour fits poorly on your deformed body.", "Armour fits poorly on your badly deformed body.", "Armour fits poorly on your hideously deformed body."},
     {"Your body twists and deforms.", "Your body twists and deforms.", "Your body twists and deforms."},
     {"Your body's shape seems more normal.", "Your body's shape seems slightly more normal.", "Your body's shape seems slightly more normal."}},
    // 27 MUT_TELEPORT_AT_WILL
    {27, 2, 3, false,
     {"You can teleport at will.", "You are good at teleporting at will.", "You can teleport instantly at will."},
     {"You feel jumpy.", "You feel more jumpy.", "You feel even more jumpy."},
     {"You feel static.", "You feel less jumpy.", "You feel less jumpy."}},
    // 28 MUT_SPIT_POISON
    {28, 8, 3, false,
     {"You can spit poison.", "", ""},
     {"There is a nasty taste in your mouth for a moment.", "There is a nasty taste in your mouth for a moment.", "There is a nasty taste in your mouth for a moment."},
     {"You feel an ache in your throat.", "You feel an ache in your throat.", "You feel an ache in your throat."}},
    // 29 MUT_SENSE_SURROUNDINGS
    {29, 3, 3, false,
     {"You can sense your immediate surroundings.", "You can sense your surroundings.", "You can sense a large area of your surroundings."},
     {"You feel aware of your surroundings.", "You feel more aware of your surroundings.", "You feel even more aware of your surroundings."},
     {"You feel slightly disorientated.", "You feel slightly disorientated.", "You feel slightly disorientated."}},
    // 30 MUT_BREATHE_FLAMES
    {30, 4, 3, false,
     {"You can breathe flames.", "You can breathe fire.", "You can breathe blasts of fire."},
     {"Your throat feels hot.", "Your throat feels hot.", "Your throat feels hot."},
     {"A chill runs up and down your throat.", "A chill runs up and down your throat.", "A chill runs up and down your throat."}},
    // 31 MUT_SHORT_TRANSLOCATION
    {31, 3, 3, false,
     {"You can translocate small distances instantaneously.", "", ""},
     {"You feel a little jumpy.", "You feel more jumpy.", "You feel even more jumpy."},
     {"You feel a little less jumpy.", "You feel less jumpy.", "You feel less jumpy."}},
    // 32 MUT_HORNS
    {32, 7, 3, false,
     {"You have a pair of small horns on your head.", "You have a pair of horns on your head.", "You have a pair of large horns on your head."},
     {"A pair of horns grows on your head!", "The horns on your head grow some more.", "The horns on your head grow some more."},
     {"The horns on your head shrink away.", "The horns on your head shrink a bit.", "The horns on your head shrink a bit."}},
    // 33 MUT_STRONG_STIFF
    {33, 10, 3, false,
     {"Your muscles are strong (Str +1), but stiff (Dex -1).", "Your muscles are very strong (Str +2), but stiff (Dex -2).", "Your muscles are extremely strong (Str +3), but stiff (Dex -3)."},
     {"Your muscles feel sore.", "Your muscles feel sore.", "Your muscles feel sore."},
     {"Your muscles feel loose.", "Your muscles feel loose.", "Your muscles feel loose."}},
    // 34 MUT_FLEXIBLE_WEAK
    {34, 10, 3, false,
     {"Your muscles are flexible (Dex +1), but weak (Str -1).", "Your muscles are very flexible (Dex +2), but weak (Str -2).", "Your muscles are extremely flexible (Dex +3), but weak (Str -3)."},
     {"Your muscles feel loose.", "Your muscles feel loose.", "Your muscles feel loose."},
     {"Your muscles feel sore.", "Your muscles feel sore.", "Your muscles feel sore."}},
    // 35 MUT_FORGETFUL
    {35, 6, 3, true,
     {"You occasionally forget where you are.", "You sometimes forget where you are.", "You frequently forget where you are."},
     {"You feel a little disoriented.", "You feel a little disoriented.", "Where the Hells are you?"},
     {"You feel less disoriented.", "You feel less disoriented.", "You feel less disoriented."}},
    // 36 MUT_CLARITY
    {36, 6, 1, false,
     {"You possess an exceptional clarity of mind.", "You possess an unnatural clarity of mind.", "You possess a supernatural clarity of mind."},
     {"Your thoughts seem clearer.", "Your thoughts seem clearer.", "Your thoughts seem clearer."},
     {"Your thinking seems confused.", "Your thinking seems confused.", "Your thinking seems confused."}},
    // 37 MUT_TEMPER
    {37, 7, 3, true,
     {"You tend to lose your temper in combat.", "You often lose your temper in combat.", "You have an uncontrollable temper."},
     {"You feel a little pissed off.", "You feel angry.", "You feel extremely angry at everything!"},
     {"You feel a little more calm.", "You feel a little less angry.", "You feel a little less angry."}},
    // 38 MUT_DETERIORATION
    {38, 10, 3, true,
     {"Your body is slowly deteriorating.", "Your body is deteriorating.", "Your body is rapidly deteriorating."},
     {"You feel yourself wasting away.", "You feel yourself wasting away.", "You feel your body start to fall apart."},
     {"You feel healthier.", "You feel a little healthier.", "You feel a little healthier."}},
    // 39 MUT_BLURRY_VISION
    {39, 10, 3, true,
     {"Your vision is a little blurry.", "Your vision is quite blurry.", "Your vision is extremely blurry."},
     {"Your vision blurs.", "Your vision blurs.", "Your vision blurs."},
     {"Your vision sharpens.", "Your vision sharpens a little.", "Your vision sharpens a little."}},
    // 40 MUT_MUTATION_RESISTANCE
    {40, 4, 3, false,
     {"You are somewhat resistant to further mutation.", "You are somewhat resistant to both further mutation and mutation removal.", "Your current mutations are irrevocably fixed, and you can mutate no more."},
     {"You feel genetically stable.", "You feel genetically stable.", "You feel genetically immutable."},
     {"You feel genetically unstable.", "You feel genetically unstable.", "You feel genetically unstable."}},
    // 41 MUT_FRAIL
    {41, 10, 3, true,
     {"You are frail (-10 percent hp).", "You are very frail (-20 percent hp).", "You are extremely frail (-30 percent hp)."},
     {"You feel frail.", "You feel frail.", "You feel frail."},
     {"You feel robust.", "You feel robust.", "You feel robust."}},
    // 42 MUT_ROBUST
    {42, 5, 3, false,
     {"You are robust (+10 percent hp).", "You are very robust (+20 percent hp).", "You are extremely robust (+30 percent hp)."},
     {"You feel robust.", "You feel robust.", "You feel robust."},
     {"You feel frail.", "You feel frail.", "You feel frail."}},
    // 43 MUT_TORMENT_IMMUNITY
    {43, 0, 1, false,
     {"You are immune to unholy pain and torment.", "", ""},
     {"You feel a strange anaesthesia.", "You feel a strange anaesthesia.", "You feel a strange anaesthesia."},
     {"", "", ""}},
    // 44 MUT_NEGATIVE_ENERGY_RESISTANCE
    {44, 0, 3, false,
     {"You resist negative energy.", "You are quite resistant to negative energy.", "You are immune to negative energy."},
     {"You feel negative.", "You feel negative.", "You feel negative."},
     {"", "", ""}},
    // 45 MUT_SUMMON_MINOR_DEMONS
    {45, 0, 1, false,
     {"You can summon minor demons to your aid.", "", ""},
     {"A thousand chattering voices call out to you.", "A thousand chattering voices call out to you.", "A thousand chattering voices call out to you."},
     {"", "", ""}},
    // 46 MUT_SUMMON_DEMONS
    {46, 0, 1, false,
     {"You can summon demons to your aid.", "", ""},
     {"Help is not far away!", "Help is not far away!", "Help is not far away!"},
     {"", "", ""}},
    // 47 MUT_HURL_HELLFIRE
    {47, 0, 1, false,
     {"You can hurl blasts of hellfire.", "", ""},
     {"You smell fire and brimstone.", "You smell fire and brimstone.", "You smell fire and brimstone."},
     {"", "", ""}},
    // 48 MUT_CALL_TORMENT
    {48, 0, 1, false,
     {"You can call on the torments of Hell.", "", ""},
     {"You feel a terrifying power at your call.", "You feel a terrifying power at your call.", "You feel a terrifying power at your call."},
     {"", "", ""}},
    // 49 MUT_RAISE_DEAD
    {49, 0, 1, false,
     {"You can raise the dead to walk for you.", "", ""},
     {"You feel an affinity for the dead.", "You feel an affinity for the dead.", "You feel an affinity for the dead."},
     {"", "", ""}},
    // 50 MUT_CONTROL_DEMONS
    {50, 0, 1, false,
     {"You can control demons.", "", ""},
     {"You feel an affinity for all demonkind.", "You feel an affinity for all demonkind.", "You feel an affinity for all demonkind."},
     {"", "", ""}},
    // 51 MUT_PANDEMONIUM_TRAVEL
    {51, 0, 1, false,
     {"You can travel to (but not from) Pandemonium at will.", "", ""},
     {"You feel something pulling you to a strange and terrible place.", "You feel something pulling you to a strange and terrible place.", "You feel something pulling you to a strange and terrible place."},
     {"", "", ""}},
    // 52 MUT_DEATH_STRENGTH
    {52, 0, 1, false,
     {"You can draw strength from death and destruction.", "", ""},
     {"You feel hungry for death.", "You feel hungry for death.", "You feel hungry for death."},
     {"", "", ""}},
    // 53 MUT_CHANNEL_HELL
    {53, 0, 1, false,
     {"You can channel magical energy from Hell.", "", ""},
     {"You feel a flux of magical energy.", "You feel a flux of magical energy.", "You feel a flux of magical energy."},
     {"", "", ""}},
    // 54 MUT_DRAIN_LIFE
    {54, 0, 1, false,
     {"You can drain life in unarmed combat.", "", ""},
     {"Your skin tingles in a strangely unpleasant way.", "Your skin tingles in a strangely unpleasant way.", "Your skin tingles in a strangely unpleasant way."},
     {"", "", ""}},
    // 55 MUT_THROW_FLAMES
    {55, 0, 1, false,
     {"You can throw forth the flames of Gehenna.", "", ""},
     {"You smell the fires of Gehenna.", "You smell the fires of Gehenna.", "You smell the fires of Gehenna."},
     {"", "", ""}},
    // 56 MUT_THROW_FROST
    {56, 0, 1, false,
     {"You can throw forth the frost of Cocytus.", "", ""},
     {"You feel the icy cold of Cocytus chill your soul.", "You feel the icy cold of Cocytus chill your soul.", "You feel the icy cold of Cocytus chill your soul."},
     {"", "", ""}},
    // 57 MUT_SMITE
    {57, 0, 1, false,
     {"You can invoke the powers of Tartarus to smite your living foes.", "", ""},
     {"A shadow passes over the world around you.", "A shadow passes over the world around you.", "A shadow passes over the world around you."},
     {"", "", ""}},
    // 58 MUT_CLAWS
    {58, 2, 3, false,
     {"You have sharp fingernails.", "You have very sharp fingernails.", "You have claws for hands."},
     {"Your fingernails lengthen.", "Your fingernails sharpen.", "Your hands twist into claws."},
     {"Your fingernails shrink to normal size.", "Your fingernails look duller.", "Your hands feel fleshier."}},
    // 59 MUT_HOOVES
    {59, 1, 1, false,
     {"You have hooves in place of feet.", "", ""},
     {"Your feet shrivel into cloven hooves.", "Your feet shrivel into cloven hooves.", "Your feet shrivel into cloven hooves."},
     {"Your hooves expand and flesh out into feet!", "Your hooves expand and flesh out into feet!", "Your hooves expand and flesh out into feet!"}},
    // 60 MUT_SHARP_TEETH
    {60, 1, 3, false,
     {"You have very sharp teeth.", "You have extremely sharp teeth.", "You have razor-sharp teeth."},
     {"Your teeth lengthen and sharpen.", "Your teeth lengthen and sharpen some more.", "Your teeth are very long and razor-sharp."},
     {"Your teeth shrink to normal size.", "Your teeth shrink and become duller.", "Your teeth shrink and become duller."}},
    // 61 MUT_EXHALE_POISON
    {61, 0, 1, false,
     {"You can exhale a cloud of poison.", "", ""},
     {"You taste something nasty.", "You taste something very nasty.", "You taste something extremely nasty."},
     {"", "", ""}},
    // 62 MUT_STINGER
    {62, 0, 3, false,
     {"Your tail ends in a poisonous barb.", "Your tail ends in a sharp poisonous barb.", "Your tail ends in a wicked poisonous barb."},
     {"A poisonous barb forms on the end of your tail.", "The barb on your tail looks sharper.", "The barb on your tail looks very sharp."},
     {"", "", ""}},
    // 63 MUT_LARGE_WINGS
    {63, 0, 1, false,
     {"Your wings are large and strong.", "", ""},
     {"Your wings grow larger and stronger.", "Your wings grow larger and stronger.", "Your wings grow larger and stronger."},
     {"", "", ""}},
    // 64 MUT_BLUE_SIGILS
    {64, 0, 3, false,
     {"There is a blue sigil on each of your hands.", "There are several blue sigils on your hands and arms.", "Your hands, arms and shoulders are covered in intricate, arcane blue writing."},
     {"Your hands itch.", "Your hands and forearms itch.", "Your arms, hands and shoulders itch."},
     {"", "", ""}},
    // 65 MUT_GREEN_SIGILS
    {65, 0, 3, false,
     {"There is a green sigil on your chest.", "There are several green sigils on your chest and abdomen.", "Your chest, abdomen and neck are covered in intricate, arcane green writing."},
     {"Your chest itches.", "Your chest and abdomen itch.", "Your chest, abdomen and neck itch."},
     {"", "", ""}},
    // 66: empty
    {100, 0, 3, false,
     {"", "", ""},
     {"", "", ""},
     {"", "", ""}},
    // 67: empty
    {100, 0, 3, false,
     {"", "", ""},
     {"", "", ""},
     {"", "", ""}},
    // 68: empty
    {100, 0, 3, false,
     {"", "", ""},
     {"", "", ""},
     {"", "", ""}},
    // 69: empty
    {100, 0, 3, false,
     {"", "", ""},
     {"", "", ""},
     {"", "", ""}},
    // 70 MUT_RED_SCALES
    {70, 2, 3, false,
     {"You are partially covered in red scales (AC + 1).", "You are mostly covered in red scales (AC + 2).", "You are covered in red scales (AC + 4)."},
     {"Red scales grow over part of your body.", "Red scales spread over more of your body.", "Red scales cover you completely."},
     {"Your red scales disappear.", "Your red scales recede somewhat.", "Your red scales recede somewhat."}},
    // 71 MUT_NACREOUS_SCALES
    {71, 1, 3, false,
     {"You are partially covered in smooth nacreous scales (AC + 1).", "You are mostly covered in smooth nacreous scales (AC + 3).", "You are completely covered in smooth nacreous scales (AC + 5)."},
     {"Smooth nacreous scales grow over part of your body.", "Smooth nacreous scales spread over more of your body.", "Smooth nacreous scales cover you completely."},
     {"Your smooth nacreous scales disappear.", "Your smooth nacreous scales recede somewhat.", "Your smooth nacreous scales recede somewhat."}},
    // 72 MUT_RIDGED_GREY_SCALES
    {72, 2, 3, false,
     {"You are partially covered in ridged grey scales (AC + 2, Dex -1).", "You are mostly covered in ridged grey scales (AC + 4, Dex -1).", "You are completely covered in ridged grey scales (AC + 6, Dex -2)."},
     {"Ridged grey scales grow over part of your body.", "Ridged grey scales spread over more of your body.", "Ridged grey scales cover you completely."},
     {"Your ridged grey scales disappear.", "Your ridged grey scales recede somewhat.", "Your ridged grey scales recede somewhat."}},
    // 73 MUT_METALLIC_SCALES
    {73, 1, 3, false,
     {"You are partially covered in metallic scales (AC + 3, Dex -2).", "You are mostly covered in metallic scales (AC + 7, Dex -3).", "You are completely covered in metallic scales (AC + 10, Dex -4)."},
     {"Metallic scales grow over part of your body.", "Metallic scales spread over more of your body.", "Metallic scales cover you completely."},
     {"Your metallic scales disappear.", "Your metallic scales recede somewhat.", "Your metallic scales recede somewhat."}},
    // 74 MUT_BLACK_SCALES
    {74, 2, 3, false,
     {"You are partially covered in black scales (AC + 1).", "You are mostly covered in black scales (AC + 3).", "You are completely covered in black scales (AC + 5)."},
     {"Black scales grow over part of your body.", "Black scales spread over more of your body.", "Black scales cover you completely."},
     {"Your black scales disappear.", "Your black scales recede somewhat.", "Your black scales recede somewhat."}},
    // 75 MUT_WHITE_SCALES
    {75, 2, 3, false,
     {"You are partially covered in white scales (AC + 1).", "You are mostly covered in white scales (AC + 3).", "You are completely covered in white scales (AC + 5)."},
     {"White scales grow over part of your body.", "White scales spread over more of your body.", "White scales cover you completely."},
     {"Your white scales disappear.", "Your white scales recede somewhat.", "Your white scales recede somewhat."}},
    // 76 MUT_YELLOW_SCALES
    {76, 2, 3, false,
     {"You are partially covered in yellow scales (AC + 2).", "You are mostly covered in yellow scales (AC + 4, Dex -1).", "You are completely covered in yellow scales (AC + 6, Dex -2)."},
     {"Yellow scales grow over part of your body.", "Yellow scales spread over more of your body.", "Yellow scales cover you completely."},
     {"Your yellow scales disappear.", "Your yellow scales recede somewhat.", "Your yellow scales recede somewhat."}},
    // 77 MUT_BROWN_SCALES
    {77, 2, 3, false,
     {"You are partially covered in brown scales (AC + 2).", "You are mostly covered in brown scales (AC + 4).", "You are completely covered in brown scales (AC + 5)."},
     {"Brown scales grow over part of your body.", "Brown scales spread over more of your body.", "Brown scales cover you completely."},
     {"Your brown scales disappear.", "Your brown scales recede somewhat.", "Your brown scales recede somewhat."}},
    // 78 MUT_BLUE_SCALES
    {78, 2, 3, false,
     {"You are partially covered in blue scales (AC + 1).", "You are mostly covered in blue scales (AC + 2).", "You are completely covered in blue scales (AC + 3)."},
     {"Blue scales grow over part of your body.", "Blue scales spread over more of your body.", "Blue scales cover you completely."},
     {"Your blue scales disappear.", "Your blue scales recede somewhat.", "Your blue scales recede somewhat."}},
    // 79 MUT_PURPLE_SCALES
    {79, 2, 3, false,
     {"You are partially covered in purple scales (AC + 2).", "You are mostly covered in purple scales (AC + 4).", "You are completely covered in purple scales (AC + 6)."},
     {"Purple scales grow over part of your body.", "Purple scales spread over more of your body.", "Purple scales cover you completely."},
     {"Your purple scales disappear.", "Your purple scales recede somewhat.", "Your purple scales recede somewhat."}},
    // 80 MUT_SPECKLED_SCALES
    {80, 2, 3, false,
     {"You are partially covered in speckled scales (AC + 1).", "You are mostly covered in speckled scales (AC + 2).", "You are covered in speckled scales (AC + 3)."},
     {"Speckled scales grow over part of your body.", "Speckled scales spread over more of your body.", "Speckled scales cover you completely."},
     {"Your speckled scales disappear.", "Your speckled scales recede somewhat.", "Your speckled scales recede somewhat."}},
    // 81 MUT_ORANGE_SCALES
    {81, 2, 3, false,
     {"You are partially covered in orange scales (AC + 1).", "You are mostly covered in orange scales (AC + 3).", "You are completely covered in orange scales (AC + 4)."},
     {"Orange scales grow over part of your body.", "Orange scales spread over more of your body.", "Orange scales cover you completely."},
     {"Your orange scales disappear.", "Your orange scales recede somewhat.", "Your orange scales recede somewhat."}},
    // 82 MUT_INDIGO_SCALES
    {82, 2, 3, false,
     {"You are partially covered in indigo scales (AC + 2).", "You are mostly covered in indigo scales (AC + 3).", "You are completely covered in indigo scales (AC + 5)."},
     {"Indigo scales grow over part of your body.", "Indigo scales spread over more of your body.", "Indigo scales cover you completely."},
     {"Your indigo scales disappear.", "Your indigo scales recede somewhat.", "Your indigo scales recede somewhat."}},
    // 83 MUT_KNOBBLY_RED_SCALES
    {83, 1, 3, false,
     {"You are partially covered in knobbly red scales (AC + 2).", "You are mostly covered in knobbly red scales (AC + 5, Dex -1).", "You are completely covered in knobbly red scales (AC + 7, Dex -2)."},
     {"Knobbly red scales grow over part of your body.", "Knobbly red scales spread over more of your body.", "Knobbly red scales cover you completely."},
     {"Your knobbly red scales disappear.", "Your knobbly red scales recede somewhat.", "Your knobbly red scales recede somewhat."}},
    // 84 MUT_IRIDESCENT_SCALES
    {84, 1, 3, false,
     {"You are partially covered in iridescent scales (AC + 1).", "You are mostly covered in iridescent scales (AC + 2).", "You are completely covered in iridescent scales (AC + 3)."},
     {"Iridescent scales grow over part of your body.", "Iridescent scales spread over more of your body.", "Iridescent scales cover you completely."},
     {"Your iridescent scales disappear.", "Your iridescent scales recede somewhat.", "Your iridescent scales recede somewhat."}},
    // 85 MUT_PATTERNED_SCALES
    {85, 1, 3, false,
     {"You are partially covered in patterned scales (AC + 1).", "You are mostly covered in patterned scales (AC + 2).", "You are completely covered in patterned scales (AC + 3)."},
     {"Patterned scales grow over part of your body.", "Patterned scales spread over more of your body.", "Patterned scales cover you completely."},
     {"Your patterned scales disappear.", "Your patterned scales recede somewhat.", "Your patterned scales recede somewhat."}},
}};
// Walks the table by index and compares each row's own number with its position, so a row can be
// looked up directly with a MUT_ constant and no search. The number 100 is also accepted, because
// the empty rows 66 to 69 carry it in place of their index. The function is constexpr and reads
// only the constexpr mutation_rows, which lets the compiler run it. Only the number field is
// compared: the names in the row comments, the weights, the levels and the texts take no part in
// the result.
constexpr bool rows_numbered() {
    // For example, m = 5 finds number 5 and passes, m = 66 finds 100 and passes as an empty row,
    // and m = 70 finds 70, so numbering picks up again after the gap. If a row were left out at
    // 10, the row numbered 11 would sit at index 10 and the loop would stop there with false. The
    // four empty rows are therefore needed as fillers: without them the red scales row would land
    // at index 66 with number 70 and fail.
    for (int m = 0; m < NUM_MUTATION_TYPES; ++m)
        if (mutation_rows[m].number != m && mutation_rows[m].number != 100)
            return false;
    // Reached only when no row failed, since the first mismatch returns at once. Rows missing from
    // the end are caught as well: std::array fills elements without an initialiser with zeros, so
    // such a row would have number 0, which matches neither its index nor 100.
    return true;
}
// Turns a misnumbered table into a build error, so nothing has to be checked at run time. When a
// mutation is added or moved, its row has to stand at the index it states, and NUM_MUTATION_TYPES
// has to agree with the row count: too many rows do not fit the array, and too few leave zeroed
// rows that fail here. With rows 0 to 85 present, that count is 86.
static_assert(rows_numbered());

}  // namespace

// The table that other code sees, a writable copy of the constant rows above. It is kept apart
// from mutation_rows because one weight depends on the character, and because the untouched
// constant rows give init_mutation_table something to restore from. It starts out equal to those
// rows, so MUT_LARGE_WINGS has weight 0 until init_mutation_table(true) runs. Its index is the
// mutation number, as checked for mutation_rows, though an empty row still holds 100 in its number
// field.
std::array<mutation_def, NUM_MUTATION_TYPES> mutation_defs = mutation_rows;

// Rebuilds mutation_defs from the constant rows and then sets the single weight that depends on
// the argument. The outcome depends on nothing but that argument, not on earlier calls or on what
// the table held before, so it may be called repeatedly: a call with true followed by one with
// false leaves the large wings weight at 0. The array is overwritten in place, so pointers and
// references to its rows stay valid but show the new contents.
void init_mutation_table(bool draconian) {
    // Copies every row, which discards any change made to mutation_defs since the last call. This
    // has to come before the weight is set below, as the copy would otherwise put the large wings
    // weight back to the 0 of its constant row.
    mutation_defs = mutation_rows;
    // The constant row 63 has weight 0, so only the draconian case changes a value here: true
    // gives 1, the same weight as rows such as MUT_HOOVES or MUT_SHARP_TEETH, and false writes the
    // 0 that the copy already brought. The maximum level of 1, the bad flag and the texts of the
    // row stay as they are in mutation_rows. Any further weight that depends on the character
    // belongs after the copy, like this one.
    mutation_defs[MUT_LARGE_WINGS].rarity = draconian ? 1 : 0;
}

// A file-level object whose constructor runs during static initialisation and hands over the reset
// for this table, together with the name of the variable it covers. Being defined after
// mutation_defs in the same file, it is also initialised after it. The lambda captures nothing and
// always passes false, so running it brings back the non-draconian table with large wings at
// weight 0. For a draconian character, init_mutation_table(true) therefore has to be called after
// such a reset, not before it, or the weight of 1 is lost.
static const global_reset_registration reset_mutation_defs_registration(
    100, [] { init_mutation_table(false); }, {"mutation_defs"});
