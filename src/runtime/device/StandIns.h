#pragma once

#include <functional>
#include <string>

namespace rt {

/// Provides what a desktop lacks: `Billing` as `TrialBilling`, and an `Analytics` and a `BackgroundAudio`
/// that only describe each call to `report` ("analytics missionBegin 7"). No key is ever described.
void provideStandIns(const std::function<void(const std::string& call)>& report);

}  // namespace rt
