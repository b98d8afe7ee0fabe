/*
 * Turns the engine's immediate-mode calls into Dear ImGui calls and hands the resulting triangles
 * to the overlay. BeginFrame starts an ImGui frame at the layout phase, the drawers then open
 * windows, groups and controls, EndFrame renders at the interface phase, and AddToOverlay copies
 * the result whenever the overlay is drawn. Calls that build the interface do nothing outside that
 * span. `_groups` mirrors ImGui's own nesting: it is empty while no window is open, and its first
 * entry is the window's root column. Ids are counted anew in each window, which lets widths
 * measured in one frame serve the next.
 */
#include "Engine/DebugGui/ImGuiBackend.h"

#include "Engine/Base/Services.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Texture.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cfloat>
#include <cstring>

namespace Kestrane::Engine {
namespace {

/// The atlas holds the glyphs at this size; every other size is a scale of it.
constexpr float AtlasFontSize = 32;
constexpr float DefaultFontSize = 16;
constexpr auto FontFile = "Fonts/Quicksand-Medium.ttf";

/// A font only for the debug interface, so that a glyph added for the game's texts never rebuilds it.
std::string ReadFont() {
    try {
        return ContentFiles::Read(FontFile);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The debug interface falls back to its built-in font: {}", error.what()));
        return {};
    }
}

/// Rich-text labels carry tags for bold, italics, sizes and colours, which this interface does not show.
std::string WithoutTags(std::string_view text) {
    // Names are matched exactly and without their value: "<color=red>Hi</color>" becomes "Hi",
    // while "<u>" and a "<" with no ">" after it stay in the text.
    static constexpr std::array<std::string_view, 4> tags{"b", "i", "size", "color"};
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '<') {
            if (const std::size_t end = text.find('>', index); end != std::string_view::npos) {
                std::string_view tag = text.substr(index + 1, end - index - 1);
                if (tag.starts_with('/')) {
                    tag.remove_prefix(1);
                }
                tag = tag.substr(0, tag.find('='));
                if (std::ranges::find(tags, tag) != tags.end()) {
                    // The loop's own increment then steps past the ">".
                    index = end;
                    continue;
                }
            }
        }
        plain.push_back(text[index]);
    }
    return plain;
}

/// The skin's scroll-bar size, and for a top window its padding, are read as the window begins.
int PushWindowStyle(bool isTopWindow) {
    const GuiSkin& skin = Services::Get<GuiSkin>();
    int pushed = 0;
    if (skin.scrollbarSize > 0) {
        ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, skin.scrollbarSize);
        ++pushed;
    }
    if (isTopWindow && skin.windowPadding >= 0) {
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {skin.windowPadding, skin.windowPadding});
        ++pushed;
    }
    return pushed;
}

ImU32 ToImGui(const Color& color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

Color FromImGui(ImU32 color) {
    const ImVec4 channels = ImGui::ColorConvertU32ToFloat4(color);
    return {channels.x, channels.y, channels.z, channels.w};
}

}

ImGuiBackend::ImGuiBackend(Graphics& graphics) : _context(ImGui::CreateContext()), _fontBytes(ReadFont()) {
    // CreateContext makes the new context current only if there was none, so it is chosen
    // explicitly before any settings are made.
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the debug interface outlives the run.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (int key = 0; key <= static_cast<int>(Key::F1); ++key) {
        static constexpr std::array keyMap{ImGuiKey_Escape,  ImGuiKey_Enter,     ImGuiKey_Backspace,
                                           ImGuiKey_Delete,  ImGuiKey_LeftArrow, ImGuiKey_RightArrow,
                                           ImGuiKey_UpArrow, ImGuiKey_DownArrow, ImGuiKey_Home,
                                           ImGuiKey_End,     ImGuiKey_Tab,       ImGuiKey_Space};
        if (static_cast<std::size_t>(key) < keyMap.size()) {
            // KeysDown is indexed by the engine's key numbers, and KeyMap tells ImGui which number
            // means which of its keys: 0 is Escape, 1 is Enter, and so on to 11 for Space. Higher
            // numbers get no entry.
            io.KeyMap[keyMap[static_cast<std::size_t>(key)]] = key;
        }
    }
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 0;

    ImFontConfig config;
    // The bytes belong to `_fontBytes`. If the atlas owned them, it would try to free the string's
    // memory.
    config.FontDataOwnedByAtlas = false;
    if (!_fontBytes.empty()) {
        _font = io.Fonts->AddFontFromMemoryTTF(_fontBytes.data(), static_cast<int>(_fontBytes.size()), AtlasFontSize,
                                               &config);
    }
    // Reached when the file could not be read, and also when its bytes gave no font.
    if (!_font) {
        config.SizePixels = AtlasFontSize;
        _font = io.Fonts->AddFontDefault(&config);
    }
    unsigned char* bytes = nullptr;
    int width = 0;
    int height = 0;
    // This call builds the atlas, so the fonts have to be added before it. `bytes` points into the
    // atlas's own memory, which is why the pixels are copied before ClearTexData releases them.
    io.Fonts->GetTexDataAsRGBA32(&bytes, &width, &height);
    Pixels pixels({width, height});
    std::memcpy(pixels.bytes.data(), bytes, pixels.bytes.size());
    _fontTexture = std::make_shared<Texture>(std::move(pixels));
    // ImGui stores the bare pointer and returns it with its draw commands, where AddToOverlay
    // casts it back. `_fontTexture` keeps the texture alive meanwhile.
    io.Fonts->SetTexID(_fontTexture.get());
    io.Fonts->ClearTexData();

    Application::On(FramePhase::Layout) += {this, &ImGuiBackend::BeginFrame};
    Application::On(FramePhase::Gui) += {this, &ImGuiBackend::EndFrame};
    graphics.DrawingOverlay += {this, &ImGuiBackend::AddToOverlay};
    Input::KeyPressed() += {this, &ImGuiBackend::OnKey};
    Input::TextEntered() += {this, &ImGuiBackend::OnText};
}

