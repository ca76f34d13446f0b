#pragma once

#include "baker/Expression.h"
#include "baker/Support.h"

namespace pugi {
class xml_node;
}

namespace baker {

/// Unrolls the loops, conditions and `${...}` of the sources; content/art/README.md describes them.
class Expander {
public:
    /// Takes in `{"name": [{"field": value, ...}, ...]}`, which loops then reach as `@name`.
    void addTables(const Json& tables);

    /// Expands everything below an element, in place.
    void expandChildren(pugi::xml_node parent, const Variables& variables = {}) const;
    Json expand(const Json& value, const Variables& variables = {}) const;

private:
    /// The variables of each copy that a loop and a condition (either may be empty) ask for.
    std::vector<Variables> turns(std::string_view loop, std::string_view condition,
                                 const Variables& outer) const;
    std::vector<Variables> rows(std::string_view loop, const Variables& outer) const;
    std::vector<Variables> turnsOf(const Json& value, const Variables& outer) const;

    std::map<std::string, std::vector<Variables>, std::less<>> tables_;
};

}  // namespace baker
