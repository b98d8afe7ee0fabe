#pragma once

#include "Core/DependencyInjection/Instantiator.h"
#include "Core/Utils/Platform.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// What code shared with authoring tools asks about where it runs. These are the running game's answers.
class EditorUtils {
public:
    /// The platform that the game behaves as: `Services::Get<EditorUtils::Settings>()`.
    struct Settings {
        Platform platform = Platform::Android;
    };

    static Platform GetPlatform() { return Services::Get<Settings>().platform; }
    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsPlayingOrWillChangePlaymode() { return true; }
    static bool IsPrefab(Ref<GameObject> /*gameObject*/) { return false; }
    static bool IsPreviewSceneObject(Ref<Object> /*object*/) { return false; }
    static bool IsSceneBound(Ref<Object> /*object*/) { return false; }

    static void SetTransformParentWithUndo(Ref<Transform> transform, Ref<Transform> newParent, std::string_view name);
    static Ref<GameObject> InstantiatePrefab(Ref<GameObject> prefab, Ref<Instantiator> instantiator);
    static Ref<GameObject> InstantiatePrefabWithUndo(Ref<GameObject> prefab, Ref<Instantiator> instantiator);
    /// An object is not its own parent.
    static bool IsParent(Ref<Transform> parent, Ref<Transform> child);
    static void QuitApplication() { Application::Quit(); }

    // These have an effect only in an authoring tool.
    static void RecordObjectUndo(Ref<Object> /*object*/, std::string_view /*name*/) {}
    static void ShowInFileManager(const std::filesystem::path& /*path*/) {}
    static void DrawArrowGizmo(Vector3 /*position*/, Vector3 /*direction*/, float /*arrowHeadLength*/,
                               float /*arrowHeadAngle*/) {}
    template <class T>
    static void InjectFromHierarchy(Ref<Component> /*host*/, Ref<T>& /*dependency*/) {}
};

}
