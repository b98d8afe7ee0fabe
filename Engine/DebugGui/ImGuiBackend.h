#pragma once

#include "Engine/DebugGui/GuiBackend.h"
#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/DrawList.h"

#include <unordered_map>

struct ImGuiContext;
struct ImFont;

namespace Kestrane::Engine {

class Graphics;
class Texture;

/// Lays the debug interface out with Dear ImGui and draws its triangles over everything, in the overlay. It takes the
/// device's pointer and keys itself, so that it still works while the game's input is suspended for it. One frame of
/// it runs from the layout to the end of the interface pass.
class ImGuiBackend final : public GuiBackend, public Object {
public:
    explicit ImGuiBackend(Graphics& graphics);
    ~ImGuiBackend() override;
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    void BeginWindow(const Rect& area, std::string_view title) override;
    void EndWindow() override;
    void BeginGroup(GuiGroup group, const GuiOptions& options) override;
    void EndGroup(GuiGroup group) override;
    bool Draw(GuiControl control, std::string& text, const GuiOptions& options) override;
    Vector2 Measure(std::string_view text, const GuiStyle& style) override;

private:
    struct Group {
        GuiGroup kind;
        unsigned id = 0;
        int items = 0;
        bool isFilling = false;
        /// Of what followed the item that fills the row, so far.
        std::optional<float> trailingWidth;
    };

    void BeginFrame();
    void EndFrame();
    /// Ends the open window, and whatever groups are still open in it.
    void CloseWindow();
    void PopGroup();
    void AddToOverlay(DrawList& list);
    void OnKey(Key key);
    void OnText(const std::string& text);

    /// Puts the next item beside the last one in a row.
    void PlaceItem();
    /// Notes the width of a row's items after the one that fills it.
    void MeasureItem();
    /// What an item that fills the width of its row may take: what the row had after it in the last frame is left.
    float FillWidth();
    float FontSize(const GuiStyle& style) const;
    Vector2 FramePadding(const GuiStyle& style) const;
    Vector2 TextSize(std::string_view text, float fontSize) const;
    void DrawLabel(const std::string& text, const GuiOptions& options, float fontSize);

    ImGuiContext* _context = nullptr;
    ImFont* _font = nullptr;
    /// ImGui reads it while it builds the atlas, and keeps no copy.
    std::string _fontBytes;
    std::shared_ptr<Texture> _fontTexture;
    std::vector<Group> _groups;
    std::vector<Key> _keysDown;
    std::unordered_map<unsigned, float> _trailingWidths;
    int _nextId = 0;
    int _windows = 0;
    bool _isInFrame = false;
    bool _hasDrawData = false;
};

}
