#pragma once

namespace app {

/// Marks a view: a touch that begins on it, or on anything inside it, never turns a page.
class ITouchFirst {
public:
    virtual ~ITouchFirst() = default;
};

}  // namespace app
