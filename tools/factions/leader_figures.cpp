// Each leader is laid from the back to the front: cloak, legs, body, arms, weapon,
// head. Coordinates are pixels of a 256 by 400 figure centred on x 128 with its
// feet near the bottom; the portrait puts it 64 pixels down a 256 by 464 picture,
// so that the face shows in the status window's portrait window (y 90 to 288).
#include "factions/leader_figures.h"

#include <allegro.h>

#include "factions/leader_paint.h"

namespace {

constexpr int iWidth = 256;
constexpr int iHeight = 400;
constexpr int iDrop = 64;  // the figure's place in the portrait

constexpr stRgb sSteel{176, 184, 198};
constexpr stRgb sGold{226, 180, 64};
constexpr stRgb sLeather{110, 74, 46};
constexpr stRgb sEyeWhite{238, 236, 228};
constexpr stRgb sIris{44, 34, 30};
constexpr stRgb sLips{168, 82, 72};

struct stLook {
    stRgb sSkin;
    stRgb sHair;
    bool bBeard;
};

// Ears, face, eyes, brows, nose and mouth of a head centred on c; the hair or the
// headgear goes over it afterwards.
void Face_(cPainting& p, stPoint c, const stLook& l) {
    constexpr int iFace = 10;  // face, eyes and beard join without contours
    for (double fSide : {-1.0, 1.0}) p.Ellipse({c.x + fSide * 20, c.y + 4}, 5, 8, l.sSkin, eFinish::Matte);
    p.Ellipse(c, 20, 25, l.sSkin, eFinish::Matte, iFace);
    for (double fSide : {-1.0, 1.0}) {
        p.Ellipse({c.x + fSide * 9, c.y}, 4.5, 2.6, sEyeWhite, eFinish::Matte, iFace);
        p.Ellipse({c.x + fSide * 9 - 0.5, c.y + 0.3}, 2.2, 2.3, sIris, eFinish::Matte, iFace);
        p.Limb({c.x + fSide * 5, c.y - 2.5}, 0.8, {c.x + fSide * 13.5, c.y - 2}, 0.8, sIris, eFinish::Matte, iFace);
        p.Limb({c.x + fSide * 4, c.y - 7}, 1.6, {c.x + fSide * 14, c.y - 8}, 1.4, l.sHair, eFinish::Matte);
    }
    if (l.bBeard) {
        p.Polygon({{c.x - 20, c.y + 4}, {c.x - 13, c.y + 13}, {c.x + 13, c.y + 13}, {c.x + 20, c.y + 4},
                   {c.x + 16, c.y + 24}, {c.x, c.y + 34}, {c.x - 16, c.y + 24}},
                  l.sHair, eFinish::Matte, iFace);
        p.Limb({c.x - 9, c.y + 15}, 2.4, {c.x + 9, c.y + 15}, 2.4, l.sHair, eFinish::Matte, iFace);
    }
    p.Limb({c.x, c.y + 3}, 1.2, {c.x + 1, c.y + 10}, 2.2, l.sSkin, eFinish::Matte);
    p.Limb({c.x - 5, c.y + 18}, 1.4, {c.x + 5, c.y + 18}, 1.4, sLips, eFinish::Matte);
}

// A gloved or bare hand as a rounded fist.
void Hand_(cPainting& p, stPoint c, stRgb sColor, eFinish eHow) { p.Ellipse(c, 10, 9, sColor, eHow); }

// A standing leg from the hip down to the ankle, its lower part in the boot or
// greave colour, and the foot.
void Leg_(cPainting& p, double fSide, stRgb sThigh, stRgb sBoot, eFinish eBoot) {
    p.Limb({128 + fSide * 18, 236}, 16, {128 + fSide * 22, 312}, 12, sThigh, eFinish::Matte, 2);
    p.Limb({128 + fSide * 22, 306}, 12.5, {128 + fSide * 26, 372}, 9.5, sBoot, eBoot, 2);
    p.Ellipse({128 + fSide * 30, 382}, 18, 9, sBoot, eBoot, 2);
}

// The commander of the Crimson Order: plate armour under a red tabard with the
// tower, a red cloak, both hands on a sword planted point down.
BITMAP* Crimson_(const stFaction& f) {
    cPainting p(iWidth, iHeight);
    const stRgb sRed = factionShade(f, 3);
    const stLook sLook{{230, 182, 146}, {84, 54, 40}, true};

    p.Polygon({{88, 110}, {168, 110}, {204, 300}, {222, 392}, {34, 392}, {52, 300}}, factionShade(f, 2), eFinish::Drape);
    for (double fSide : {-1.0, 1.0}) {
        Leg_(p, fSide, sSteel, sSteel, eFinish::Metal);
        p.Ellipse({128 + fSide * 22, 312}, 13, 11, sSteel, eFinish::Metal);
    }
    p.Polygon({{94, 116}, {162, 116}, {158, 206}, {98, 206}}, sSteel, eFinish::Metal);
    p.Polygon({{101, 138}, {155, 138}, {161, 294}, {95, 294}}, sGold, eFinish::Matte);
    p.Polygon({{104, 140}, {152, 140}, {157, 290}, {99, 290}}, sRed, eFinish::Drape);
    p.Figure(emblemShape(f.eSign), {112, 150}, 32, 34, sGold);
    p.Polygon({{98, 200}, {158, 200}, {159, 212}, {97, 212}}, sLeather, eFinish::Matte);
    p.Ellipse({128, 206}, 7, 6, sGold, eFinish::Metal);
    for (double fSide : {-1.0, 1.0}) {
        p.Limb({128 + fSide * 40, 134}, 12, {128 + fSide * 32, 190}, 10, sSteel, eFinish::Metal, 3 + (fSide > 0));
        p.Limb({128 + fSide * 32, 190}, 10, {128 + fSide * 10, 224}, 9, sSteel, eFinish::Metal, 3 + (fSide > 0));
        p.Ellipse({128 + fSide * 38, 124}, 24, 18, sSteel, eFinish::Metal);
    }
    p.Limb({128, 236}, 5, {128, 372}, 2, {214, 220, 232}, eFinish::Metal);
    p.Limb({104, 232}, 4, {152, 232}, 4, sGold, eFinish::Metal);
    p.Limb({128, 212}, 4, {128, 230}, 4, sLeather, eFinish::Matte);
    p.Ellipse({128, 208}, 6, 6, sGold, eFinish::Metal);
    for (double fSide : {-1.0, 1.0}) Hand_(p, {128 + fSide * 8, 222}, sSteel, eFinish::Metal);
    p.Ellipse({128, 108}, 22, 10, sSteel, eFinish::Metal);
    Face_(p, {128, 72}, sLook);
    p.Polygon({{106, 66}, {108, 50}, {118, 44}, {138, 44}, {148, 50}, {150, 66}, {142, 56}, {114, 56}}, sLook.sHair,
              eFinish::Matte);
    p.Limb({108, 58}, 3, {148, 58}, 3, sGold, eFinish::Metal);
    return p.Render();
}

// The captain of the Azure League: a long blue coat with gold buttons, a tricorn,
// a cutlass held low.
BITMAP* Azure_(const stFaction& f) {
    cPainting p(iWidth, iHeight);
    const stLook sLook{{222, 170, 132}, {52, 36, 34}, false};
    const stRgb sCoat = factionShade(f, 3);
    const stRgb sCoatDark = factionShade(f, 1);
    const stRgb sShirt{236, 232, 220};

    p.Ellipse({128, 96}, 27, 44, sLook.sHair, eFinish::Matte);  // hair down to the shoulders
    for (double fSide : {-1.0, 1.0}) Leg_(p, fSide, {58, 56, 74}, {96, 62, 40}, eFinish::Matte);
    p.Polygon({{92, 112}, {164, 112}, {190, 312}, {66, 312}}, sCoat, eFinish::Drape);
    p.Polygon({{112, 114}, {144, 114}, {140, 226}, {116, 226}}, sShirt, eFinish::Drape);
    p.Polygon({{116, 150}, {140, 150}, {142, 220}, {128, 232}, {114, 220}}, sCoatDark, eFinish::Matte);  // waistcoat
    for (int i = 0; i < 4; i++) p.Ellipse({128, 162.0 + 17 * i}, 3.5, 3.5, sGold, eFinish::Metal);
    p.Polygon({{96, 212}, {160, 212}, {162, 226}, {94, 226}}, sGold, eFinish::Matte);
    for (double fSide : {-1.0, 1.0}) {
        for (int i = 0; i < 4; i++) p.Ellipse({128 + fSide * 17, 126.0 + 20 * i}, 3, 3, sGold, eFinish::Metal);
        p.Polygon({{128 + fSide * 12, 116}, {128 + fSide * 34, 116}, {128 + fSide * 20, 170}}, sCoatDark,
                  eFinish::Matte);  // lapels
    }
    // Left hand on the hip, right hand with the cutlass.
    p.Limb({90, 130}, 13, {80, 184}, 11, sCoat, eFinish::Drape, 3);
    p.Limb({80, 184}, 11, {104, 214}, 10, sCoat, eFinish::Drape, 3);
    p.Ellipse({98, 208}, 11, 9, sGold, eFinish::Matte);
    Hand_(p, {108, 216}, sLook.sSkin, eFinish::Matte);
    p.Limb({166, 130}, 13, {178, 186}, 11, sCoat, eFinish::Drape, 4);
    p.Limb({178, 186}, 11, {182, 236}, 10, sCoat, eFinish::Drape, 4);
    p.Ellipse({182, 232}, 11, 9, sGold, eFinish::Matte);
    p.Polygon({{184, 246}, {192, 244}, {226, 330}, {228, 352}, {214, 334}}, {214, 220, 232}, eFinish::Metal);
    p.Ellipse({184, 246}, 10, 6, sGold, eFinish::Metal);
    Hand_(p, {182, 244}, sLook.sSkin, eFinish::Matte);
    for (double fSide : {-1.0, 1.0}) {
        p.Ellipse({128 + fSide * 36, 118}, 18, 9, sGold, eFinish::Metal);  // epaulettes
        for (int i = -2; i <= 2; i++)
            p.Limb({128 + fSide * 36 + i * 6, 124}, 2, {128 + fSide * 36 + i * 6, 134}, 1.5, sGold, eFinish::Metal, 5);
    }
    p.Ellipse({128, 106}, 16, 10, sShirt, eFinish::Drape);  // cravat
    Face_(p, {128, 72}, sLook);
    p.Polygon({{108, 60}, {112, 48}, {144, 48}, {148, 60}, {128, 54}}, sLook.sHair, eFinish::Matte);
    p.Polygon({{84, 54}, {128, 24}, {172, 54}, {150, 62}, {128, 54}, {106, 62}}, sCoatDark, eFinish::Matte);
    p.Limb({86, 54}, 2.5, {106, 61}, 2.5, sGold, eFinish::Metal, 6);
    p.Limb({106, 61}, 2.5, {128, 54}, 2.5, sGold, eFinish::Metal, 6);
    p.Limb({128, 54}, 2.5, {150, 61}, 2.5, sGold, eFinish::Metal, 6);
    p.Limb({150, 61}, 2.5, {170, 54}, 2.5, sGold, eFinish::Metal, 6);
    p.Figure(emblemShape(f.eSign), {118, 32}, 20, 20, sGold);
    return p.Render();
}

// The warden of the Verdant Wardens: hooded green cloak, leather jerkin, a longbow
// as tall as she is, a quiver over the shoulder.
BITMAP* Verdant_(const stFaction& f) {
    cPainting p(iWidth, iHeight);
    const stLook sLook{{236, 190, 156}, {150, 72, 38}, false};
    const stRgb sCloak = factionShade(f, 2);
    const stRgb sTunic = factionShade(f, 4);
    const stRgb sWood{150, 100, 56};

    p.Polygon({{86, 96}, {170, 96}, {196, 250}, {200, 366}, {56, 366}, {60, 250}}, sCloak, eFinish::Drape);
    p.Limb({150, 84}, 8, {182, 200}, 9, sLeather, eFinish::Matte);  // quiver
    for (int i = 0; i < 3; i++)
        p.Polygon({{146.0 + 8 * i, 58}, {152.0 + 8 * i, 70}, {150.0 + 8 * i, 86}, {143.0 + 8 * i, 74}},
                  {236, 232, 220}, eFinish::Matte);
    for (double fSide : {-1.0, 1.0}) Leg_(p, fSide, {104, 92, 70}, sLeather, eFinish::Matte);
    p.Polygon({{94, 112}, {162, 112}, {166, 250}, {90, 250}}, sTunic, eFinish::Drape);
    p.Polygon({{100, 120}, {156, 120}, {154, 236}, {102, 236}}, sLeather, eFinish::Matte);  // jerkin
    p.Polygon({{96, 204}, {160, 204}, {161, 216}, {95, 216}}, {70, 48, 32}, eFinish::Matte);
    p.Ellipse({150, 226}, 9, 11, {70, 48, 32}, eFinish::Matte);  // pouch
    p.Figure(emblemShape(f.eSign), {114, 140}, 28, 34, factionShade(f, 5));
    // The bow, held out in the left hand, and its string.
    const stPoint sBow[] = {{76, 46}, {60, 110}, {52, 180}, {52, 250}, {60, 320}, {76, 384}};
    for (int i = 0; i + 1 < 6; i++)
        p.Limb(sBow[i], i == 0 ? 2.5 : 4.5, sBow[i + 1], i == 4 ? 2.5 : 4.5, sWood, eFinish::Matte, 7);
    p.Limb({76, 48}, 0.9, {76, 382}, 0.9, {230, 222, 196}, eFinish::Matte);
    p.Limb({92, 128}, 12, {70, 178}, 10, sTunic, eFinish::Drape, 3);
    p.Limb({70, 178}, 10, {56, 214}, 9, sTunic, eFinish::Drape, 3);
    Hand_(p, {54, 218}, sLook.sSkin, eFinish::Matte);
    p.Limb({164, 128}, 12, {172, 184}, 10, sTunic, eFinish::Drape, 4);
    p.Limb({172, 184}, 10, {170, 234}, 9, sTunic, eFinish::Drape, 4);
    Hand_(p, {170, 240}, sLook.sSkin, eFinish::Matte);
    // The hood frames the face: its dark inside first, then the face, then the rim.
    p.Ellipse({128, 74}, 32, 38, sCloak, eFinish::Matte, 8);
    p.Polygon({{100, 60}, {128, 22}, {156, 60}}, sCloak, eFinish::Matte, 8);
    p.Ellipse({128, 80}, 25, 30, factionShade(f, 0), eFinish::Matte);
    for (double fSide : {-1.0, 1.0})
        p.Limb({128 + fSide * 20, 78}, 7, {128 + fSide * 25, 126}, 5, sLook.sHair, eFinish::Drape, 11);
    Face_(p, {128, 80}, sLook);
    p.Polygon({{108, 70}, {112, 58}, {128, 54}, {144, 58}, {148, 70}, {138, 62}, {118, 62}}, sLook.sHair,
              eFinish::Matte);
    p.Polygon({{90, 112}, {128, 128}, {166, 112}, {160, 102}, {128, 116}, {96, 102}}, sCloak, eFinish::Drape);
    p.Ellipse({128, 120}, 7, 6, sGold, eFinish::Metal);  // cloak clasp
    return p.Render();
}

// The khan of the Golden Host: a gold kaftan with a red sash, a white turban with
// a jewel, a curved sword raised over the shoulder.
BITMAP* Golden_(const stFaction& f) {
    cPainting p(iWidth, iHeight);
    const stLook sLook{{160, 108, 74}, {34, 26, 24}, true};
    const stRgb sRobe = factionShade(f, 4);
    const stRgb sCream{238, 230, 210};
    const stRgb sSash{160, 42, 30};

    p.Polygon({{90, 108}, {166, 108}, {216, 380}, {40, 380}}, sCream, eFinish::Drape);  // cape
    for (double fSide : {-1.0, 1.0}) p.Ellipse({128 + fSide * 30, 384}, 18, 8, sSash, eFinish::Matte);
    p.Polygon({{94, 112}, {162, 112}, {184, 376}, {72, 376}}, sRobe, eFinish::Drape);
    p.Polygon({{118, 112}, {138, 112}, {136, 376}, {120, 376}}, factionShade(f, 2), eFinish::Matte);
    p.Polygon({{92, 198}, {164, 198}, {166, 222}, {90, 222}}, sSash, eFinish::Drape);
    p.Polygon({{104, 220}, {116, 220}, {112, 272}, {100, 268}}, sSash, eFinish::Drape);
    p.Figure(emblemShape(f.eSign), {110, 134}, 36, 36, sSash);
    // Left hand at the sash, right hand raising the sword.
    p.Limb({90, 128}, 13, {78, 182}, 11, sRobe, eFinish::Drape, 3);
    p.Limb({78, 182}, 11, {100, 208}, 10, sRobe, eFinish::Drape, 3);
    Hand_(p, {104, 210}, sLook.sSkin, eFinish::Matte);
    p.Polygon({{184, 130}, {196, 70}, {214, 24}, {236, 6}, {222, 38}, {206, 84}, {194, 134}}, {220, 226, 236},
              eFinish::Metal);
    p.Limb({168, 128}, 13, {186, 178}, 11, sRobe, eFinish::Drape, 4);
    p.Limb({186, 178}, 11, {188, 142}, 10, sRobe, eFinish::Drape, 4);
    p.Limb({176, 138}, 4, {202, 144}, 4, sGold, eFinish::Metal);
    Hand_(p, {188, 138}, sLook.sSkin, eFinish::Matte);
    p.Ellipse({128, 104}, 20, 8, sCream, eFinish::Drape);
    Face_(p, {128, 74}, sLook);
    p.Ellipse({128, 50}, 27, 18, sCream, eFinish::Drape, 9);
    p.Limb({102, 58}, 6, {154, 58}, 6, sCream, eFinish::Drape, 9);
    p.Limb({106, 44}, 5, {150, 52}, 5, {224, 214, 190}, eFinish::Drape);
    p.Ellipse({128, 54}, 7, 8, sGold, eFinish::Metal);
    p.Ellipse({128, 54}, 3.5, 4, {190, 30, 40}, eFinish::Metal);
    p.Limb({128, 44}, 2, {120, 20}, 4, sCream, eFinish::Matte);  // plume
    return p.Render();
}

}  // namespace

namespace {

BITMAP* Figure_(const stFaction& sFaction) {
    // Every faction has an emblem of its own, and a leader to go with it.
    switch (sFaction.eSign) {
        case eEmblem::Tower:
            return Crimson_(sFaction);
        case eEmblem::Anchor:
            return Azure_(sFaction);
        case eEmblem::Tree:
            return Verdant_(sFaction);
        case eEmblem::Sun:
            break;
    }
    return Golden_(sFaction);
}

}  // namespace

BITMAP* leaderPortrait(const stFaction& sFaction) {
    BITMAP* mFigure = Figure_(sFaction);
    BITMAP* mPortrait = toolCanvas(iWidth, iHeight + iDrop, sMaskMagenta);
    blit(mFigure, mPortrait, 0, 0, 0, iDrop, iWidth, iHeight);
    destroy_bitmap(mFigure);
    return mPortrait;
}
