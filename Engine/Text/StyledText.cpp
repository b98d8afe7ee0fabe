/*
 * Turns tagged text into a list of characters that each carry their full style. Parse cuts the
 * text into tags and runs; TagParser keeps the open tags and stamps their combined style on each
 * run it appends. Whatever TakeTag refuses is appended as ordinary text. Plain uses the same
 * parser but never offers it a tag.
 */
#include "Engine/Text/StyledText.h"

#include "Engine/Strings/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Kestrane::Engine {

namespace {

class TagParser {
public:
    explicit TagParser(float fontSize) : _fontSize(fontSize) {}

    void Append(std::string_view text) {
        StyledCharacter styled;
        // Goes from the outermost tag to the innermost, so the inner one wins, and closing it
        // brings the outer style back. Sizes replace each other and do not multiply: 50% inside
        // 50% is still 0.5.
        for (const OpenTag& tag : _open) {
            ApplyTag(tag, styled);
        }
        for (const char32_t character : Utf8::Decode(text)) {
            styled.character = character;
            _result.characters.push_back(styled);
        }
    }

    /// `tag` is what stands between the brackets. Returns whether it is one.
    bool TakeTag(std::string_view tag) {
        if (tag == "br") {
            Append("\n");
            return true;
        }
        if (tag.starts_with('/')) {
            // Searches from the innermost tag, and tags may close out of order: after "<b><i></b>"
            // the italics stay open.
            const auto open = std::ranges::find(_open.rbegin(), _open.rend(), tag.substr(1), &OpenTag::name);
            if (open == _open.rend()) {
                return false;
            }
            // base() points one past the element found, hence the step back.
            _open.erase(std::prev(open.base()));
            return true;
        }
        const std::string_view name = tag.substr(0, tag.find('='));
        // A tag without "=" has nothing after its name; min keeps the start within the tag, where
        // substr would otherwise throw.
        std::string_view value = tag.substr(std::min(tag.size(), name.size() + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // The link number is the place its value will take in the list, if the tag is accepted.
        const OpenTag open{name, value, static_cast<int>(_result.links.size())};
        // Trying the tag on a throwaway style refuses unknown names and bad values before anything
        // is stored.
        if (StyledCharacter trial; !ApplyTag(open, trial)) {
            return false;
        }
        if (name == "link") {
            _result.links.emplace_back(value);
        }
        _open.push_back(open);
        return true;
    }

    StyledText TakeResult() { return std::move(_result); }

private:
    // The views point into the text being parsed, which must outlive the parser.
    struct OpenTag {
        std::string_view name;
        std::string_view value;
        int link;
    };

    bool ApplyTag(const OpenTag& tag, StyledCharacter& style) const {
        if (tag.name == "b") {
            style.isBold = true;
        } else if (tag.name == "i") {
            style.isItalic = true;
        } else if (tag.name == "u") {
            style.isUnderlined = true;
        } else if (tag.name == "link") {
            style.link = tag.link;
        } else if (tag.name == "color") {
            style.color = Color::Parse(tag.value);
            return style.color.has_value();
        } else if (tag.name == "size") {
            float size = 0;
            std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), size);
            // "150%" gives 1.5, and "40" at font size 20 gives 2. Unreadable text leaves `size` at
            // 0, which the check below refuses.
            style.scale = size / (tag.value.ends_with('%') ? 100 : _fontSize);
            return std::isfinite(style.scale) && style.scale > 0;
        } else {
            return false;
        }
        return true;
    }

    float _fontSize;
    std::vector<OpenTag> _open;
    StyledText _result;
};

}

StyledText StyledText::Parse(std::string_view text, float fontSize) {
    TagParser parser(fontSize);
    while (!text.empty()) {
        const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (end != std::string_view::npos && parser.TakeTag(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
        } else {
            // Looking for the next bracket from 1 lets a refused "<" pass as text, and makes each
            // run at least one byte long, so the loop always ends.
            const std::string_view run = text.substr(0, text.find('<', 1));
            parser.Append(run);
            text.remove_prefix(run.size());
        }
    }
    return parser.TakeResult();
}

StyledText StyledText::Plain(std::string_view text) {
    // The font size matters only to size tags, and none are opened here.
    TagParser parser(1);
    parser.Append(text);
    return parser.TakeResult();
}

}
