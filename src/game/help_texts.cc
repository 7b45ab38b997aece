/*
 * Holds the wording of the help screens as tagged strings, with no logic beyond joining pieces.
 * Most of the texts are plain literals that need no set-up at run time; command_list_blocks is
 * built from std::string objects at start-up, so start-up code in another source file must not
 * count on it being filled. item_types_head goes into both block 6 and the tutorial's item list,
 * so one edit changes two screens. In the markup a less-than sign to be shown is written twice,
 * while a greater-than sign stands alone. The keys named here are text only: changing one does not
 * change what the key does.
 */
#include "game/help_texts.h"

// Each line is written out with its own line feed, so trailing blanks stay visible.

namespace {

// The item list opens the same way in the command list and in the tutorial's help.
constexpr const char* item_types_head =
    "<h>Item types (and common commands)\n"
    "<cyan>)</cyan> : hand weapons (<w>w</w>ield)\n"
    "<brown>(</brown> : missiles (<w>t</w>hrow or <w>f</w>ire)\n"
    "<cyan>[</cyan> : armour (<w>W</w>ear and <w>T</w>ake off)\n"
    "<brown>%</brown> : food and corpses (<w>e</w>at and <w>D</w>issect)\n"
    "<w>?</w> : scrolls (<w>r</w>ead)\n"
    "<magenta>!</magenta> : potions (<w>q</w>uaff)\n"
    "<blue>=</blue> : rings (<w>P</w>ut on and <w>R</w>emove)\n"
    "<red>\"</red> : amulets (<w>P</w>ut on and <w>R</w>emove)\n";

}  // namespace

// Takes 12 lines, against 22 in manual_contents_text beside it. The ':' entry is answered by
// help_menu_key_filter, while '?' is the key carried by the first line of the command list. The
// extern declarations in the header give this and the other const objects external linkage;
// without that include they would be private to this source file and other files could not link to
// them.
const char* const help_menu_text =
    "<h>Dungeon Quarn Help\n"
    "\n"
    "Press one of the following keys to\n"
    "obtain more information on a certain\n"
    "aspect of Dungeon Quarn.\n"
    "<w>?</w>: List of keys\n"
    "<w>^</w>: Quickstart Guide\n"
    "<w>:</w>: Browse character notes\n"
    "<w>~</w>: Macros help\n"
    "<w>!</w>: Options help\n"
    "<w>%</w>: Table of aptitudes\n"
    "<w>Home</w>: This screen\n";

// The taller half of the first page: a heading, a blank line and 20 keys make 22 lines. That page
// has to be one screen exactly, so an added entry calls for a look at the room left. Nothing
// derives this list from the manual, so when a section there is added, moved or renamed, the
// matching entry must be changed here by hand.
const char* const manual_contents_text =
    "<h>Manual Contents\n"
    "\n"
    "<w>*</w>       Table of contents\n"
    "<w>A</w>.      Overview\n"
    "<w>B</w>.      Starting Screen\n"
    "<w>C</w>.      Abilities and Stats\n"
    "<w>D</w>.      Dungeon Exploration\n"
    "<w>E</w>.      Experience and Skills\n"
    "<w>F</w>.      Monsters\n"
    "<w>G</w>.      Items\n"
    "<w>H</w>.      Spellcasting\n"
    "<w>I</w>.      Targeting\n"
    "<w>J</w>.      Religion\n"
    "<w>K</w>.      Mutations\n"
    "<w>L</w>.      Licence, Contact, History\n"
    "<w>M</w>.      Keymaps, Macros, Options\n"
    "<w>N</w>.      Philosophy\n"
    "<w>1</w>.      List of Species\n"
    "<w>2</w>.      List of Classes\n"
    "<w>3</w>.      List of Skills\n"
    "<w>4</w>.      Keys and Commands\n"
    "<w>5</w>.      List of Enchantments\n";

