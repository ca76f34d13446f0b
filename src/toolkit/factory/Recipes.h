#pragma once

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/display/Image.h"
#include "toolkit/factory/ConstUIValue.h"
#include "toolkit/factory/FACValue.h"

// What the recipe tables share.
namespace toolkit {

/// The row of a table that has the id, or null.
template <class Row, std::size_t Size>
const Row* findRecipe(const Row (&table)[Size], int id) {
    const Row* row = std::find_if(table, table + Size, [id](const Row& each) { return each.id == id; });
    return row == table + Size ? nullptr : row;
}

/// Reports an id that has no recipe.
inline std::nullptr_t noRecipe(std::string_view family, int id) {
    rt::reportMissing("picture", fmt::format("{} {}", family, id));
    return nullptr;
}

/// Names a product after its recipe, "icon 43", so that it can be found in a tree.
template <class T>
rt::Ptr<T> named(rt::Ptr<T> node, std::string_view family, int id) {
    node->setName(fmt::format("{} {}", family, id));
    return node;
}

/// An image of a frame; an empty one when the art is missing, so that the screen can still be built.
inline rt::Ptr<rt::Image> frameImage(Frame frame) {
    return rt::make<rt::Image>(FACValue::require(frame));
}

}  // namespace toolkit
