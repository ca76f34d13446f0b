#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace rt {

/// One run of the application: owns every single instance and tears them down, newest first.
/// At most one scope exists at a time.
class Scope {
public:
    Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    static bool exists();

    /// Where the instance of one type is found while the scope holds it.
    struct Slot {
        void* instance;
        bool constructing;
    };
    template <class T>
    static inline constinit Slot slot{};

    static void beginConstruction(Slot& slot, const std::type_info& type);
    static void adopt(Slot& slot, std::shared_ptr<void> instance);
    [[noreturn]] static void fail(const char* what, const std::type_info& type);

private:
    struct Entry {
        Slot* slot;
        std::shared_ptr<void> instance;
    };
    std::vector<Entry> entries_;
};

/// The scope's instance of `T`, or null when there is none yet.
template <class T>
T* findScoped() {
    return static_cast<T*>(Scope::slot<T>.instance);
}

/// Hands the scope its instance of `T`, usually an implementation of an interface.
template <class T>
T& provide(std::shared_ptr<T> instance) {
    Scope::adopt(Scope::slot<T>, std::move(instance));
    return *findScoped<T>();
}

/// The instance of `T` that was handed in with `provide`.
template <class T>
T& service() {
    if (!findScoped<T>()) Scope::fail("was never provided", typeid(T));
    return *findScoped<T>();
}

/// The scope's instance of `T`, made (as a shared object) on first use. Its constructor must not ask for it.
template <class T>
T& scoped() {
    if (T* instance = findScoped<T>()) return *instance;
    Scope::beginConstruction(Scope::slot<T>, typeid(T));
    struct Construction {
        ~Construction() { Scope::slot<T>.constructing = false; }
    } construction;
    return provide<T>(std::make_shared<T>());
}

}  // namespace rt
