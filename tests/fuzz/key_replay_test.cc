// Key lists that once showed a fault, replayed from their seeds and starts: each must now play
// through. A fault report's "replay case" line pastes into the table as it is.
#include <gtest/gtest.h>

#include <string>

#include "key_fuzzer.h"

namespace {

struct replay_case {
    unsigned seed;
    const char* keys;
    const char* start = "";  // the start's text; empty for the fixture character
};

// A monster that stood on the player's arrival cell stayed there: at the start of a game, and
// down the first staircase.
constexpr replay_case replay_cases[] = {
    {130, R"()"},
    {58, R"(>)"},
    {116, R"( \{c-end}\{s-down}5\{clear}R\m{41,11,1,0}TY\^S\m{67,3,1,0}>)"},
    // A submerged vapour the player stood on surfaced under the player.
    {24, R"(\{c-home}ee\e>\m{40,12,0,1}V<zj>zhb\^Z\^A'x<>Xlvltjjv\rdfnq\m{72,22,1,0}\m{49,18,1,0}wY7O\{c-right}MLcpyes\r*O\m{20,18,2,0}kiclhj\rr,\m{32,17,0,1}>\{end}\{c-insert}\{c-right}zhb&_Zyes\rP\^A6\{c-up}Rs-\m{73,10,0,1}[\{c-pgdn}6'TbLrg\{c-end}lgu\rHCab\r6\m{72,1,0,1}zlY\{s-up}\m{26,22,1,0} bs\rfn-N\^VXL\^Pa\m{20,5,0,1}zh\m{45,9,0,1}\{s-pgup}\m{65,7,0,1}\^B\{down}wNem!xTk\ryes\rHtvj\r'\m{55,15,2,0}rk!\{c-pgdn}\{s-pgdn}Nbnbfe\rMgNF\^CSY\m{78,3,1,0}M\{home}oEgEiDhn\{end}5pyes\rtnV>\m{40,12,1,0}kfnY\^FfnYl\^XpEn*rfn-zme\{s-home}cTbR c#iwbxb\r NzlZbRiFAPinWfMk*yes\rQ\{c-pgup}vztofxa\ra@n6\{end}*lfn.\m{4,11,2,0}lh\rxu \^OMmlWTyes\r;\{left}\{s-clear}MnYSEoy\m{54,17,1,0}Ep=\^Pqcakawvke\rafni/\m{58,8,0,1}xc(Ztnte5nzn!pnyes\rvhRs1,:YrmuB\^Yyes\r\^S\{s-pgdn}qu\rz\m{34,21,0,1}zhkiRinaebZWkh\^X\^N\^F\m{73,23,0,1}OjeeMql\e\^C{^Fczl*uSb6p\{s-right}]y\m{79,14,0,1}rrlYwo+Y4,tn\{c-down}\{s-up}.O#EqEC\{pgup}Y;h\{c-up}W3=qdbrk2dMkBfn.H\^BM9\{s-up}ZU^\m{42,11,0,1}Zj@AK\{c-pgup}gqfhZWsos\rNMi.op>a/:DcPf\^OR\x22EDi!\m{76,4,2,0}CT=\m{2,6,0,1}\{s-pgup}DbCh:\m{23,22,1,0}Y^\^X\m{76,7,0,1}yes\r>'\^ZfYMk\rqcpoSC03\^F>X\^SfY-kXqj\m{21,10,0,1}\m{46,1,0,1}ee\m{35,7,2,0}\m{70,3,0,1}GPsc'MMrmn\r\{c-insert}M;\m{17,12,0,1}\{pgup},2\eA\{c-left}EltpyS<kt\rWwopDMmnBFadYM'h\^H78.Pla\{end}\m{43,10,0,1}n\^Z\{c-pgdn}m\{home}wg!Twp9\e>V<>s\x22Zav{Ep4yes\rYab\{s-clear}C<arkyo\^Vh>a\rAQV>qdunfd7veeEY;Eo)",
     "race=a class=w weapon=5 book=1 priest=1 dk=3 ck=8 place=Vault:5 xl=24 god=1 piety=63 penance=0:0 form=0 mutations=5 kit=8:any,6:any,3:any,7:any,8:any,6:any,3:any,10:any,1:any,11:16,11:10,13:15,13:1,7:any* spells=154,28"},
};

class key_replay : public testing::TestWithParam<replay_case> {};

TEST_P(key_replay, plays_through_without_a_fault) {
    const fuzz_outcome outcome = replay_fuzz_keys(GetParam().seed, fuzz_start_from_text(GetParam().start),
                                                     keys_from_text(GetParam().keys));
    EXPECT_FALSE(outcome.fault) << fault_report(*outcome.fault);
}

INSTANTIATE_TEST_SUITE_P(cases, key_replay, testing::ValuesIn(replay_cases),
                         [](const testing::TestParamInfo<replay_case>& info) {
                             return "seed_" + std::to_string(info.param.seed);
                         });

}  // namespace
