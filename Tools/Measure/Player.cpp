/*
 * Drives one game session by text commands and turns refusals into exceptions, so that a
 * measurement need not check its steps. Answers stay JSON text, from which `NumberIn` picks single
 * figures.
 */
#include "Tools/Measure/Player.h"

#include "Engine/Json/JsonReader.h"
#include "Game/Rooms/UIRoomSwiper.h"
#include "Tools/Measure/StartUp.h"

#include <fmt/format.h>

namespace Kestrane::Measure {
namespace {

Playtest::SessionSettings SettingsFor(const std::string& saves, bool isRendering,
                                      const std::optional<std::string>& content) {
    Playtest::SessionSettings settings{.dataFolder = saves, .isRendering = isRendering, .size = MeasuredSize};
    // The last folder hides the others.
    if (content) {
        settings.contentFolders.emplace_back(*content);
    }
    return settings;
}

}

// `_saves` is declared before `_interpreter`, so the folder exists when the session starts and is
// removed after the session is gone.
Player::Player(bool isRendering, const std::optional<std::string>& content)
    : _interpreter(SettingsFor(_saves.Path(), isRendering, content)) {}

Player::~Player() {
    _interpreter.GetSession().Quit();
}

std::string Player::Run(const std::string& command) {
    std::string answer = _interpreter.Execute(command);
    // Compares the text itself, so a successful answer has to begin exactly like this, without
    // spaces.
    if (!answer.starts_with(R"({"ok":true)")) {
        throw Error(fmt::format("'{}' answered {}", command, answer));
    }
    return answer;
}

int Player::RoomCount() {
    Run("wait rooms");
    // The swiper is used unchecked, which is why the wait for the rooms screen comes first.
    return static_cast<int>(SceneManager::FindFirst<Game::Runtime::UIRoomSwiper>()->RoomElements().size());
}

void Player::PlayEveryLevel(const Action<int>& play) {
    for (int room = 0, count = RoomCount(); room < count; ++room) {
        Run(fmt::format("enter {}", room));
        play(room);
        // A refused command throws, so `play` must end where the game still accepts `leave`.
        Run("leave");
    }
}

double NumberIn(const std::string& answer, std::string_view name) {
    JsonReader reader(answer, JsonReader::Extent::WholeText);
    for (const JsonToken* token = &reader.Next(); token->kind != JsonToken::Kind::End; token = &reader.Next()) {
        // The first such name counts, at any depth: `{"a":{"frames":3},"frames":5}` gives 3. A
        // string value with the same text is not a name and does not match.
        if (token->kind == JsonToken::Kind::Name && token->text == name) {
            return std::stod(reader.Next().text);
        }
    }
    throw FormatError(fmt::format("The answer {} has no '{}'.", answer, name));
}

}
