#include "data/tables/SuperItemKit.h"

#include "foundation/HashMap.h"
#include "runtime/core/Scope.h"

namespace data {
namespace {

struct Lists : foundation::HashMap<int, std::vector<int>> {};

}  // namespace

void SuperItemKit::setSingleData(int level, std::nullopt_t) {
    rt::scoped<Lists>().remove(level);
}

const std::vector<int>* SuperItemKit::getSuperItemByLevel(int level) {
    return rt::scoped<Lists>().get(level);
}

void SuperItemKit::keep(int level, std::vector<int> ids) {
    if (!getSuperItemByLevel(level)) rt::scoped<Lists>().put(level, std::move(ids));
}

}  // namespace data
