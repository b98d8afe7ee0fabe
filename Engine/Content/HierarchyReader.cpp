/*
 * Turns the JSON of scenes and templates into game objects in two passes. `Build` and `Apply` call
 * each other down through children and placed templates, creating objects, setting transforms at
 * once and queueing each component with its content in `_pending`. `ReadComponents` then fills the
 * queued fields, which has to wait until the whole hierarchy stands, since a reference may point
 * to an object further on in the file. `ReadScene` runs both passes, while `BuildTemplate` does
 * the first and leaves the second to its caller. The queued values depend on the scopes kept in
 * `_scopes`, so the reader has to live until the second pass is over.
 */
#include "Engine/Content/HierarchyReader.h"

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/World.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Kestrane::Engine {
namespace {

// Reaches the children that exist already; those built later take the layer from their parent in
// `Build`. A "layer" applied after "children" therefore also replaces layers that the children set
// for themselves.
void SetLayerOfTree(GameObject& object, Layer layer) {
    object.SetLayer(layer);
    for (const Transform* child : object.GetTransform()->LiveChildren()) {
        SetLayerOfTree(*child->GetGameObject(), layer);
    }
}

// 2 gives (2, 2, 1) and [2, 3] gives (2, 3, 1), so flat content need not state a depth; otherwise
// all three numbers are read.
Vector3 ReadScale(const ContentValue& content) {
    if (content.IsNumber()) {
        return {content.As<float>(), content.As<float>(), 1};
    }
    return content.Items().size() == 2 ? Vector3(content.As<Vector2>(), 1) : content.As<Vector3>();
}

}

void HierarchyReader::ReadScene(Scene& scene) {
    const ContentDocument& document = ContentDocument::Open(scene.Path() + std::string(AssetStore::SceneSuffix));
    const ContentScope scope{.document = &document, .scene = &scene};
    if (document.Root().Members().size() > 1) {
        document.Root().Fail("a scene has only \"roots\"");
    }
    HierarchyReader reader;
    // The scope has a scene but no root, so "/" paths in a scene file search the scene's roots.
    for (const ContentValue& root : document.Root().In(scope)["roots"].Items()) {
        reader.Build(root, scene, nullptr);
    }
    reader.ReadComponents();
}

GameObject& HierarchyReader::BuildTemplate(const std::string& path) {
    _placing.push_back(path);
    try {
        const ContentValue content = ContentDocument::Open(path + std::string(AssetStore::TemplateSuffix)).Root();
        return Build(content, World::Instance().TemplateScene(), nullptr);
    } catch (const std::exception&) {
        // `Build` records an object before it goes on to its children, so the first transform is
        // the outermost one, and destroying its object takes the partly built tree along. The list
        // is empty if the document could not even be opened.
        if (!_transforms.empty()) {
            _transforms.front()->GetGameObject()->DestroyImmediate();
        }
        throw;
    }
}

void HierarchyReader::ReadComponents() {
    static constexpr std::array<std::string_view, 1> TypeKey{"type"};
    // Overrides of a placed template are queued after the template's own components, so their
    // values are read later and win; with nested templates the outermost placement wins. "type" is
    // skipped only where it chose the component's class; in an override it counts as a field name.
    for (const auto& [component, content, isOverride] : _pending) {
        // The cast to `void*` gives the start of the most derived object, which is what `GetType`
        // describes; a `Component*` may point elsewhere within it.
        content.ReadFields(dynamic_cast<void*>(component), component->GetType(),
                           std::span(TypeKey).first(isOverride ? 0 : 1));
    }
    for (Transform* transform : _transforms) {
        transform->OnAfterDeserialize();
    }
    for (const auto& [component, content, isOverride] : _pending) {
        // An override adds no component, and skipping it keeps `OnAfterDeserialize` from running
        // again for the same one.
        if (isOverride) {
            continue;
        }
        // Checked only now, when all components are attached, so their order in the file does not
        // matter.
        for (const TypeInfo* required : component->GetType().RequiredComponents()) {
            if (!component->GetGameObject()->FindComponent(*required)) {
                content.Fail(fmt::format("it needs a {} on the same object", required->Name()));
            }
        }
        try {
            component->OnAfterDeserialize();
        } catch (const std::exception& error) {
            content.Fail(error.what());
        }
    }
}

GameObject& HierarchyReader::FindObject(const ContentValue& content, std::string_view path) {
    const ContentScope& scope = content.Scope();
    Ref<Transform> found;
    if (!path.starts_with('/')) {
        found = scope.self ? scope.self->GetTransform()->Find(path) : nullptr;
    } else if (scope.root) {
        found = scope.root->GetTransform()->Find(path.substr(1));
    } else if (scope.scene) {
        // "/Main/Panel" gives the root name "Main" and leaves "Panel" for `Find`; the 2 counts
        // both slashes. For "/Main" the remainder is empty, and `min` keeps `substr` within the
        // text. Of several roots with one name, the first is taken.
        const std::string_view rootName = path.substr(1, path.find('/', 1) - 1);
        const auto roots = scope.scene->LiveRoots();
        if (const auto root = std::ranges::find(roots, rootName, &Transform::Name); root != roots.end()) {
            found = (*root)->Find(path.substr(std::min(path.size(), rootName.size() + 2)));
        }
    }
    if (!found) {
        content.Fail(fmt::format("there is no object '{}'", path));
    }
    return *found->GetGameObject();
}

Component& HierarchyReader::FindComponent(const ContentValue& content, const GameObject& object,
                                          std::string_view selector) {
    // "Image[1]" gives the name "Image" and skips one match, so the second is returned; without an
    // index it is the first. Components of derived types count as matches too.
    const std::string_view name = selector.substr(0, selector.find('['));
    int toSkip = 0;
    if (name.size() < selector.size()) {
        std::from_chars(selector.data() + name.size() + 1, selector.data() + selector.size(), toSkip);
    }
    const TypeInfo* type = TypeTable::Find(name);
    for (const auto& component : object.Components()) {
        if (type && type->IsInstance(component.get()) && toSkip-- == 0) {
            return *component;
        }
    }
    content.Fail(fmt::format("'{}' has no component {}", object.Name(), selector));
}

GameObject& HierarchyReader::Build(const ContentValue& content, Scene& scene, GameObject* parent) {
    GameObject* object = nullptr;
    // A placed template is built completely first, so the keys next to "template" are applied over
    // what the template set.
    if (const std::optional<ContentValue> placed = content.Find("template")) {
        object = &BuildPlacedTemplate(*placed, scene, parent);
    } else {
        // An object without a name is called after its template, as a template's root usually is.
        const std::string name =
            _placing.empty() ? "GameObject" : _placing.back().substr(_placing.back().find_last_of('/') + 1);
        object = &GameObject::CreateAsleep(name, content.Find("rect") ? TypeOf<RectTransform>() : TypeOf<Transform>(),
                                           scene);
        // Parents have to be recorded before their children: `BuildTemplate` cleans up through the
        // first entry.
        _transforms.push_back(&*object->GetTransform());
        if (parent) {
            object->SetLayer(parent->GetLayer());
            object->GetTransform()->Unlink();
            object->GetTransform()->Link(&*parent->GetTransform());
        }
    }
    Apply(From(content, *object), *object);
    return *object;
}

GameObject& HierarchyReader::BuildPlacedTemplate(const ContentValue& content, Scene& scene, GameObject* parent) {
    const auto path = content.As<std::string>();
    const std::string file = path + std::string(AssetStore::TemplateSuffix);
    if (!ContentFiles::Find(file)) {
        content.Fail(fmt::format("there is no template '{}'", path));
    }
    // If A places B and B places A, `_placing` holds A and B when A comes up again, and the build
    // fails instead of recursing without end. The path is popped once built, so one template may
    // be placed many times side by side.
    if (std::ranges::find(_placing, path) != _placing.end()) {
        content.Fail(fmt::format("'{}' holds itself, in a cycle", path));
    }
    _placing.push_back(path);
    GameObject& object = Build(ContentDocument::Open(file).Root(), scene, parent);
    _placing.pop_back();
    return object;
}

void HierarchyReader::Apply(const ContentValue& content, GameObject& object) {
    Transform& transform = *object.GetTransform();
    for (const auto& [key, value] : content.Members()) {
        if (key == "name") {
            object.SetName(value.As<std::string>());
        } else if (key == "active") {
            object._isActiveSelf = value.AsBool();
        } else if (key == "layer") {
            SetLayerOfTree(object, value.As<Layer>());
        } else if (key == "position") {
            transform.SetLocalPosition(value.As<Vector3>());
        } else if (key == "rotation") {
            transform.SetLocalRotation(value.As<Quaternion>());
        } else if (key == "scale") {
            transform.SetLocalScale(ReadScale(value));
        } else if (key == "rect") {
            ReadRect(value, object);
        } else if (key == "components") {
            AddComponents(value, object);
        } else if (key == "children") {
            for (const ContentValue& child : value.Items()) {
                Build(child, *object.GetScene(), &object);
            }
        } else if (key == "overrides") {
            ApplyOverrides(value, object);
        } else if (key != "template") {
            // "template" passes without effect because `Build` has already dealt with it.
            value.Fail("an object has no such key");
        }
    }
}

void HierarchyReader::ApplyOverrides(const ContentValue& overrides, GameObject& object) {
    for (const auto& [key, value] : overrides.Members()) {
        // "Panel/Icon:Image[1]" changes the second `Image` of Panel/Icon, while "Panel/Icon" alone
        // changes the object with the same keys that `Apply` takes elsewhere.
        const std::string_view path = key.substr(0, key.find(':'));
        GameObject& target = FindObject(value, fmt::format("./{}", path));
        // A path with ".." could lead out of the placed template, and a "template" key would be
        // silently ignored by `Apply`, so both are refused.
        if (!target.GetTransform()->IsChildOf(*object.GetTransform()) || value.Find("template")) {
            value.Fail("an override can only change what is inside the placed template");
        }
        if (path.size() == key.size()) {
            Apply(From(value, target), target);
        } else {
            // The component is looked up now but its fields wait for `ReadComponents`. In them "."
            // means the target, while "/" keeps the meaning it has in the placing document.
            _pending.push_back({&FindComponent(value, target, key.substr(path.size() + 1)), From(value, target), true});
        }
    }
}

void HierarchyReader::AddComponents(const ContentValue& components, GameObject& object) {
    for (const ContentValue& content : components.Items()) {
        std::shared_ptr<Component> component = Cast<Component>(AssetStore::CreateObject(content, TypeOf<Component>()));
        if (Cast<Transform>(component.get())) {
            content.Fail("an object has its transform already");
        }
        _pending.push_back({&object.Attach(std::move(component)), content, false});
    }
}

void HierarchyReader::ReadRect(const ContentValue& content, GameObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) {
        content.Fail("the template's object has no rectangle");
    }
    // Spans the parent from corner to corner with no offset or extra size; the pivot stays as it
    // was.
    if (content.IsString() && content.AsText() == "fill") {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetAnchoredPosition({});
        rect->SetSizeDelta({});
        return;
    }
    for (const auto& [key, value] : content.Members()) {
        const auto vector = value.As<Vector2>();
        if (key == "anchor" || key == "anchorMin" || key == "anchorMax") {
            // "anchor" sets both corners to one point, while "anchorMin" and "anchorMax" each keep
            // the other corner as it currently is.
            rect->SetAnchors(key == "anchorMax" ? rect->AnchorMin() : vector,
                             key == "anchorMin" ? rect->AnchorMax() : vector);
        } else if (key == "pivot") {
            rect->SetPivot(vector);
        } else if (key == "position") {
            rect->SetAnchoredPosition(vector);
        } else if (key == "size") {
            rect->SetSizeDelta(vector);
        } else {
            value.Fail("a rectangle has only anchor, anchorMin, anchorMax, pivot, position and size");
        }
    }
}

// The returned value refers to the scope stored in `_scopes`, and `_pending` holds such values
// until the second pass, so stored scopes must not move when more are added.
ContentValue HierarchyReader::From(const ContentValue& content, GameObject& object) {
    ContentScope& scope = _scopes.emplace_back(content.Scope());
    scope.self = &object;
    // Only the outermost object of a template gets here without a root. Its descendants inherit
    // the scope, so "/" leads all of them to that object.
    if (!scope.scene && !scope.root) {
        scope.root = &object;
    }
    return content.In(scope);
}

}
