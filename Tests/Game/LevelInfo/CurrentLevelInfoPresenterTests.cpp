/*
 * Checks that the current level's number and difficulty travel from the bound provider through
 * hubs and proxies to the views, and that a condition and an image modifier choose by that same
 * difficulty. The fixture writes a small pack, binds localization and a provider whose info is
 * already filled in, and the tests then instantiate their objects from JSON. The bindings come
 * first because the objects are built against them. The current level is Hard throughout, and each
 * expectation follows from that.
 */
#include "Core/Localization/LocalizationSystem.h"
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Game/LevelInfo/CurrentLevelInfoPresenters.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/LevelDifficulty.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {

/// Writes down the difficulties that reach it.
class DifficultyProbe final : public BaseBehaviour, public IPresenter<LevelDifficulty> {
public:
    void Initialize(const std::shared_ptr<LevelDifficulty>& model) override { seen.push_back(model->Name()); }

    // Names in order of arrival, repeats included, so the last one is the difficulty the view
    // ended up with.
    std::vector<std::string> seen;
};

KESTRANE_TYPE(DifficultyProbe, BaseBehaviour, IPresenter<LevelDifficulty>);

namespace {

class PlayedLevel final : public Object, public ICurrentLevelInfoProvider {
public:
    std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const override { return info; }
    LevelReference CurrentLevelReference() const override { return {}; }

    // Filled by the fixture before the provider is bound; until then GetCurrentLevelInfo returns
    // null.
    std::shared_ptr<CurrentLevelInfo> info;
};

class CurrentLevelInfoPresenterTest : public ContextTest {
protected:
    CurrentLevelInfoPresenterTest() {
        // The pack lists one level three times, which is enough for the number text: it needs a
        // pack length and an index, not three different levels.
        WriteContent("Lv.assets.json", R"({
            "En": {"type": "Locale", "id": "en", "_localCode": "en"},
            "Locales": {"type": "LocaleContainer", "id": "locales", "_objects": ["#En"]},
            "Format": {"type": "LocalizationKey", "id": "format", "_localization": [["#En", "Level {0}/{1}"]]},
            "Easy": {"type": "LevelDifficulty", "id": "easy"},
            "Hard": {"type": "LevelDifficulty", "id": "hard"},
            "Level": {"type": "Level", "id": "level", "_difficulty": "#Hard"},
            "Pack": {"type": "LevelPack", "id": "pack", "_levels": ["Lv#Level", "Lv#Level", "Lv#Level"]}})");
        const Ref<LocalizationSystem> localization =
            Spawn(R"({"active": false, "components": [{"type": "LocalizationSystem", "_languages": "Lv#Locales"}]})")
                ->GetComponent<LocalizationSystem>();
        localization->ChangeLocalization(Assets::Load<Locale>("Lv#En"));
        Bind(localization);
        // The index counts from zero, so 1 is the second of the three entries and the number view
        // has to show 2/3.
        played->info = std::make_shared<CurrentLevelInfo>("level", 1, Assets::Load<Level>("Lv#Level"),
                                                          Assets::Load<LevelPack>("Lv#Pack"));
        Bind<ICurrentLevelInfoProvider>(played);
    }

    std::shared_ptr<PlayedLevel> played = std::make_shared<PlayedLevel>();
};

TEST_F(CurrentLevelInfoPresenterTest, TheLevelsNumberInItsPackAndItsDifficultyReachTheirViews) {
    // Each nested hub sits beside a proxy that narrows the model: the info becomes a level under
    // "Level", and the level becomes a difficulty under "Difficulty", which is the type the probe
    // accepts.
    const Ref<GameObject> view = Instantiate(R"({"components": [{"type": "PresenterHub"},
        {"type": "CurrentLevelInfoPresenterInitializer"}], "children": [
        {"name": "Number", "components": [{"type": "Text"}, {"type": "CurrentLevelNumberPresenter", "_format": "Lv#Format"}]},
        {"name": "Level", "components": [{"type": "PresenterHub"}, {"type": "CurrentLevelInfoLevelPresenterProxy"}],
         "children": [{"name": "Difficulty", "components": [{"type": "PresenterHub"},
            {"type": "LevelDifficultyPresenterProxy"}], "children": [{"name": "Probe", "components": [{"type": "DifficultyProbe"}]}]}]}]})");
    EXPECT_EQ(view->GetTransform()->Find("Number")->GetComponent<Text>()->GetText(), "Level 2/3");
    const Ref<DifficultyProbe> probe = view->GetComponentInChildren<DifficultyProbe>();
    // Stops the test when nothing arrived, because back() on an empty vector is undefined.
    ASSERT_FALSE(probe->seen.empty());
    EXPECT_EQ(probe->seen.back(), "Hard");
}

