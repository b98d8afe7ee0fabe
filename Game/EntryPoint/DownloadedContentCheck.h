#pragma once

#include "Engine/Network/ContentDownload.h"

#include <string>
#include <vector>

namespace Kestrane::Game::Runtime::inline EntryPoint {

/// Whether a downloaded label's files can be put into use: each that the game reads as content is read as it will be,
/// in the place of the shipped file of its name, so that a file that matches its digest but is broken as content never
/// replaces one that works.
class DownloadedContentCheck {
public:
    /// Reads the files `names` under `folder`: assets (a level's layout included), templates, scenes and other JSON
    /// documents, every sprite of the sprite index, pictures, sounds and fonts, each with the reader that the game
    /// uses; any other file passes unread. Throws `ContentError` naming the first file that
    /// fails and why. Whatever it read is forgotten after.
    static void Check(const std::string& folder, const std::vector<std::string>& names);
    /// The same, some bytes' worth of the files a frame: the text of each JSON file a piece at a time, before the
    /// game's reader takes it apart, and then the sprites of the index and the assets of a list a few hundred at a
    /// time. What it has read is forgotten once it ends or throws.
    static ContentDownload::CheckStep Begin(const std::string& folder, const std::vector<std::string>& names);
};

}
