#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace rt {

template <class T>
using Ptr = std::shared_ptr<T>;

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// Anything that can own a callback or be watched. It need not be shared, and may be watched from its
/// constructor on.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A share of this object that keeps it alive; empty when it is not shared or still being constructed.
    Ptr<const Object> pin() const { return weak_from_this().lock(); }

private:
    friend class Watch;
    mutable Ptr<const Object*> anchor_;
};

/// The shared pointer of a shared object. Not for use in its constructor.
template <class T>
Ptr<T> share(T* object) {
    return object ? Ptr<T>(object->shared_from_this(), object) : nullptr;
}

/// Knows whether an object is still alive.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Object* object);

    /// The object, or null once its destruction has begun.
    const Object* object() const;
    /// True when there was an object to watch and it has died.
    bool expired() const { return anchor_ && !object(); }

private:
    Ptr<const Object*> anchor_;
};

/// A pointer that turns null when its object dies.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : pointer_(object), watch_(object) {}
    template <class U>
    Weak(const Ptr<U>& object) : Weak(object.get()) {}

    T* get() const { return watch_.object() ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* pointer_ = nullptr;
    Watch watch_;
};

using Callback = std::function<void()>;

/// Wraps a callback so that it does nothing once `owner` is dead and keeps `owner` alive while it runs.
/// A null owner stands for the application.
template <class Function>
auto guard(const Object* owner, Function function) {
    return [watch = Watch(owner), function = std::move(function)](auto&&... args) mutable {
        if (watch.expired()) return;
        const Ptr<const Object> alive = watch.object() ? watch.object()->pin() : nullptr;
        function(std::forward<decltype(args)>(args)...);
    };
}

/// As above; an empty callback stays empty.
template <class... Args>
std::function<void(Args...)> guard(const Object* owner, std::function<void(Args...)> function) {
    if (!function) return {};
    return guard(owner,
                 [function = std::move(function)](Args... args) { function(std::forward<Args>(args)...); });
}

}  // namespace rt
