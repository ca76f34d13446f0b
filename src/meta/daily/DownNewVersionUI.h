#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

/// The prompt to update the application. It only offers the address; the game goes on either way.
class DownNewVersionUI : public toolkit::AUI {
public:
    static DownNewVersionUI& getInstance() { return rt::scoped<DownNewVersionUI>(); }

    /// The server's version, such as "101.330.2". The prompt shows the one that was set when it was built.
    static void setVersionStr(std::string version);
    static const std::string& versionStr();

    DownNewVersionUI();

private:
    void openDownloadPage();
};

}  // namespace meta
