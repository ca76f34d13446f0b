#pragma once

#include "toolkit/factory/Factories.h"

namespace toolkit {

/// The icon factory: each icon is one atlas frame at its own size.
class FacIcon : public IFacIcon {
public:
    static FacIcon& getInstance();

    rt::Ptr<rt::Image> getIcon(int id) override;
};

/// The icon recipes.
class ReturnIcon {
public:
    static rt::Ptr<rt::Image> getIconByIndex(int id);
};

}  // namespace toolkit
