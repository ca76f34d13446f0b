#pragma once

#include "foundation/Xml.h"
#include "runtime/core/Scope.h"

namespace shop {

// PLACEHOLDER
/// The rows of the goods section as text records.
class PropsData {
public:
    static PropsData& getInstance() { return rt::scoped<PropsData>(); }

    void initXML(const pugi::xml_node& /*section*/) {}
};

}  // namespace shop
