#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {
class Armature;
struct Loader;
}  // namespace rt

namespace foundation {

class RscEvent;
struct LoadParams;

/// A "class" builds one named armature of a library file, which is an armature package: data, never code.
using RscClass = std::function<rt::Ptr<rt::Armature>()>;

/// Gathers several classes for one callback, downloading the library files of those that are not at hand.
class RscClassBase : public rt::Object {
public:
    /// Wrap it in `rt::guard`; whatever else it needs, it captures.
    using Callback =
        std::function<void(const std::vector<std::string>& ids, const std::vector<RscClass>& classes)>;

    RscClassBase();

    /// Calls back at once when every class is at hand, and never when one cannot be had.
    void getMultiTypeClasses(const std::vector<std::string>& ids, const std::vector<int>& types,
                             Callback callBack);

protected:
    /// The class if it is at hand.
    virtual RscClass getClassByIdType(const std::string& /*id*/, int /*type*/) { return {}; }
    virtual std::string getUrlByIdType(const std::string& /*id*/, int /*type*/) { return {}; }
    /// Takes the class out of a finished library file.
    virtual RscClass getLoadedQMVClass(const rt::Loader& /*loader*/, const LoadParams& /*params*/) {
        return {};
    }

private:
    struct Request {
        std::vector<std::string> ids;
        std::vector<RscClass> classes;
        Callback callBack;
    };

    void onLibraryFile(RscEvent& event);

    std::map<std::string, Request> waiting_;
};

}  // namespace foundation
