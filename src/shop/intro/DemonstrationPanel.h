#pragma once

#include <string_view>

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

/// The base of the small panels that introduce an obstacle: a picture, a title, a description and OK.
class DemonstrationPanel : public toolkit::AUI {
public:
    /// Builds the panel for one showing.
    virtual void initUI();
    void removeComplete() override;

protected:
    /// The texts are those of the keys `textKey` + "_title" and `textKey` + "_content".
    void introduce(std::string_view picture, std::string_view textKey);

private:
    void releaseParts();

    rt::Ptr<rt::Node> ok_;
};

}  // namespace shop