// Position decides the column, so reordering blocks moves text across the screen. A comma ends
// each block: leave one out between two plain literal blocks and they merge, yet the array still
// compiles, with an empty fifteenth string. A sixteenth block does not compile. Tags left out, the
// widest lines have 40 characters; "the numpad (try Numlock both off and on)" uses all 40. Lines
// holding one blank are filler that belongs to the block's height. Block 15 has no heading because
// it carries on the stash topic of block 7 from the other column.
const std::array<std::string, 15> command_list_blocks = {
    // 1
    "<h>Movement:\n"
    "To move in a direction or to attack, use\n"
    "the numpad (try Numlock both off and on)\n"
    "or vi keys:\n"
    "              <w>1 2 3      y k u\n"
    "               \\|/        \\|/\n"
    "              <w>4</w>-5-<w>6</w>      <w>h</w>-.-<w>l</w>\n"
    "               /|\\        /|\\\n"
    "              <w>7 8 9      b j n\n",
    // 2
    "<h>Rest/Search:\n"
    "<w>s</w> : rest one turn and search adjacent\n"
    "    squares (also <w>numpad-5</w>, <w>.</w>, <w>Del</w>)\n"
    "<w>5</w> : fully rest HP/MP and long search\n"
    "    (max 100 turns, also <w>Shift-numpad-5</w>)\n",
    // 3
    "<h>Extended Movement:\n"
    "<w>/ Dir.</w>, <w>Shift-Dir.</w>: long walk\n"
    "<w>* Dir.</w>, <w>Ctrl-Dir.</w> : untrap, open door,\n"
    "         attack without move\n"
    "<w>Ctrl-G</w> : interlevel travel\n"
    "<w>Ctrl-O</w> : auto-explore\n"
    "<w>Ctrl-W</w> : set Waypoint\n"
    "<w>Ctrl-F</w> : Find items\n"
    " \n",
    // 4
    "<h>Item Interaction (inventory):\n"
    "<w>i</w> : show Inventory list\n"
    "<w>]</w> : show inventory of equipped items\n"
    "<w>v</w> : View item description\n"
    "<w>{</w> : inscribe item\n"
    "<w>t</w> : Throw/shoot an item\n"
    "<w>f</w> : Fire first available missile\n"
    "<w>e</w> : Eat food (but tries floor first)\n"
    "<w>q</w> : Quaff a potion\n"
    "<w>z</w> : Zap a wand\n"
    "<w>r</w> : Read a scroll or book\n"
    "<w>M</w> : Memorise a spell from a book\n"
    "<w>w</w> : Wield an item ( <w>-</w> for none)\n"
    "<w>'</w> : wield item a, or switch to b\n"
    "<w>E</w> : Evoke power of wielded item\n"
    "<w>W</w> : Wear armour\n"
    "<w>T</w> : Take off armour\n"
    "<w>P</w> : Put on jewellery\n"
    "<w>R</w> : Remove jewellery\n"
    " ",
    // 5
    "<h>In-game Toggles:\n"
    "<w>Ctrl-A</w> : toggle Autopickup\n"
    "<w>Ctrl-V</w> : toggle auto-prayer\n"
    "\n"
    " ",
    // 6
    std::string(item_types_head) +
    "<lightgrey>/</lightgrey> : wands (<w>z</w>ap)\n"
    "<lightcyan>+</lightcyan> : books (<w>r</w>ead, <w>M</w>emorise and <w>Z</w>ap)\n"
    "<brown>\\</brown> : staves and rods (<w>w</w>ield and <w>E</w>voke)\n"
    "<lightgreen>}</lightgreen> : miscellaneous items (<w>E</w>voke)\n"
    "<lightmagenta>0</lightmagenta> : the Orb of Vav (Carry the Orb \n"
    "    to the surface and win!)\n"
    "<yellow>$</yellow> : gold\n",
    // 7
    "<h>Stash Management Commands:\n"
    "<w>Ctrl-F</w> : Find (in stashes and shops)\n"
    "\n"
    "Searching in stashes allows regular\n"
    "expressions, and terms like 'altar'\n"
    "or 'artefact' or 'long blades'.\n",
    // 8
    "<h>Game Saving and Quitting:\n"
    "<w>S</w> : Save game and exit \n"
    "<w>Q</w> : Quit without saving\n"
    "<w>Ctrl-X</w> : save game without query\n",
    // 9
    "<h>Player Character Information:\n"
    "<w>@</w> : display character status\n"
    "<w>[</w> : display worn armour\n"
    "<w>(</w> : display current weapons (also <w>)</w>)\n"
    "<w>\"</w> : display worn jewellery\n"
    "<w>C</w> : display experience info\n"
    "<w>^</w> : show religion screen\n"
    "<w>A</w> : show Abilities/mutations\n"
    "<w>\\</w> : show item knowledge\n"
    "<w>m</w> : show skill screen\n"
    "<w>%</w> : show resistances\n",
    // 10
    "<h>Dungeon Interaction and Information:\n"
    "<w>o</w>/<w>c</w> : Open/Close door\n"
    "<w><<</w>/<w>></w> : use staircase (<w><<</w> enter shop)\n"
    "<w>;</w>   : examine occupied tile\n"
    "<w>x</w>   : eXamine surroundings/targets\n"
    "<w>X</w>   : eXamine level map\n"
    "<w>O</w>   : show dungeon Overview\n"
    " \n",
    // 11
    "<h>Item Interaction (floor):\n"
    "<w>,</w> : pick up items (also <w>g</w>) \n"
    "    (press twice for pick up menu) \n"
    "<w>d</w> : Drop an item\n"
    "<w>d#</w>: Drop exact number of items \n"
    "<w>D</w> : Dissect a corpse \n"
    "<w>e</w> : Eat food from floor \n",
    // 12
    "<h>Other Gameplay Actions:\n"
    "<w>a</w> : use special Ability\n"
    "<w>p</w> : Pray\n"
    "<w>Z</w> : cast a spell\n"
    "<w>!</w> : shout or command allies\n"
    " \n",
    // 13
    "<h>Non-Gameplay Commands / Info\n"
    "<w>V</w> : display Version information\n"
    "<w>Ctrl-P</w> : show Previous messages\n"
    "<w>Ctrl-R</w> : Redraw screen\n"
    "<w>Ctrl-C</w> : Clear main and level maps\n"
    "<w>#</w> : dump character to file\n"
    "<w>:</w> : add note (use <w>?:</w> to read notes)\n"
    "<w>~</w> : add macro\n"
    "<w>=</w> : reassign inventory/spell letters \n",
    // 14
    "<h>Shortcuts in Lists (like multidrop):\n"
    "<w>)</w> : selects hand weapons\n"
    "<w>(</w> : selects missiles\n"
    "<w>[</w> : selects armour\n"
    "<w>%</w> : selects food, <w>&</w> : selects carrion\n"
    "<w>?</w> : selects scrolls\n"
    "<w>!</w> : selects potions\n"
    "<w>=</w> : selects rings\n"
    "<w>\"</w> : selects amulets\n"
    "<w>/</w> : selects wands\n"
    "<w>+</w> : selects books\n"
    "<w>\\</w> : selects staves\n"
    "<w>}</w> : selects miscellaneous items\n"
    "<w>.</w> : selects next item\n"
    "<w>,</w> : global selection\n"
    "<w>-</w> : global deselection\n"
    "<w>*</w> : invert selection\n",
    // 15
    " \n"
    " \n"
    "Quarn usually considers every item it\n"
    "sees as a stash. When using a value\n"
    "different from <green>stash_tracking = all</green>, you\n"
    "can use <w>Ctrl-S</w> to manually declare\n"
    "stashes, and <w>Ctrl-E</w> to erase them.\n",
};

