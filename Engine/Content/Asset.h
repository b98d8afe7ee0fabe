#pragma once

#include "Engine/Base/Object.h"

namespace Kestrane::Engine {

/// Shared data that content refers to by path. A path has one live object at a time; hold it by `std::shared_ptr`.
class Asset : public Object {
public:
    static void Describe(Type<Asset>& type);

    /// The last part of its path.
    const std::string& Name() const { return _name; }
    /// Stable and unique, for saves to hold. A picture's or a sound's is its path.
    const std::string& Id() const { return _id; }
    /// For the loader, and for assets that code makes.
    void SetIdentity(std::string name, std::string id);

    std::string ToString() const override;

    /// The store is about to let go of it.
    virtual void OnUnload() {}

private:
    std::string _name;
    std::string _id;
};

/// A file's text. Any content path that has its extension loads as one.
class TextAsset final : public Asset {
public:
    static void Describe(Type<TextAsset>& type);

    TextAsset() = default;
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}
