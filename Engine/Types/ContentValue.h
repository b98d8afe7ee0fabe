#pragma once

#include "Engine/Types/TypeInfo.h"

namespace Kestrane::Engine {

struct ContentScope;
template <class T>
struct ValueCodec;

/// One value of a content file, valid while that file is being read. Whatever is wrong with it throws a
/// `ContentError` that names the file and the place.
///
/// A type with a short form of its own declares `void Read(const ContentValue& content)`.
class ContentValue {
public:
    ContentValue(const void* json, const ContentScope& scope) : _json(json), _scope(&scope) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    template <class T>
    T As() const {
        T value{};
        ValueCodec<T>::Read(value, *this);
        return value;
    }

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsNumber() const;
    std::string_view AsText() const;

    std::vector<ContentValue> Items() const;
    std::vector<std::pair<std::string_view, ContentValue>> Members() const;
    std::optional<ContentValue> Find(std::string_view key) const;
    /// A member that must be there.
    ContentValue operator[](std::string_view key) const;

    /// Sets the fields of `self`, an object of exactly `type`, from the members that are not in `otherKeys`.
    void ReadFields(void* self, const TypeInfo& type, std::span<const std::string_view> otherKeys = {}) const;
    /// What this value points at: an object of the same file, a template or an asset. Null gives null.
    Object* ReadReference(const TypeInfo& wanted) const;
    /// An asset by its path, or an object written in place as `{"type": ..., fields}`. Null gives null.
    std::shared_ptr<Object> ReadShared(const TypeInfo& wanted) const;
    /// A content path, checked to exist but not loaded.
    std::string ReadPath() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    const ContentScope& Scope() const { return *_scope; }
    /// The same value, with its object paths seen from somewhere else.
    ContentValue In(const ContentScope& scope) const { return {_json, scope}; }

private:
    const void* _json;
    const ContentScope* _scope;
};

}
