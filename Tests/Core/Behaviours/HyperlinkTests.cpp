/*
 * Checks that a tap on a link inside a text opens its address, by collecting what the desktop
 * opener reports.
 */
#include "Engine/Device/LinkOpener.h"
#include "Tests/Support/InterfaceTest.h"

namespace Kestrane::Tests {

namespace {

using HyperlinkTest = InterfaceTest;

TEST_F(HyperlinkTest, OnlyATapOnTheLinkOpensIt) {
    std::vector<std::string> opened;
    Services::Get<DesktopLinkOpener>().Opened += [&](const std::string& url) { opened.push_back(url); };
    SpawnCanvas(R"({"rect": "fill", "components": [
        {"type": "Text", "_text": "read <link=\"https://example.com/a\">this</link>"}, {"type": "Hyperlink"}]})");
    Tap({150, 200});
    // This drag ends on the link but starts beside it, so it must not pass for a tap.
    Drag({{150, 200}, {260, 200}});
    EXPECT_THAT(opened, testing::IsEmpty());
    Tap({260, 200});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a"));
}

}

}
