/*
 * Opens the information popup with its own arguments, with none and with arguments of another
 * type, then reads the child objects to see what was applied. The arguments carry localization
 * keys, and the texts compared are their localized results.
 */
#include "Core/Localization/LocalizationKey.h"
#include "Core/Popups/ClosePopupTriggers.h"
#include "Engine/Text/Text.h"
#include "Game/Popups/InformationPopup.h"
#include "Tests/Game/Popups/PopupScenesTest.h"

namespace Kestrane::Tests {
namespace {

class InformationPopupTest : public PopupScenesTest {
protected:
    // The named child and its Text must exist, as neither is checked before use.
    std::string TextOf(const Ref<Popup>& popup, const std::string& name) const {
        return popup->GetTransform()->Find(name)->GetComponent<Text>()->GetText();
    }
};

TEST_F(InformationPopupTest, ItShowsTheGivenTextsAndCanBeMadeImpossibleToClose) {
    // The constrained case goes first, so the second showing also proves that the cross and the
    // close trigger are available after a constrained one.
    for (const bool isConstrained : {true, false}) {
        const auto args = std::make_shared<InformationPopup::Args>();
        args->TitleKey = Assets::Load<LocalizationKey>("Pop/Data#Title");
        args->MessageKey = Assets::Load<LocalizationKey>("Pop/Data#Message");
        args->IsConstrained = isConstrained;
        const Ref<Popup> popup = Open("Information", args);
        ASSERT_TRUE(popup && popup->IsShown());
        EXPECT_EQ(TextOf(popup, "Title"), "No network");
        EXPECT_EQ(TextOf(popup, "Message"), "Try again later");
        EXPECT_EQ(popup->GetTransform()->Find("Cross")->GetGameObject()->IsActiveSelf(), !isConstrained);
        // The cross is hidden as an object, whereas the close trigger stays in place and is
        // disabled as a component. Both ways out have to be checked.
        EXPECT_EQ(popup->GetTransform()->Find("Close")->GetComponent<ClosePopupWithButtonPressed>()->IsEnabled(),
                  !isConstrained);
        popups->Hide(popup);
        RunSeconds(0.5);
    }
}

TEST_F(InformationPopupTest, WithoutArgumentsTheAuthoredTextsStayAndOtherArgumentsAreAnError) {
    const Ref<Popup> plain = Open("Information");
    EXPECT_EQ(TextOf(plain, "Title"), "title");
    popups->Hide(plain);
    RunSeconds(0.5);

    // The base Args type is a valid argument for a popup in general but not for this one, so the
    // mismatch is reported as an error at run time.
    Open("Information", std::make_shared<Popup::Args>());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("arguments of another kind")));
}

}
}
