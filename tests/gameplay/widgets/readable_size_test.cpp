#include "engine/system/screen.h"
#include "tests/gameplay/gameplay_test.h"

namespace gameplay {
namespace {

using ReadableSizeTest = GameplayTest;

TEST_F(ReadableSizeTest, ALabelGrowsOnlyOnAScreenShorterThanThoseItIsMadeFor) {
    const auto label = Spawn(R"({"scale": 0.02, "components": {"RectTransform": {"size": [300, 80]},
        "Canvas": {"renderMode": "WORLD"}, "ReadableSize": {}}})");
    struct Case {
        int width, height;
        float scale;
    };
    // A phone held sideways shows the same height of the world on fewer pixels.
    for (const Case& screen :
         {Case{540, 960, 0.02f}, {1080, 2340, 0.02f}, {1280, 720, 0.02f * 960 / 720}, {540, 960, 0.02f}}) {
        Screen::Resize(screen.width, screen.height);
        Step();
        EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().y, screen.scale) << screen.width << " x " << screen.height;
    }
}

}  // namespace
}  // namespace gameplay
