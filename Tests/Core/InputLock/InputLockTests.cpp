/*
 * Checks that several input locks combine by intersection. Three buttons stand side by side, each
 * press goes through the simulated pointer, and the names of the buttons that reacted are
 * collected in a string. Locks are then added and disposed in turn, with all buttons pressed after
 * each change.
 */
#include "Core/InputLock/InputLockSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Button.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class InputLockTest : public ContextTest {};

TEST_F(InputLockTest, OnlyWhatEveryLockAllowsCanBePressed) {
    const auto locks = BindNewComponent<InputLockSystem>();
    const auto buttons = Spawn(R"({"rect": "fill", "components": [{"type": "Canvas"}], "children": [
        {"name": "A", "rect": {"position": [-100, 0], "size": [50, 50]}, "components": [{"type": "Button"}]},
        {"name": "B", "rect": {"size": [50, 50]}, "components": [{"type": "Button"}]},
        {"name": "C", "rect": {"position": [100, 0], "size": [50, 50]}, "components": [{"type": "Button"}]}]})")
                             ->GetComponentsInChildren<Button>();
    std::string clicked;
    for (const Ref<Button>& button : buttons) {
        button->Clicked += [&clicked, button] { clicked += button->Name(); };
    }
    // Presses the buttons in order and returns the names that reacted, clearing the string for the
    // next round. Their centres are 100 apart and their width is 50, so a press hits one button at
    // most.
    const auto pressAll = [&] {
        for (const Ref<Button>& button : buttons) {
            RunFrames();
            Input::ReportPress(Input::ScreenPositionOf(*button->GetGameObject()));
            Input::ReportRelease();
            RunFrames(3);
        }
        return std::exchange(clicked, {});
    };

    const auto first = locks->LockTargets({buttons[0], buttons[1]});
    const auto second = locks->LockTargets({buttons[1], buttons[2]});
    // The first lock allows A and B, the second B and C, so B is all they share.
    EXPECT_EQ(pressAll(), "B");
    // A lock without targets allows nothing, whatever the others permit.
    const auto all = locks->LockTargets();
    EXPECT_EQ(pressAll(), "");
    all->Dispose();
    second->Dispose();
    // The first lock is the last one left, so its own two targets work again.
    EXPECT_EQ(pressAll(), "AB");
    first->Dispose();
    EXPECT_EQ(pressAll(), "ABC");
}

}
}