ImGuiBackend::~ImGuiBackend() {
    // Members are destroyed after this body, so the font bytes and the texture that the atlas
    // refers to outlast the context.
    ImGui::DestroyContext(_context);
}

void ImGuiBackend::BeginFrame() {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // ImGui expects time to advance between frames, so a frame that took no time counts as a
    // ten-thousandth of a second.
    io.DeltaTime = std::max(FrameTime::UnscaledDeltaTime(), 1e-4F);
    // Keys come as presses only: each is held down for the frame in which it arrived.
    std::ranges::fill(io.KeysDown, false);
    // The exchange empties the queue, so a key pressed once is up again in the next frame.
    for (const Key key : std::exchange(_keysDown, {})) {
        io.KeysDown[static_cast<int>(key)] = true;
    }
    const Vector2 pointer = Input::DevicePointerPosition();
    // The pointer counts from the bottom and ImGui from the top: on a screen 1080 high, a pointer
    // at 1000 is at 80 for ImGui.
    io.MousePos = {pointer.x, io.DisplaySize.y - pointer.y};
    io.MouseDown[0] = Input::IsDevicePointerDown();
    ImGui::NewFrame();
    // `_trailingWidths` is not cleared with these, because FillWidth needs what the last frame
    // measured.
    _groups.clear();
    _windows = 0;
    _isInFrame = true;
}

void ImGuiBackend::EndFrame() {
    // Render needs a NewFrame before it, so an end without a beginning, or a second end, is
    // ignored.
    if (!std::exchange(_isInFrame, false)) {
        return;
    }
    ImGui::SetCurrentContext(_context);
    // A drawer that threw may have left its window open, which ImGui would not survive.
    CloseWindow();
    ImGui::Render();
    _hasDrawData = true;
}

void ImGuiBackend::AddToOverlay(DrawList& list) {
    if (!_hasDrawData) {
        return;
    }
    ImGui::SetCurrentContext(_context);
    const ImDrawData* data = ImGui::GetDrawData();
    // Between NewFrame and Render ImGui has no valid draw data, and then nothing is added.
    if (!data || !data->Valid) {
        return;
    }
    // ImGui counts from the top, the overlay from the bottom.
    const float height = data->DisplaySize.y;
    for (int listIndex = 0; listIndex < data->CmdListsCount; ++listIndex) {
        const ImDrawList& commands = *data->CmdLists[listIndex];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            // A command with a callback carries no triangles to copy.
            if (command.UserCallback || command.ElemCount == 0) {
                continue;
            }
            Brush brush;
            brush.state.texture = static_cast<const Texture*>(command.TextureId);
            // ClipRect holds left, top, right and bottom. Flipping swaps the vertical pair: at a
            // height of 1080, a clip from 100 to 300 becomes 780 to 980, so the lower corner comes
            // from `w`.
            brush.state.clip = Rect::FromCorners({command.ClipRect.x, height - command.ClipRect.w},
                                                 {command.ClipRect.z, height - command.ClipRect.y});
            for (unsigned element = 0; element < command.ElemCount; ++element) {
                // The list takes plain vertices, so the indices are resolved here and a corner
                // shared by two triangles is added twice. Indices count from the command's
                // VtxOffset, not from the start of the buffer.
                const ImDrawVert& vertex = commands.VtxBuffer[static_cast<int>(
                    command.VtxOffset + commands.IdxBuffer[static_cast<int>(command.IdxOffset + element)])];
                list.AddVertex(brush, {vertex.pos.x, height - vertex.pos.y}, {vertex.uv.x, vertex.uv.y},
                               FromImGui(vertex.col));
            }
        }
    }
}

