/*
 * Keeps the one current scope and owns its instances in the order in which they were adopted.
 * `scoped` marks a slot before it constructs, `adopt` fills the slot, and the destructor undoes
 * this from the back. Misuse ends the program through `fail`.
 */
#include "runtime/core/Scope.h"

#include <cstdio>
#include <cstdlib>

namespace rt {
namespace {

constinit Scope* current = nullptr;

}  // namespace

Scope::Scope() {
    if (current) fail("exists already", typeid(Scope));
    current = this;
}

Scope::~Scope() {
    // A destructor may make further instances, so the list is not walked but emptied.
    while (!entries_.empty()) {
        const Entry entry = std::move(entries_.back());
        entries_.pop_back();
        // Cleared before `entry` gives up its share, so a destructor that looks up its own type
        // finds null.
        entry.slot->instance = nullptr;
    }
    current = nullptr;
}

bool Scope::exists() {
    return current != nullptr;
}

void Scope::beginConstruction(Slot& slot, const std::type_info& type) {
    if (!current) fail("is used outside an application scope", type);
    if (slot.constructing) fail("is asked for by its own constructor", type);
    slot.constructing = true;
}

void Scope::adopt(Slot& slot, std::shared_ptr<void> instance) {
    if (!current) fail("does not exist", typeid(Scope));
    slot.instance = instance.get();
    // Instances that a constructor asked for were adopted before it, and so outlive it.
    current->entries_.push_back({&slot, std::move(instance)});
}

void Scope::fail(const char* what, const std::type_info& type) {
    std::fprintf(stderr, "%s %s\n", type.name(), what);
    std::abort();
}

}  // namespace rt
