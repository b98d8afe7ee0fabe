/*
 * Declares a component whose stored sizes compete with those of the other layout elements on its
 * object, and which can take that object out of its parent group's arrangement.
 */
#pragma once

#include "Engine/Interface/Layout.h"

namespace Kestrane::Engine {

/// Overrides the sizes that a layout group gives its object. -1 leaves a size as it would be.
class LayoutElement final : public Component, public ILayoutElement {
public:
    static void Describe(Type<LayoutElement>& type);

    LayoutSizes Measure(Axis axis) override;
    void SetSizes(Axis axis, LayoutSizes sizes);
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width);
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height);
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    int LayoutPriority() const override { return _priority; }
    void SetLayoutPriority(int priority);

    void OnFieldsAnimated() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    // Above the interface's default of 0, so a size set here beats one from a component that keeps
    // that default, even a larger one.
    int _priority = 1;
    bool _ignoreLayout = false;
};

}
