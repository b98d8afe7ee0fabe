#pragma once

#include "Engine/Strings/Format.h"
#include "Engine/Strings/Regex.h"

namespace Kestrane::Core::Runtime::inline Extensions {

/// Building text in a string.
class StringBuilderExtensions {
public:
    /// Appends the line "name: value".
    template <class T>
    static void AppendParameter(std::string& builder, std::string_view name, const T& value) {
        builder.append(name).append(": ").append(ToText(value)).append("\n");
    }

    /// The position is the one in the text that was matched, so replace several from the last to the first.
    static void ReplaceGroup(std::string& builder, const RegexMatch& group, std::string_view text) {
        builder.replace(group.position, group.Value().size(), text);
    }
};

}
