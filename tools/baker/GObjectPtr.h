#pragma once

#include <glib-object.h>

#include <memory>

namespace baker {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};

/// Owns one reference to an object of librsvg or pango.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

}  // namespace baker
