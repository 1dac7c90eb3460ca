// The editor chooser: "back" leaves it, "map" runs the editor and leaving the
// editor leaves the chooser too; "rules" answers nothing.
#include <allegro.h>
#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/editor_select.h"

namespace {

TEST_F(EditorTest, TheChooserGoesBackOrIntoTheMapEditor) {
    {
        CInputScript s;
        s.Wait(1).Then([] {
            EXPECT_EQ(Text(0), "Back");
            EXPECT_EQ(Text(1), "Map editor");
        });
        s.Click(40, 72).Wait(3).Then([] { EXPECT_TRUE(sText[2].bActive) << "rules closed it"; });
        s.Click(504, 432);
        editSelect();
        EXPECT_FALSE(sText[0].bActive);
    }
    {
        map.tRuleSet.clear();
        CInputScript s;
        s.Click(40, 40).Wait(2).Then([] { EXPECT_EQ(Text(4), "Tab: palette"); });
        Quit(s);
        editSelect();
        EXPECT_EQ(map.tRuleSet, "classic");
        EXPECT_FALSE(sText[4].bActive);
    }
}

}  // namespace