TEST_F(CurrentLevelInfoPresenterTest, ADifficultyConditionHoldsForListedDifficultiesAndAnnouncesOnlyChanges) {
    struct Case {
        std::string difficulties;
        bool shouldBeActive;
    };
    // The level is Hard, so an empty list and a list of Easy alone fail, while the last list holds
    // although Hard is not its first entry.
    const std::vector<Case> cases{{"[]", false}, {R"(["Lv#Easy"])", false}, {R"(["Lv#Easy", "Lv#Hard"])", true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.difficulties);
        // Doubled braces come out of fmt::format as single ones, and the lone pair takes the list.
        // The object starts inactive so that the handler below is attached before the first
        // enable.
        const Ref<GameObject> holder = Instantiate(fmt::format(
            R"({{"active": false, "components": [{{"type": "ConditionByCurrentLevelDifficulty", "_targetDiffuculties": {}}}]}})",
            test.difficulties));
        const Ref<ConditionByCurrentLevelDifficulty> condition =
            holder->GetComponent<ConditionByCurrentLevelDifficulty>();
        int changes = 0;
        condition->ShouldBeActiveChanged += [&changes] { ++changes; };
        // The second round meets an unchanged difficulty, so a condition that announced every
        // enable would count 2 in the last case instead of 1.
        for (int enable = 0; enable < 2; ++enable) {
            holder->SetActive(true);
            holder->SetActive(false);
        }
        EXPECT_EQ(condition->ShouldBeActive(), test.shouldBeActive);
        EXPECT_EQ(changes, test.shouldBeActive ? 1 : 0);
    }
}

TEST_F(CurrentLevelInfoPresenterTest, AnImageTakesThePictureOfTheFirstEntryForTheDifficulty) {
    struct Case {
        std::string settings;
        std::string sprite;
    };
    // In the first case the second and third entries both list Hard and the earlier one wins,
    // giving CellHighlight. In the second case no entry lists Hard, so the image keeps the
    // GravityArrow it was authored with.
    const std::vector<Case> cases{
        {R"([{"_diffuculties": ["Lv#Easy"], "_sprite": "Art/Board/CellLight"},
             {"_diffuculties": ["Lv#Easy", "Lv#Hard"], "_sprite": "Art/Board/CellHighlight"},
             {"_diffuculties": ["Lv#Hard"], "_sprite": "Art/Board/CellLight"}])",
         "Art/Board/CellHighlight"},
        {R"([{"_diffuculties": ["Lv#Easy"], "_sprite": "Art/Board/CellLight"}])", "Art/Board/GravityArrow"},
    };
    for (const Case& test : cases) {
        const Ref<Image> image = Instantiate<Image>(fmt::format(
            R"({{"components": [{{"type": "Image", "_sprite": "Art/Board/GravityArrow"}},
                {{"type": "ImageModifierByLevelDifficulty", "_target": ":Image", "_settings": {}}}]}})",
            test.settings));
        EXPECT_EQ(image->GetSprite(), Assets::Load<Sprite>(test.sprite)) << test.sprite;
    }
}

}
}