void ImGuiBackend::OnKey(Key key) {
    // Held until the next BeginFrame, since a press may arrive at any point of the frame.
    _keysDown.push_back(key);
}

void ImGuiBackend::OnText(const std::string& text) {
    ImGui::SetCurrentContext(_context);
    ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
}

void ImGuiBackend::BeginWindow(const Rect& area, std::string_view title) {
    if (!_isInFrame) {
        return;
    }
    ImGui::SetCurrentContext(_context);
    // Windows do not nest: one left open by a drawer that failed ends here.
    CloseWindow();
    ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSize({area.width, area.height});
    // ImGui hides what follows "##" but counts it in the window's identity, so two windows titled
    // "Log" become "Log##0" and "Log##1" and stay apart. The number restarts with each frame, so a
    // window keeps its identity as long as the windows begin in the same order with the same
    // titles.
    const std::string name = fmt::format("{}##{}", title, _windows++);
    const int pushed = PushWindowStyle(true);
    // The result is ignored because ImGui wants an End for every Begin, even when the window is
    // not visible.
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings | (title.empty() ? ImGuiWindowFlags_NoTitleBar : 0));
    ImGui::PopStyleVar(pushed);
    // The root column marks the window as open. It has no ImGui group behind it, so only
    // CloseWindow removes it.
    _groups.push_back({GuiGroup::Column});
    // Counting from 0 gives the same sequence of calls the same ids in every frame, which keeps
    // text focus, scroll positions and trailing widths with their owners. A control that appears
    // or vanishes shifts the ids of those after it.
    _nextId = 0;
}

void ImGuiBackend::EndWindow() {
    if (_isInFrame) {
        CloseWindow();
    }
}

void ImGuiBackend::CloseWindow() {
    if (_groups.empty()) {
        return;
    }
    // Stops at the root column, which End closes rather than EndGroup.
    while (_groups.size() > 1) {
        PopGroup();
    }
    _groups.clear();
    ImGui::End();
}

void ImGuiBackend::PlaceItem() {
    if (_groups.empty()) {
        return;
    }
    // ImGui starts a new line after each item by itself, so only a row's second and later items
    // need SameLine. It must run before the item is drawn or its width is worked out.
    if (_groups.back().kind == GuiGroup::Row && _groups.back().items > 0) {
        ImGui::SameLine();
    }
    ++_groups.back().items;
}

void ImGuiBackend::MeasureItem() {
    if (_groups.empty()) {
        return;
    }
    Group& group = _groups.back();
    // Must directly follow the item, as ImGui reports the size of the last one only. The filling
    // item starts the sum at 0, and later ones add their width and the gap before them: two
    // buttons 40 wide with gaps of 8 give 48, then 96. Items before the filling one are not
    // counted, since no sum exists yet.
    if (std::exchange(group.isFilling, false)) {
        group.trailingWidth = 0;
    } else if (group.trailingWidth) {
        *group.trailingWidth += ImGui::GetItemRectSize().x + ImGui::GetStyle().ItemSpacing.x;
    }
}

float ImGuiBackend::FillWidth() {
    const float available = ImGui::GetContentRegionAvail().x;
    if (_groups.empty() || _groups.back().kind != GuiGroup::Row) {
        return available;
    }
    Group& row = _groups.back();
    const auto found = _trailingWidths.find(row.id);
    // Tells MeasureItem that the item about to be drawn is the one that fills the row.
    row.isFilling = true;
    // With 400 left and 96 measured after it in the last frame, the item gets 304. A row not seen
    // before has no entry, so its item takes all 400 for one frame. The lower bound of 1 matters
    // because ImGui reads 0 and negative widths as requests for automatic sizes.
    return std::max(1.0F, available - (found != _trailingWidths.end() ? found->second : 0));
}

