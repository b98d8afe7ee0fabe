#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Types/ContentValue.h"

namespace Kestrane::Engine {

class ContentDocument;
class GameObject;
struct OpenDocuments;
class Scene;

/// Where a value stands, which decides what its references mean.
struct ContentScope {
    const ContentDocument* document = nullptr;
    /// What "." is.
    GameObject* self = nullptr;
    /// What "/" is: a template's root, else the scene.
    GameObject* root = nullptr;
    Scene* scene = nullptr;
};

/// A parsed JSON content file.
class ContentDocument {
public:
    /// The file of that name, parsed once for each state of the content tree: once the tree changes, it is parsed again
    /// from the file that is then in use.
    static const ContentDocument& Open(const std::string& name);
    /// Runs `read` on the documents `aside`, made empty when it is: it parses afresh every file that it opens there,
    /// and keeps them there for the next call, while the documents opened before it stay as they were.
    static void ReadAside(std::shared_ptr<OpenDocuments>& aside, const Action<>& read);

    /// Throws `ContentError` with the line if the text is malformed.
    ContentDocument(std::string name, std::string_view text);
    ~ContentDocument();
    ContentDocument(const ContentDocument&) = delete;
    ContentDocument& operator=(const ContentDocument&) = delete;

    const std::string& Name() const { return _name; }
    ContentValue Root() const;
    /// The member `key` of `json`, or null if it has none, when `json` is this document's root: found by its name, not
    /// by a walk through the members, however many it has. Nothing when `json` is not the root.
    std::optional<const void*> FindInRoot(const void* json, std::string_view key) const;
    /// The way to a value, as "roots[Main].components[Image]._sprite". Searched for only when something is wrong.
    std::string PlaceOf(const void* json) const;

private:
    struct Tree;

    std::string _name;
    std::unique_ptr<Tree> _tree;
    ContentScope _scope;
};

}
