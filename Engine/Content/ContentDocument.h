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
    struct Tree;

public:
    class Opening;

    /// The file of that name, parsed once for each state of the content tree: once the tree changes, it is parsed again
    /// from the file that is then in use. What an `Opening` has opened is not parsed again.
    static const ContentDocument& Open(const std::string& name);
    /// Runs `read` on the documents `aside`, made empty when it is: it parses afresh every file that it opens there,
    /// and keeps them there for the next call, while the documents opened before it stay as they were.
    static void ReadAside(std::shared_ptr<OpenDocuments>& aside, const Action<>& read);
    /// Lets go of the documents `aside`, some `budget` bytes of text's worth, taken from it, so that thousands go over
    /// frames; answers whether all are gone, and `aside` with them.
    static bool LetGoOf(std::shared_ptr<OpenDocuments>& aside, std::int64_t& budget);
    /// How many bytes of text have been parsed into documents so far, a text as often as it was parsed: what some
    /// frames parsed is the difference across them.
    static std::int64_t ParsedBytes();

    /// Throws `ContentError` with the line if the text is malformed.
    ContentDocument(std::string name, std::string_view text);
    /// The tree that an `Opening` has read to its end. Throws `ContentError` as the text's own would.
    ContentDocument(std::string name, std::unique_ptr<Tree> tree);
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
    std::string _name;
    std::unique_ptr<Tree> _tree;
    ContentScope _scope;
};

/// A file opened as `ContentDocument::Open` opens it, but read and parsed a piece at a time, for one too large to parse
/// in a frame. `Open` is an opening in one piece, and a text is parsed the same way, so all read alike and fail alike.
class ContentDocument::Opening {
public:
    explicit Opening(std::string name);
    ~Opening();
    Opening(Opening&& other) noexcept;
    Opening& operator=(Opening&& other) noexcept;

    /// Goes on, some `budget` bytes of text's worth, taken from it, and answers whether the file is open: from then on
    /// `Open` finds it without parsing it, for the content tree as it was when the first step began. Once the tree has
    /// changed, what it read is let go of, and `Open` parses the file that is then in use. Throws `ContentError` as
    /// `Open` does.
    bool Step(std::int64_t& budget);

private:
    struct Reading;

    std::string _name;
    std::unique_ptr<Reading> _reading;
    bool _isDone = false;
};

}