// The heading opens its colour again after the white key, so that the rest of the line is marked
// as heading too. Count visible characters when lining up colons: '^' plus three blanks takes four
// columns, and so does the up/down stairs entry, whose three characters '<', '/' and '>' are
// followed by one blank. Some lines are much wider than the 40 characters of the command list, so
// this text does not fit a column of that width.
const char* const targeting_help_text =
    "<h>Examine surroundings ('<w>x</w><h>' in main):\n"
    "<w>Esc</w> : cancel (also <w>Space</w>)\n"
    "<w>Dir.</w>: move cursor in that direction\n"
    "<w>.</w> : move to cursor (also <w>Enter</w>, <w>Del</w>)\n"
    "<w>v</w> : describe monster under cursor\n"
    "<w>+</w> : cycle monsters forward (also <w>=</w>)\n"
    "<w>-</w> : cycle monsters backward\n"
    "<w>*</w> : cycle objects forward\n"
    "<w>/</w> : cycle objects backward (also <w>;</w>)\n"
    "<w>^</w>   : cycle through traps\n"
    "<w>_</w>   : cycle through altars\n"
    "<w><<</w>/<w>></w> : cycle through up/down stairs\n"
    "<w>Tab</w> : cycle through shops and portals\n"
    "<w>Ctrl-F</w> : change monster targeting mode\n"
    " \n"
    "<h>Targeting (zapping wands, casting spells, etc.):\n"
    "The keys from examine surroundings also work here.\n"
    "In addition, you can use:\n"
    "<w>.</w> : fire at target (<w>Enter</w>, <w>Del</w>, <w>Space</w>)\n"
    "<w>!</w> : fire at target and stop there (may hit submerged creatures)\n"
    "<w>p</w> : fire at Previous target (also <w>t</w>, <w>f</w>)\n"
    "<w>:</w> : show/hide beam path\n"
    "<w>Shift-Dir</w> : shoot straight-line beam\n";

