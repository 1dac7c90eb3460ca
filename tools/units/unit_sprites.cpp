// The class figures as rows of letters: digits 0 (darkest) to 6 are the shades of
// chart palette 0, the letters fixed colours that no palette of the chart holds.
#include "units/unit_sprites.h"

#include <map>

#include "units/unit_chart.h"

namespace {

// Maps each character of the rows to its colour: the letters to fixed colours, the digits 0 to 6
// to the shades of palette 0, and the dot to nothing, since it has no entry. Every sprite function
// below passes this map to pictureFromRows.
const std::map<char, stRgb>& Legend_() {
    // Built by a lambda that runs once, on the first call, so the digits can be added in a loop
    // before the map becomes const; later calls return the same map.
    static const std::map<char, stRgb> sLegend = [] {
        std::map<char, stRgb> s = {
            {'k', sUnitEdge},        {'s', {236, 188, 146}}, {'S', {196, 140, 102}}, {'h', {118, 74, 42}},
            {'H', {76, 48, 30}},     {'w', {242, 246, 250}}, {'l', {206, 214, 226}}, {'m', {150, 160, 178}},
            {'n', {98, 106, 126}},   {'b', {164, 112, 62}},  {'B', {112, 74, 42}},   {'e', {104, 72, 50}},
            {'E', {66, 46, 34}},     {'y', {238, 200, 86}},  {'Y', {178, 134, 48}},  {'c', {176, 118, 70}},
            {'C', {128, 82, 50}},    {'d', {74, 50, 36}},    {'W', {244, 240, 230}}, {'V', {190, 190, 204}},
            {'g', {176, 242, 255}},  {'G', {84, 182, 236}},  {'p', {230, 218, 178}}, {'q', {120, 110, 96}},
            {'Q', {84, 76, 68}},
        };
        // '0' + iShade gives the digit characters in order, and ePalette::Red is palette 0 because
        // it comes first in the enum: iShade 4 maps '4' to {208, 62, 54}, the fifth Red shade.
        for (int iShade = 0; iShade < iChartShades; iShade++)
            s['0' + iShade] = chartShade(ePalette::Red, iShade);
        return s;
    }();
    // Returned by reference to the static, so no call copies the map.
    return sLegend;
}

// Sword raised in one hand, a round-topped shield on the other arm.
stPicture Soldier_() {
    // With iBobRows 19 from unitArt, rows 0 to 18 (helm, face, sword, shield and body) sink in the
    // odd frames, while the legs and boots from row 19 down stay put.
    return pictureFromRows(
        {
            "...................w....",
            "..................wlm...",
            ".......nnnnnn.....wlm...",
            "......nmllllmn....wlm...",
            "......mllwwllm....wlm...",
            ".....nnmmmmmmnn...wlm...",
            ".......ssssss.....wlm...",
            ".......skssks.....wlm...",
            ".......ssssSS.....wlm...",
            "........SSSS....YyyyyY..",
            "yyyyyyy5444333mmmmsSS...",
            "y65543y5444333mm..sSS...",
            "y55433y5444333mm...y....",
            "y54332y54443332mm.......",
            "y44322y54443332mm.......",
            "y43221ykyyyYyyykm.......",
            ".y3221y544433332........",
            "..y21y5444333322........",
            "...yy..544433332........",
            "........nn...nn.........",
            "........nm...nm.........",
            "........nm...nm.........",
            "........nm...nm.........",
            "........eeE..eeE........",
            "........eEE..eEE........",
        },
        Legend_());
}

// A bow held out on one side, a quiver over the other shoulder, a peaked cap.
stPicture Archer_() {
    // iBobRows 19 again cuts at the first leg row, so the bow's lower tip, drawn in rows 19 to 21
    // beside the legs, stays still while the rest of the bow sinks with the body.
    return pictureFromRows(
        {
            "......B...............",
            ".....Bp...............",
            ".....bp.....2333......",
            "....bBp....234443.....",
            "....b.p....3444443W...",
            "....b.p...33444444WW..",
            "...bB.p....hsssssh.W..",
            "...b..p....skssksh.WW.",
            "...b..p....ssssSSh.bb.",
            "...b..p.....SSSS..bb..",
            "..sSs.p..35444433bb...",
            "..sSs3333544e4433b....",
            "...b..p..544e44332....",
            "...b..p..5444e4332....",
            "...b..p..54444e332....",
            "...b..p..5eeeeeee2....",
            "....b.p..544443332....",
            "....b.p..544433332....",
            "....bBp..544432332....",
            ".....bp...qq...qq.....",
            ".....Bp...qQ...qQ.....",
            "......B...qQ...qQ.....",
            "..........qQ...qQ.....",
            ".........eeE..eeE.....",
            ".........eEE..eEE.....",
        },
        Legend_());
}

// A pointed hat and a long robe, a staff with a glowing stone.
stPicture Mage_() {
    // Here iBobRows is 16: the hat, the glowing stone, the upper staff, the face and the hands in
    // rows 0 to 15 sink, while the lower robe, the staff below the hands and the shoes stay.
    return pictureFromRows(
        {
            "...........3...........",
            "..........43...........",
            ".........4432..........",
            ".........44432.........",
            "..gg....444332.........",
            ".gwGg...4444332........",
            ".gGGg..44444332........",
            "..gg..4444443332.......",
            "..bB.yyyyyyyyyyyyy.....",
            "..bB..22222222222......",
            "..bB...sksssks.........",
            "..bB...sssssSS.........",
            "..bB...WWWWWWV.........",
            "..bB..4WWWWWWV3........",
            ".sSs4444WWWWV43333.....",
            ".sSs44444WWV443333.....",
            "..bB.5444y44433333.....",
            "..bB.5444y444333332....",
            "..bB.5444y444333332....",
            "..bB.5444y4443333322...",
            "..bB54444y44433333322..",
            "..bB54444y444333333322.",
            "..bB5444yyy44333333322.",
            "..bB...EE.....EE.......",
        },
        Legend_());
}

// Plate armour and a closed helm with a plume, a tower shield, a sword point down.
stPicture Knight_() {
    // iBobRows 17 splits the figure just below the grip and crossguard in rows 15 and 16: helm,
    // plume, shoulders and the shield's upper rows sink, while the shield's lower rows, the blade,
    // the legs and the feet stay.
    return pictureFromRows(
        {
            ".........45.............",
            "........34554...........",
            ".......344nnnn..........",
            "......3nmllllmn.........",
            "......nmllwlllmn........",
            "......mllllllllm........",
            "......mkkkkkkkkm........",
            "......mllllllllm........",
            "......nmmmlmmmmn........",
            "....nnnmmmmmmmmnnn......",
            "..mlllmn544333nmlllm....",
            "yyyyyyyy544333nmllllm...",
            "y555433y544333nmlllmm...",
            "y544333y544333nmllmmm...",
            "y543332y544333m.nmmn....",
            "y322y33y544333m.sSSs....",
            "y22yyyyyyyyyyy5YyyyyY...",
            ".y322y33y544333.nlmn....",
            ".y322y43y544333.nlmn....",
            ".y321y33ynmlllm.nlmn....",
            ".y321y43ylm.nml.nlmn....",
            ".yy31y3yylm.nml.nlmn....",
            "..yyyyyy.lm.nml.nlmn....",
            ".........lm.nml..lm.....",
            ".........lm.nml..lm.....",
            "........nnmmnnmm.m......",
            ".......nnnn.nnnn........",
        },
        Legend_());
}

// Side on, riding to the left: a lance raised forward, a saddle cloth to the hocks.
stPicture Cavalier_() {
    // Twenty-eight rows, and iBobRows 24 leaves only the four legs in rows 24 to 27 still, so
    // rider, lance and the mount's head and body sink together.
    return pictureFromRows(
        {
            "l...............................",
            ".lm.............................",
            "..mb............................",
            "..44b...........................",
            "..433b......nnnn................",
            "...3..b....nmllmn...............",
            ".......b...mllllm...............",
            "........b..sksssS...............",
            ".........b.ssssSS...............",
            "..........b.SSS.................",
            "....d......b4433333.............",
            "...dcd....sSb433333.............",
            "..dccCd....Sm443333.............",
            ".dcckcCd....m443333.............",
            "dcccccCdd...5443333.............",
            "cccc.cCCdd..yyyyyyy.............",
            "cCc...cCCdd.5443333.............",
            ".dd....ccCdd54433333............",
            ".......cccC5444433333cccC.......",
            ".......cccc5444443333cccCCd.....",
            "......ccccc5444443333ccCCCdd....",
            "......ccccc5444443333cCCCC.dd...",
            "......ccccc5yyyyyyyyyCCCCC..dd..",
            ".......cccc4y4y4y4y4ycCCC....d..",
            ".......cC.cC.......cC.cC........",
            ".......cC.cC.......cC.cC........",
            ".......cC..cC.....cC..cC........",
            ".......dd..dd.....dd..dd........",
        },
        Legend_());
}

// Side on, flying to the left: a winged white horse with its wings raised, a rider with a spear.
stPicture Flier_() {
    // iBobRows 26 equals the row count, so in Pose_ the copy of the lower rows covers nothing and
    // the whole figure sinks a pixel in frames 1 and 3, into the extra row the pose adds.
    return pictureFromRows(
        {
            "........................VW......",
            "......................VWWW......",
            ".....................VWWWV......",
            "...................VWWWWV.......",
            "w.........nnn....VWWWWWV........",
            ".l.......nmllm..VWWWWWV.........",
            "..l......mllll.VWWWWWV..........",
            "...l.....skssSVWWWWWV...........",
            "....l....sssSVWWWWWVV...........",
            ".....l....SSVWWWWWV.............",
            "......l..54VWWWWWV..............",
            "....V..lsS4VWWWWV...............",
            "...VWV..l44VWWWV................",
            "..VWWWV..l43VV..................",
            ".VWWkWWV.54333..................",
            "VWWWWWWVV54333..................",
            "WWWW.WWWV5yyyy..................",
            "WVW...WWWV4443WWWWWWV.....VV....",
            "......WWWW54433WWWWWVVV..VWWV...",
            "......WWWW5yyyy3WWWWVVVVVWWV....",
            "......WWWWW4y4y4WWWWVVVVWWV.....",
            "......WWWWWWWWWWWWWWVVV.VV......",
            ".......WWWWWWWWWWWWVVV..........",
            "........WV.WV....WV.WV..........",
            ".........WV.WV....WV.WV.........",
            "..........dd.dd....dd.dd........",
        },
        Legend_());
}

// Light and hooded, a hand axe ready; no armour but a leather jerkin.
stPicture Scout_() {
    // With iBobRows 16 the hood, axe, jerkin and belt in rows 0 to 15 sink, and the breeches, legs
    // and boots from row 16 down stay.
    return pictureFromRows(
        {
            "...........4..........",
            "..........443.........",
            ".........44433........",
            "........4444333.......",
            "..nn...444444333......",
            ".nmlm..44HHHH433......",
            "nmllm..4HskskH33......",
            ".nnmmb.4HssssH332.....",
            "....bB.44SSSS4332.....",
            "....bB44444443332.....",
            "...sSs44eeeeE33332....",
            "...sSs.4eeeeE33332....",
            "....bB.4eeyeE33332....",
            "....bB.4eeeeE3332.....",
            "....bB..eeeeE3332.....",
            "........YyyyY3322.....",
            "........qqqqQ.322.....",
            "........qq..QQ.2......",
            "........qQ...qQ.......",
            ".......qQ.....qQ......",
            ".......qQ.....qQ......",
            "......eeE....eeE......",
            "......eEE....eEE......",
        },
        Legend_());
}

// A siege crossbow on a wheeled frame, a pennant on its mast, a helmeted crewman behind.
stPicture Ballista_() {
    // unitArt gives this one iBobRows 0: the upper copy in Pose_ then covers no rows, so all four
    // frames show it unmoved, only one row taller.
    return pictureFromRows(
        {
            "........................B.......",
            "........................B4444...",
            "........................B44333..",
            "........................B4333...",
            "........................B33.....",
            "...................nnn..B.......",
            "..................nmllm.B.......",
            "........mm........sksSs.B.......",
            ".......mlm........ssSS..B.......",
            "......mlmp.......54433..B.......",
            ".....mlm..p......54433s.B.......",
            "....mlm....p....sS4433sSB.......",
            "..wlllllllllllmmmmmmmmmmmmnb....",
            ".wllllllbbbbbbbbbbbbbbbbbbbB....",
            "..bBBBBBBBBBBBBBBBBBBBBBBBBB....",
            ".....mlm....p....5443..B..B.....",
            "......mlm..p.....5443..B..B.....",
            ".......mlmp......qqQQ..B..B.....",
            "........mm.......qQ.Q..B..B.....",
            "......bbbbbbbbbbbbbbbbbbbbbbb...",
            ".....BBBBBBBBBBBBBBBBBBBBBBBBB..",
            "....BnnnB..........BnnnB........",
            "...BnbbbnB........BnbbbnB.......",
            "...BnbBbnB........BnbBbnB.......",
            "...BnbbbnB........BnbbbnB.......",
            "....BnnnB..........BnnnB........",
        },
        Legend_());
}

}  // namespace

// Builds a new vector and redraws every picture on each call; make_units walks it in this order
// and saves each entry as tName plus ".png". Every iBobRows here lies between 0 and its picture's
// height, the two ends being the ballista and the flier.
std::vector<stUnitArt> unitArt() {
    return {
        {"soldier", Soldier_(), 19},  {"archer", Archer_(), 19}, {"mage", Mage_(), 16},
        {"knight", Knight_(), 17},    {"cavalier", Cavalier_(), 24}, {"flier", Flier_(), 26},
        {"scout", Scout_(), 16},      {"ballista", Ballista_(), 0},
    };
}
