/*
 * Opens the same level on screens of four shapes and checks that the top bar's contents stay
 * inside its frame and that the room's bar sits just under the room's picture. Everything is
 * brought to screen pixels with y growing upwards before it is compared: interface elements
 * through their canvas, the picture through the camera that carries it. Each shape gets its own
 * data folder and its own session.
 */
#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Text.h"
#include "Game/Rooms/RoomCameraHolder.h"
#include "Match3/Hud/OptionsButtonController.h"
#include "Match3/Hud/RoomNewUI.h"
#include "Tests/Playthroughs/OnScreen.h"
#include "Tests/Playthroughs/Player.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>

namespace Kestrane::Tests {
namespace {

/// The room's picture, as the camera that carries it shows it.
Rect PictureOnScreen(const SpriteRenderer& picture, const Camera& camera) {
    const Vector2 size = picture.GetSprite()->Size();
    const Vector2 pivot = picture.GetSprite()->Pivot();
    const Matrix4 toWorld = picture.GetTransform()->LocalToWorld();
    const auto onScreen = [&](Vector2 local) {
        return camera.WorldToScreenPoint(Vector3(toWorld * Vector4(local, 0, 1)));
    };
    // The pivot is a fraction of the size: a picture of 10 by 6 with its pivot in the middle runs
    // from (-5, -3) to (5, 3). Two opposite corners are enough while the picture is not turned on
    // screen.
    return Rect::FromCorners(onScreen(-size * pivot), onScreen(size * (Vector2(1) - pivot)));
}

TEST(LevelLayoutPlaythrough,
     TheTopBarKeepsItsMenuButtonAndMovesInsideItsFrameAndTheRoomsBarStaysUnderTheRoomOnEveryShape) {
    for (const Vector2Int& size :
         {Vector2Int(540, 960), Vector2Int(720, 1280), Vector2Int(540, 1260), Vector2Int(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        const TemporaryFolder data;
        std::ofstream(data.Path() / "preferences.json") << R"({"LevelAmountDone": 5, "LastTutorialCompleted": 3})";
        Player play(SessionSettings{.dataFolder = data.Path().string(), .size = size});
        play.Play({"enter 5", "wait 1"});

        const Ref<Game::Runtime::RoomCameraHolder> room = SceneManager::FindFirst<Game::Runtime::RoomCameraHolder>();
        ASSERT_TRUE(room);
        const Rect bar = OnScreen(*room->CanvasRectTrans()->Find("Bar").As<RectTransform>());
        // The bar's frame is 16 of its picture's pixels deep at the top and 28, with its shadow, at the bottom.
        const float frameScale = bar.height / 230;
        const Rect button = OnScreen(
            *SceneManager::FindFirst<Match3::Runtime::OptionsButtonController>()->GetTransform().As<RectTransform>());
        // For a bar 115 pixels high the scale is 0.5, so the button must end at least 8 pixels
        // below the bar's top and start at least 14 above its bottom.
        EXPECT_LE(button.Max().y, bar.Max().y - 16 * frameScale)
            << "the menu button pokes out over the top bar's frame";
        EXPECT_GE(button.y, bar.y + 28 * frameScale) << "the menu button hangs below the top bar";
        // The moves left swell by a fifth and more as they beat, once only a few are left; with their outline they
        // keep clear of the frame even then.
        const Ref<Text> moves = room->CanvasRectTrans()->Find("Bar/Moves")->GetComponentInChildren<Text>();
        ASSERT_TRUE(moves);
        // Starts at the largest float so that the first character replaces it; afterwards it holds
        // the lowest edge among the characters, in the text's own units.
        float inkBottom = std::numeric_limits<float>::max();
        for (const TextCharacter& character : moves->Characters()) {
            inkBottom = std::min(inkBottom, character.quad.Min().y);
        }
        const Ref<Canvas> canvas = moves->GetComponentInParent<Canvas>();
        // Allows 7 units for the outline and then scales about the text's origin: a lowest edge of
        // -20 becomes -27 and then -32.94. Only the height is used, so x can be 0.
        const float swollenBottom =
            canvas->WorldToScreenPoint(moves->GetTransform()->TransformPoint({0, (inkBottom - 7) * 1.22F, 0})).y;
        EXPECT_GE(swollenBottom, bar.y + 28 * frameScale) << "the moves left run over the top bar's frame";

        // Takes the first renderer of that name under the room's camera, or null, which the
        // assertion below catches before the picture is measured.
        const Ref<SpriteRenderer> picture = [&] {
            for (const Ref<SpriteRenderer>& renderer : room->RoomCamera()->GetComponentsInChildren<SpriteRenderer>()) {
                if (renderer->GetGameObject()->Name() == "Background") {
                    return renderer;
                }
            }
            return Ref<SpriteRenderer>();
        }();
        ASSERT_TRUE(picture) << "the level shows its room";
        const Rect shownRoom = PictureOnScreen(*picture, *room->RoomCamera());
        const Rect progress =
            OnScreen(*SceneManager::FindFirst<Match3::Runtime::RoomNewUI>()->GetTransform().As<RectTransform>());
        const float gap = shownRoom.y - progress.Max().y;
        // Together the two checks leave a narrow band: under a room 600 pixels high the gap must
        // be more than 0 and less than 60.
        EXPECT_GT(gap, 0) << "the room's bar covers the room";
        EXPECT_LT(gap, shownRoom.height / 10) << "the room's bar stands apart from its room";
    }
}

}
}
