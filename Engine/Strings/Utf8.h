#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>
#include <string_view>

/// All text is UTF-8. Whatever is not valid reads as U+FFFD.
namespace Kestrane::Engine::Utf8 {

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);
/// In characters.
int Length(std::string_view text);

/// The text of a file: UTF-8, unless a byte-order mark names UTF-16 or UTF-32. The mark is dropped.
std::string FromBytes(std::string_view bytes);

bool IsLetter(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Each word gets a capital and then small letters; words that are all capitals stay as they are.
std::string ToTitleCase(std::string_view text);

}