void ImGuiBackend::BeginGroup(GuiGroup group, const GuiOptions& options) {
    if (!_isInFrame || _groups.empty()) {
        return;
    }
    // Counts the new group as an item of its parent, so it has to come before the push below.
    PlaceItem();
    if (group == GuiGroup::ScrollView) {
        // No size fills what is left of the row or the column.
        const float width = options.width > 0 ? options.width : (options.expandWidth ? FillWidth() : 0);
        const float height = options.height > 0 ? options.height : 0;
        const std::string name = fmt::format("scroll{}", _nextId++);
        const int pushed = PushWindowStyle(false);
        // A child without a border drops its window padding unless this flag is set.
        ImGui::BeginChild(ImGui::GetID(name.c_str()), {width, height}, false, ImGuiWindowFlags_AlwaysUseWindowPadding);
        ImGui::PopStyleVar(pushed);
        if (options.isScrolledToStart) {
            // Acts on the current window, which is the child from BeginChild on.
            ImGui::SetScrollX(0);
            ImGui::SetScrollY(0);
        }
    } else {
        ImGui::BeginGroup();
    }
    const std::string name = fmt::format("group{}", _nextId++);
    // The id is taken inside the new group, and it is the key under which a row's trailing width
    // is kept from frame to frame.
    _groups.push_back({.kind = group, .id = ImGui::GetID(name.c_str())});
}

void ImGuiBackend::EndGroup(GuiGroup /*group*/) {
    // A surplus end is ignored, so it cannot remove the window's root column.
    if (_isInFrame && _groups.size() > 1) {
        PopGroup();
    }
}

void ImGuiBackend::PopGroup() {
    // The innermost group ends, whatever kind the caller names, so that ImGui's own stack always matches.
    const Group ended = _groups.back();
    if (ended.trailingWidth) {
        // Stored only if the row had a filling item, ready for FillWidth in the next frame.
        _trailingWidths[ended.id] = *ended.trailingWidth;
    }
    _groups.pop_back();
    if (ended.kind == GuiGroup::ScrollView) {
        ImGui::EndChild();
    } else {
        ImGui::EndGroup();
    }
    // The finished group now counts as a single item of its parent, so this has to follow both the
    // pop and ImGui's end call.
    MeasureItem();
}

float ImGuiBackend::FontSize(const GuiStyle& style) const {
    return style.fontSize > 0 ? static_cast<float>(style.fontSize) : DefaultFontSize;
}

