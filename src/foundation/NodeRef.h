#pragma once

#include <concepts>

#include "runtime/display/Container.h"

namespace foundation {

/// An argument that is a node, given as a shared or a plain pointer; it may be null.
template <class T>
class Ref {
public:
    Ref(T* node = nullptr) : node_(node) {}
    template <std::derived_from<T> U>
    Ref(const rt::Ptr<U>& node) : node_(node.get()) {}

    T* get() const { return node_; }
    T* operator->() const { return node_; }
    operator T*() const { return node_; }

private:
    T* node_;
};

using NodeRef = Ref<rt::Node>;
using ContainerRef = Ref<rt::Container>;

}  // namespace foundation
