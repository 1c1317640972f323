#include "game/ui/LeaderBoard/LeaderBoardPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Views of 50 with spacing 10 and top padding 5 under a viewport of 200.
TEST(LeaderBoardPanelTest, ScrollTargetCentresTheViewWhereTheListAllows) {
    const std::vector<float> views(10, 50.0f);
    const float content = 5 + 10 * 50 + 9 * 10 + 5;  // 600
    struct Case {
        int index;
        float viewport, content, current, expected;
    };
    for (Case c : {Case{0, 200, content, 0.3f, 1.0f},  // the top: nothing above to centre
                   {9, 200, content, 0.3f, 0.0f},      // the bottom
                   // s = 5 + 4 * 60 = 245; 1 - (245 - 75) / 400
                   {4, 200, content, 0.3f, 1.0f - 170.0f / 400.0f},
                   {-1, 200, content, 0.3f, 0.3f},  // outside the views: where it is
                   {10, 200, content, 0.3f, 0.3f},
                   {4, 600, content, 0.3f, 1.0f},  // fits the viewport: the top, not a division by 0
                   {4, 800, content, 0.3f, 1.0f}}) {
        SCOPED_TRACE(c.index);
        EXPECT_NEAR(LeaderBoardPanel::CalculateScrollPosition(c.index, views, 10, 5, c.viewport, c.content, c.current),
                    c.expected, 1e-5f);
    }
}

}  // namespace
