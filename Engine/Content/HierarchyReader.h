#pragma once

#include "Engine/Content/ContentDocument.h"
#include "Engine/Scene/Scene.h"

#include <deque>

namespace Kestrane::Engine {

/// Reads a scene's or a template's objects in two passes: first every object and component, then their fields, which
/// can therefore refer to any of them. Nothing is woken.
class HierarchyReader {
public:
    static void ReadScene(Scene& scene);

    GameObject& BuildTemplate(const std::string& path);
    void ReadComponents();

    /// The object at an object path, seen from where `content` stands.
    static GameObject& FindObject(const ContentValue& content, std::string_view path);
    /// The component that "Type" or "Type[1]" names.
    static Component& FindComponent(const ContentValue& content, const GameObject& object, std::string_view selector);

private:
    struct PendingFields {
        Component* component;
        ContentValue content;
        bool isOverride;
    };

    GameObject& Build(const ContentValue& content, Scene& scene, GameObject* parent);
    GameObject& BuildPlacedTemplate(const ContentValue& content, Scene& scene, GameObject* parent);
    /// Gives an object what `content` says of it, be that its description or an override.
    void Apply(const ContentValue& content, GameObject& object);
    void ApplyOverrides(const ContentValue& overrides, GameObject& object);
    void AddComponents(const ContentValue& components, GameObject& object);
    static void ReadRect(const ContentValue& content, GameObject& object);
    /// `content` as seen from `object`.
    ContentValue From(const ContentValue& content, GameObject& object);

    std::deque<ContentScope> _scopes;
    std::vector<PendingFields> _pending;
    std::vector<Transform*> _transforms;
    /// The templates being placed, outermost first.
    std::vector<std::string> _placing;
};

}
