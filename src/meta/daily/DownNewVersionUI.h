#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

// PLACEHOLDER
/// The prompt to update the application.
class DownNewVersionUI : public toolkit::AUI {
public:
    static DownNewVersionUI& getInstance() { return rt::scoped<DownNewVersionUI>(); }

    static void setVersionStr(std::string version) { getInstance().version_ = std::move(version); }
    static const std::string& versionStr() { return getInstance().version_; }

private:
    std::string version_;
};

}  // namespace meta
