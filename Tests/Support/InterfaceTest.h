#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {

/// A screen of 400 by 400 pixels, and a finger.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { Screen::SetSize({400, 400}); }

    /// An overlay with these children, where a unit is a pixel and the origin is the screen's middle.
    void SpawnCanvas(std::string_view children) {
        _canvas =
            Spawn(
                fmt::format(
                    R"({{"rect": {{}}, "components": [{{"type": "Canvas", "_renderMode": "Overlay"}}], "children": [{}]}})",
                    children))
                ->GetTransform();
        RunFrames();
    }

    template <class T>
    Ref<T> Find(std::string_view path) const {
        return _canvas->Find(path)->GetComponent<T>();
    }

    /// Presses at the first point and moves to each of the others, a frame each.
    void Hold(std::initializer_list<Vector2> path) {
        for (const Vector2& point : path) {
            (&point == path.begin() ? Input::ReportPress : Input::ReportMove)(point, Input::MouseFinger);
            RunFrames();
        }
    }

    void Lift() {
        Input::ReportRelease();
        RunFrames();
    }

    void Drag(std::initializer_list<Vector2> path) {
        Hold(path);
        Lift();
    }

    void Tap(Vector2 point) { Drag({point}); }

    Ref<Transform> _canvas;
};

}
