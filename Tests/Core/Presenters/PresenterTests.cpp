/*
 * Hands models to a hub and reads back, as one string of notes, which presenters were called and
 * in what order. The presenters write through NotePresented into a shared service. TakeNotes
 * empties it, so each check sees the calls since the one before.
 */
#include "Core/Presenters/BaseViewPresenter.h"
#include "Core/Presenters/PresenterProxy.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

struct IWinged {
    virtual ~IWinged() = default;
};

struct Animal : Object {
    static void Describe(Type<Animal>& /*type*/) {}

    std::shared_ptr<Animal> young;
};

struct Bird final : Animal, IWinged {
    static void Describe(Type<Bird>& type) { type.Is<Animal, IWinged>(); }
};

struct PresenterNotes {
    std::string text;
};

void NotePresented(const Component& presenter, std::string_view what) {
    Services::Get<PresenterNotes>().text += fmt::format("{}:{} ", presenter.Name(), what);
}

class AnimalView final : public BaseViewPresenter<Animal> {
    void UpdateModel() override { NotePresented(*this, "show"); }
    void OnModelDetaching() override { NotePresented(*this, "detach"); }
};

class BirdLabel final : public BaseBehaviour, public IPresenter<IWinged>, public IPresenter<Bird> {
    void Initialize(const std::shared_ptr<IWinged>& /*model*/) override { NotePresented(*this, "winged"); }
    void Initialize(const std::shared_ptr<Bird>& /*model*/) override { NotePresented(*this, "bird"); }
};

// Passes on the young of the animal it receives; for an animal without young that is null, and the
// view below is then not called.
class YoungProxy final : public PresenterProxy<Animal, Animal> {
    std::shared_ptr<Animal> TargetModel() const override { return SourceModel()->young; }
};

KESTRANE_TYPE(Bird);
KESTRANE_TYPE(AnimalView, BaseViewPresenter<Animal>);
KESTRANE_TYPE(BirdLabel, BaseBehaviour);
KESTRANE_TYPE(YoungProxy, PresenterProxy<Animal, Animal>);

class PresenterTest : public ContextTest {
protected:
    static std::string TakeNotes() { return std::exchange(Services::Get<PresenterNotes>().text, {}); }
};

TEST_F(PresenterTest, AHubGoesTypeByTypeAndReachesANestedTreeOnlyThroughItsProxy) {
    const auto hub =
        Instantiate<PresenterHub>(R"({"name": "Top", "components": [{"type": "PresenterHub"}, {"type": "AnimalView"}],
        "children": [{"name": "Label", "active": false, "components": [{"type": "BirdLabel"}]},
                     {"components": [{"type": "PresenterHub"}, {"type": "YoungProxy"}],
                      "children": [{"name": "Nested", "components": [{"type": "AnimalView"}]}]}]})");
    // Label is reached though its object is inactive, once for each model type it presents. Nested
    // stays silent, because it lies behind the proxy and this bird has no young.
    hub->Initialize(std::make_shared<Bird>());
    EXPECT_EQ(TakeNotes(), "Label:bird Label:winged Top:show ");

    const auto parent = std::make_shared<Animal>();
    parent->young = std::make_shared<Animal>();
    // The new model is a plain Animal, so Label is left out. Top detaches the bird before showing
    // the parent, and the repeated call with the same model adds no notes.
    hub->Initialize(parent);
    hub->Initialize(parent);
    EXPECT_EQ(TakeNotes(), "Top:detach Top:show Nested:show ");
}

TEST_F(PresenterTest, AViewIsAttachedOnlyWhileItIsEnabled) {
    const auto view =
        Instantiate<AnimalView>(R"({"name": "View", "components": [{"type": "AnimalView", "enabled": false}]})");
    // A model given to a disabled view is kept until the view is enabled. After Dispose there is
    // none left, so enabling again notes nothing.
    view->Initialize(std::make_shared<Animal>());
    EXPECT_EQ(TakeNotes(), "");
    view->SetEnabled(true);
    view->SetEnabled(false);
    view->Dispose();
    view->SetEnabled(true);
    EXPECT_EQ(TakeNotes(), "View:show View:detach ");
}

}
}
