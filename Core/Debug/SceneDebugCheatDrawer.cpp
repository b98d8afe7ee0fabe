/*
 * Draws a small browser in the cheat panel: first the scenes, then the roots of the chosen one,
 * then the children of the chosen object. Each draw starts from the current selection, and a click
 * only changes that selection or an object's active switch.
 */
#include "Core/Debug/SceneDebugCheatDrawer.h"

#include "Core/Extensions/TransformExtensions.h"
#include "Engine/DebugGui/Gui.h"

namespace Kestrane::Core::Runtime::inline Debug {

KESTRANE_TYPE(SceneDebugCheatDrawer);

void SceneDebugCheatDrawer::Describe(Type<SceneDebugCheatDrawer>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>().Field("_category", &SceneDebugCheatDrawer::_category);
}

void SceneDebugCheatDrawer::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
}

void SceneDebugCheatDrawer::Init() {
    _cheatPanel->AddDrawer(_category, {this, &SceneDebugCheatDrawer::Draw});
}

void SceneDebugCheatDrawer::Draw(const Rect& /*area*/, const GuiSkin& skin) {
    if (!_selectedScene) {
        for (const Ref<Scene>& scene : SceneManager::Scenes()) {
            if (Gui::Button(scene->Name())) {
                _selectedScene = scene;
            }
        }
        return;
    }

    const float line = Gui::Measure(" ", skin.label).y;
    Gui::Label(_selectedScene->Name() +
               (_selectedObject ? "/" + TransformExtensions::GetFullPath(_selectedObject) : ""));
    Gui::Space(line);
    if (Gui::Button("Back")) {
        // Goes up one level. From "Level/A/B" it leads to A, then to the roots of Level as A has
        // no parent, then to the list of scenes.
        if (_selectedObject) {
            _selectedObject = _selectedObject->Parent();
        } else {
            _selectedScene = nullptr;
        }
        // The selection has just changed and the scene may now be null, so the rows wait for the
        // next draw.
        return;
    }
    Gui::Space(line);

    if (_selectedObject) {
        // The range is taken once, so a click that changes the selection doesn't change which rows
        // this loop draws.
        for (const Ref<Transform>& child : _selectedObject->Children()) {
            DrawObjectRow(child);
        }
    } else {
        for (const Ref<GameObject>& root : _selectedScene->RootObjects()) {
            DrawObjectRow(root->GetTransform());
        }
    }
}

void SceneDebugCheatDrawer::DrawObjectRow(const Ref<Transform>& object) {
    Gui::BeginRow();
    if (Gui::Button(object->Name(), {.expandWidth = true})) {
        _selectedObject = object;
    }
    // The object's own switch: it can read "Enabled" under an inactive parent.
    const bool isActive = object->GetGameObject()->IsActiveSelf();
    if (Gui::Button(isActive ? "Enabled" : "Disabled")) {
        object->GetGameObject()->SetActive(!isActive);
    }
    Gui::EndRow();
}

}
