#pragma once

#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline Popups {

/// A popup that only hands a model to the presenter hub on its object.
class PopupInitializer : public Popup {
public:
    class Args : public Popup::Args {
    public:
        explicit Args(std::shared_ptr<Object> model = {}) : Model(std::move(model)) {}

        std::shared_ptr<Object> Model;
    };

protected:
    void Initialize(const PopupArgsPtr& args) override;
};

}