// Measures from the font directly at the given size, with no wrapping, so it needs neither an open
// window nor a current font scale.
Vector2 ImGuiBackend::TextSize(std::string_view text, float fontSize) const {
    const ImVec2 size = _font->CalcTextSizeA(fontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
    return {size.x, size.y};
}

Vector2 ImGuiBackend::FramePadding(const GuiStyle& style) const {
    const float fontSize = FontSize(style);
    // Without a padding of its own, a style gets one in proportion to its text: at size 16 that is
    // 8 at the sides and 4.8 above and below.
    return style.padding > 0 ? Vector2(style.padding) : Vector2(fontSize * 0.5F, fontSize * 0.3F);
}

Vector2 ImGuiBackend::Measure(std::string_view text, const GuiStyle& style) {
    // The size of a button of that style.
    return TextSize(text, FontSize(style)) + FramePadding(style) * 2.0F;
}

void ImGuiBackend::DrawLabel(const std::string& text, const GuiOptions& options, float fontSize) {
    // FillWidth also marks the label as the row's filling item, so it is called only when the
    // label is to expand.
    const float available = options.expandWidth ? FillWidth() : ImGui::GetContentRegionAvail().x;
    // The image is a square as tall as a line, and the text follows it.
    const float imageSide = options.hasImage ? TextSize(" ", fontSize).y : 0;
    // A label with a set height shows its text in the middle, as a heading does; any other wraps.
    const bool isCentred = options.height > 0;
    // 0 turns wrapping off. Otherwise the image takes its share first: a label 200 wide with an
    // image of 16 wraps its text at 184.
    const float wrapWidth = isCentred ? 0 : std::max(1.0F, (options.width > 0 ? options.width : available) - imageSide);
    const ImVec2 wrapped = _font->CalcTextSizeA(fontSize, FLT_MAX, wrapWidth, text.data(), text.data() + text.size());
    const Vector2 contentSize{imageSide + wrapped.x, std::max(imageSide, wrapped.y)};
    const ImVec2 size{options.width > 0 ? options.width : (options.expandWidth ? available : contentSize.x),
                      std::max(options.height, contentSize.y)};
    // Read before Dummy, which reserves the room and moves the cursor on. Everything after it is
    // painted at explicit positions within that room.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    ImGui::Dummy(size);
    // Content 80 wide in a label of 200 starts 60 from the left; content wider than the label
    // starts at its left edge.
    const float left = isCentred ? corner.x + std::max(0.0F, (size.x - contentSize.x) / 2) : corner.x;
    if (imageSide > 0) {
        const float top = corner.y + (size.y - imageSide) / 2;
        ImGui::GetWindowDrawList()->AddRectFilled({left, top}, {left + imageSide, top + imageSide}, IM_COL32_WHITE);
    }
    const ImU32 color = options.color ? ToImGui(*options.color) : ImGui::GetColorU32(ImGuiCol_Text);
    const ImVec2 at{left + imageSide, corner.y + (size.y - wrapped.y) / 2};
    // The wrap width must be the one used for measuring, or the lines would break differently from
    // the room reserved for them.
    ImGui::GetWindowDrawList()->AddText(_font, fontSize, at, color, text.c_str(), text.c_str() + text.size(),
                                        wrapWidth);
}

bool ImGuiBackend::Draw(GuiControl control, std::string& text, const GuiOptions& options) {
    if (!_isInFrame || _groups.empty()) {
        return false;
    }
    ImGui::SetCurrentContext(_context);
    if (control == GuiControl::FlexibleSpace) {
        return false;
    }
    PlaceItem();
    if (control == GuiControl::Space) {
        const bool isInRow = _groups.back().kind == GuiGroup::Row;
        // Only the size along the group's direction counts; the other is a token 1 pixel, so the
        // gap does not stretch the row or column.
        ImGui::Dummy({isInRow ? options.width : 1, isInRow ? 1 : options.height});
        MeasureItem();
        return false;
    }

    const GuiStyle style = options.style.value_or(GuiStyle{});
    const float fontSize = FontSize(style);
    // Fields share fixed labels such as "##field" and buttons may share captions, so the id is
    // what tells them apart.
    ImGui::PushID(_nextId++);
    ImGui::PushFont(_font);
    // Size 16 is a scale of 0.5 on the atlas's 32. The scale belongs to the window, so it is set
    // back to 1 below.
    ImGui::SetWindowFontScale(fontSize / AtlasFontSize);
    const Vector2 padding = FramePadding(style);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {padding.x, padding.y});
    if (!options.isEnabled) {
        ImGui::BeginDisabled();
    }
    const float fixedHeight = options.height > 0 ? options.height : style.fixedHeight;
    float width = options.width > 0 ? options.width : 0;
    // Labels are left out because DrawLabel works out its own width.
    if (options.width <= 0 && options.expandWidth && control != GuiControl::Label) {
        width = FillWidth();
    }
    if (options.minWidth > 0 && width >= 0) {
        // A minimum also keeps the text from being cut: a minimum of 100 with text that measures
        // 130 gives 130.
        width = std::max({width, options.minWidth, Measure(text, style).x});
    }
    bool isPressed = false;
    switch (control) {
        case GuiControl::Label: DrawLabel(style.isRichText ? WithoutTags(text) : text, options, fontSize); break;
        case GuiControl::Button:
        case GuiControl::ToggleOff:
        case GuiControl::ToggleOn: {
            const bool isOn = control == GuiControl::ToggleOn;
            if (isOn) {
                ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetColorU32(ImGuiCol_ButtonActive));
            }
            if (options.color) {
                ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(*options.color));
            }
            const std::string caption = style.isRichText ? WithoutTags(text) : text;
            // ImGui needs a label to identify the button by; "##empty" provides one and shows
            // nothing. A width or height of 0 fits the button to its caption.
            isPressed = ImGui::Button(caption.empty() ? "##empty" : caption.c_str(), {width, fixedHeight});
            // Must match the pushes above: none, one or two colours.
            ImGui::PopStyleColor((isOn ? 1 : 0) + (options.color ? 1 : 0));
            break;
        }
        case GuiControl::TextField:
            // A tiny negative width makes ImGui stretch the field to the right edge, where 0 would
            // mean its default width.
            ImGui::SetNextItemWidth(width != 0 ? width : -FLT_MIN);
            ImGui::InputText("##field", &text);
            break;
        case GuiControl::TextArea: {
            const float lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
            // One line is added as room to spare: text with two line breaks has three lines and
            // gets the height of four.
            const float height = fixedHeight > 0 ? fixedHeight : (lines + 1) * ImGui::GetTextLineHeightWithSpacing();
            ImGui::InputTextMultiline("##area", &text, {width != 0 ? width : -FLT_MIN, height});
            break;
        }
        default: break;
    }
    // Comes before the clean-up and any other item, while the control is still ImGui's last item.
    MeasureItem();
    if (!options.isEnabled) {
        ImGui::EndDisabled();
    }
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
    ImGui::PopID();
    return isPressed;
}

}
