#include "editor/editor_select.h"

#include <allegro.h>

#include "editor/editor_map.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_screen.h"
#include "system/sys_text-objects.h"

CEditSelect selectEditor;

namespace {
constexpr int iBack = 0;  // buttons and their labels
constexpr int iMaps = 1;
constexpr int iRules = 2;
constexpr int iUnavailable = 128;  // opacity of an entry that leads nowhere
}  // namespace

int editSelect() {
    selectEditor.Main();
    return 0;
}

void CEditSelect::Main() {
    mBG = create_bitmap(sys_iScreenWidth, sys_iScreenHeight);
    screenGet(mBG);
    parStrings(txt, "edit_select");
    RuleSets_();
    destroy_bitmap(mBG);
    mBG = nullptr;
}

int CEditSelect::RuleSets_() {
    win.New(0, "window", 16, 16, 608, 448);
    butNewLabelled(iBack, 496, 424, "sml_01", txt.Get("back"));
    butNewLabelled(iMaps, 32, 32, "big_01", txt.Get("map"));
    // There is no rule-set editor: the entry is shown, dimmed, and answers nothing.
    butNewLabelled(iRules, 32, 64, "big_01", txt.Get("rules"));
    butOpacity(iRules, iUnavailable);
    while (!butCheck(iBack)) {
        if (butCheck(iMaps)) {
            guiKillAll();
            editMap();
            break;
        }
        displayAll(mBG);
    }
    guiKillAll();
    return 0;
}