// Ctrl-P depends on the context: here it steps back through missiles, in block 13 of the command
// list it shows previous messages, and in the branch prompt it goes to the branch above.
const char* const missile_help_text =
    "<h>Firing or throwing a missile:\n"
    "<w>Ctrl-P</w> : cycle to previous missile.\n"
    "<w>Ctrl-N</w> : cycle to next missile.\n";

// Most keys here only change the default level, and Enter then goes there. In
// interlevel_travel_branch_help_text the same '<' and '>' travel at once by the nearest stairs, so
// the two entries must not be copied across. The colons stand in column 9: one blank, "Enter" and
// two blanks make eight characters before it.
const char* const interlevel_travel_depth_help_text =
    "<h>Interlevel Travel (go to a specific level in the selected branch)\n"
    " Type in the level number you want to go to and hit Enter, or use:\n"
    " <w>Enter</w>  : Go to the default level.\n"
    " <w><<</w>      : Change the default to one level above the current.\n"
    " <w>></w>      : Change default to one level below the current.\n"
    " <w>-</w>/<w>p</w>    : Change default to the branch above this one.\n"
    " <w>$</w>      : Change default to deepest visited level in this branch.\n"
    " <w>^</w>      : Change default to the entrance to the current level.\n"
    "\n";

// Covers the step before interlevel_travel_depth_help_text: a branch is picked first, then a depth
// in it. The colons share that text's column 9, which leaves room for "Ctrl-P" with one blank on
// each side; a longer key name would push its colon out of line.
const char* const interlevel_travel_branch_help_text =
    "<h>Interlevel Travel (choose a branch):\n"
    " Use the shortcut letter for a branch to select the branch for travel.\n"
    "\n"
    " Once you select a branch, you will be prompted for a depth in that\n"
    " branch (more help is available there).\n"
    "\n"
    " <w>Enter</w>  : Repeat last interlevel travel.\n"
    " <w>.</w>      : Travel to a level in the current branch.\n"
    " <w><<</w>      : Go up the nearest stairs.\n"
    " <w>></w>      : Go down the nearest stairs.\n"
    " <w>Ctrl-P</w> : Travel to a level in the branch above this one.\n"
    " <w>*</w>      : Show available waypoints (if any are set).\n"
    " <w>0</w>-<w>9</w>    : Go to the numbered waypoint.\n";

