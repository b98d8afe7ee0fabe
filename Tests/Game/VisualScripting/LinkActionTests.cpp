/*
 * Presses the three legal buttons and compares the addresses that reach the link opener, in order,
 * with the site address and page names from the game constants.
 */
#include "Core/General/GameConstantsAsset.h"
#include "Engine/Device/LinkOpener.h"
#include "Game/VisualScripting/LegalPageOpenActions.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class LinkActionTest : public ContextTest {};

TEST_F(LinkActionTest, EachLegalButtonOpensItsOwnPageOfTheConfiguredSite) {
    const auto opener = std::make_shared<DesktopLinkOpener>();
    // The desktop opener takes the place of the service before an action runs, and its event
    // collects the addresses.
    Services::Provide<ILinkOpener>(opener);
    std::vector<std::string> opened;
    opener->Opened += [&opened](const std::string& url) { opened.push_back(url); };
    // The site address has no closing slash and the page names have no leading one; the actions
    // put it in between.
    Bind(MakeAsset<GameConstantsAsset>("Legal", R"({"type": "GameConstantsAsset", "id": "legal",
        "_gameWebURL": "https://kestrane.example.com", "_privacyPolicyWebURLPostfix": "privacy",
        "_termsOfUsageWebURLPostfix": "terms", "_eulaWebURLPostfix": "licence"})"));
    const Ref<GameObject> buttons = Instantiate(R"({"components": [{"type": "PrivacyPolicyOpenAction"},
        {"type": "TermsOfUsageOpenAction"}, {"type": "EulaOpenAction"}]})");
    buttons->GetComponent<PrivacyPolicyOpenAction>()->OpenPrivacyPolicy();
    buttons->GetComponent<TermsOfUsageOpenAction>()->OpenTermsOfUsage();
    // This action's method carries the same name as the one above, but it opens the licence page.
    buttons->GetComponent<EulaOpenAction>()->OpenTermsOfUsage();
    EXPECT_THAT(opened,
                testing::ElementsAre("https://kestrane.example.com/privacy", "https://kestrane.example.com/terms",
                                     "https://kestrane.example.com/licence"));
}

}
}