// Case matters in these entries: 'X' cycles through exclusions, 'x' changes the radius of one, and
// Ctrl-X sets one. The entries for stairs, traps, altars and shops repeat those of
// targeting_help_text by hand, so a change to such a key has to be made in both. '*' and '/'
// differ: they step through stashes here and through objects there.
const char* const level_map_help_text =
    "<h>Level Map ('<w>X</w><h>' in main screen):\n"
    "<w>Esc</w> : leave level map (also Space)\n"
    "<w>Dir.</w>: move cursor\n"
    "<w>/ Dir.</w>, <w>Shift-Dir.</w>: move cursor far\n"
    "<w>-</w>/<w>+</w> : scroll level map up/down\n"
    "<w>.</w>   : travel (also <w>Enter</w> and <w>,</w> and <w>;</w>)\n"
    "       (moves cursor to last travel\n"
    "       destination if still on @)\n"
    "<w><<</w>/<w>></w> : cycle through up/down stairs\n"
    "<w>^</w>   : cycle through traps\n"
    "<w>Tab</w> : cycle through shops and portals\n"
    "<w>X</w>   : cycle through travel eXclusions\n"
    "<w>x</w>   : change the radius of a travel exclusion\n"
    "<w>W</w>   : cycle through waypoints\n"
    "<w>*</w>   : cycle forward through stashes\n"
    "<w>/</w>   : cycle backward through stashes\n"
    "<w>_</w>   : cycle through altars\n"
    "<w>Ctrl-X</w> : set travel eXclusion\n"
    "<w>Ctrl-E</w> : Erase all travel exclusions\n"
    "<w>Ctrl-W</w> : set Waypoint\n"
    "<w>Ctrl-C</w> : Clear level and main maps\n";

// The glyphs go into the markup unchanged, so the caller must pass text that is valid markup; a
// glyph of '<' has to arrive already doubled. With "+" for books the line starts just as in block
// 6 of the command list. The result has 24 lines, nine of them from item_types_head.
std::string tutorial_items_help_text(const std::string& book_glyph, const std::string& staff_glyph) {
    // The leading std::string makes each + that follows a string join; two char pointers cannot be
    // added. Neighbouring literals with no + between them are merged by the compiler first, so a +
    // is needed only around the two glyphs and after the shared head.
    return std::string(item_types_head) +
           "<darkgrey>/</darkgrey> : wands (<w>z</w>ap)\n"
           "<lightcyan>" +
           book_glyph +
           "</lightcyan> : books (<w>r</w>ead, <w>M</w>emorise and <w>Z</w>ap)\n"
           "<brown>" +
           staff_glyph +
           "</brown> : staves, rods (<w>w</w>ield and <w>E</w>voke)\n"
           "\n"
           "<h>Movement and attacking\n"
           "Use the <w>numpad</w> for movement (try both\n"
           "Numlock on and off). You can also use\n"
           "     <w>hjkl</w> : left, down, up, right and\n"
           "     <w>yubn</w> : diagonal movement.\n"
           "Walking into a monster will attack it\n"
           "with the wielded weapon or barehanded.\n"
           "For ranged attacks use either\n"
           "<w>f</w> to launch missiles (like arrows)\n"
           "<w>t</w> to throw items by hand (like darts)\n"
           "<w>Z</w> to cast spells (<w>Z?</w> lists spells).\n";
}

// Twenty lines, four fewer than the tutorial's item list. The keys repeat by hand a selection from
// command_list_blocks and targeting_help_text, so a key changed there needs the same edit here.
const char* const tutorial_commands_help_text =
    "<h>Additional important commands\n"
    "<w>S</w> : Save the game and exit\n"
    "<w>s</w> : search for one turn (also <w>.</w> and <w>Del</w>)\n"
    "<w>5</w> : rest full/search longer (<w>Shift-Num 5</w>)\n"
    "<w>x</w> : examine surroundings\n"
    "<w>v</w> : examine object in inventory\n"
    "<w>i</w> : list inventory\n"
    "<w>g</w> : pick up item from ground (also <w>,</w>)\n"
    "<w>d</w> : drop item\n"
    "<w>X</w> : show map of the whole level\n"
    "<w><<</w> or <w>></w> : ascend/descend the stairs\n"
    "<w>Ctrl-P</w> : show previous messages\n"
    "\n"
    "<h>Targeting (for spells and missiles)\n"
    "Use <w>+</w> (or <w>=</w>) and <w>-</w> to cycle between\n"
    "hostile monsters. <w>Enter</w> or <w>.</w> or <w>Del</w>\n"
    "all fire at the selected target.\n"
    "If the previous target is still alive\n"
    "and in sight, one of <w>f</w>, <w>p</w>, <w>t</w> fires\n"
    "at it again (without selecting anything).\n";
