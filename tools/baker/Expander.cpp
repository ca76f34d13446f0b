/*
 * Expands templates, in XML and in JSON, by filling in ${...} and repeating or dropping parts.
 * Both kinds ask turns() for the sets of variables, one per copy, and then expand each copy's
 * content with its own set, so inner loops see outer variables. Tables must be added before a loop
 * that names them is expanded.
 */
#include "baker/Expander.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace baker {
namespace {

// A variable's text is returned untouched; anything else is calculated and rounded to three
// decimals, so 1/3 gives "0.333".
std::string valueOf(std::string_view expression, const Variables& variables) {
    if (const auto variable = variables.find(expression); variable != variables.end())
        return variable->second;
    // Adding zero turns "-0" into "0".
    return fmt::format("{:.10g}", std::round(evaluate(expression, variables) * 1000) / 1000 + 0.0);
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
        const size_t close = text.find('}', open);
        if (close == text.npos) fail("\"{}\" is not closed", text.substr(open));
        result += text.substr(0, open);
        result += valueOf(text.substr(open + 2, close - open - 2), variables);
        // Cuts off what is done, so an inserted value is not searched for further "${".
        text.remove_prefix(close + 1);
    }
    return result += text;
}

/// "1..3" or a list of words, dealt out to the names in turn.
std::vector<Variables> listedRows(const std::vector<std::string>& names, std::string_view list) {
    std::vector<std::string> words = split(list, " ;\t\n");
    // Only a single word counts as a range, so "1..3" must have no spaces. Both ends are included,
    // and "3..1" gives no rows.
    if (const size_t dots = list.find(".."); words.size() == 1 && dots != list.npos) {
        words.clear();
        const int last = static_cast<int>(evaluate(list.substr(dots + 2), {}));
        for (int n = static_cast<int>(evaluate(list.substr(0, dots), {})); n <= last; ++n) {
            words.push_back(std::to_string(n));
        }
    }
    if (words.size() % names.size() != 0) fail("\"{}\" does not make rows of {}", list, names.size());
    std::vector<Variables> rows(words.size() / names.size());
    // With the names x and y, "1 2 3 4" gives the rows x=1, y=2 and x=3, y=4.
    for (size_t i = 0; i < words.size(); ++i) rows[i / names.size()][names[i % names.size()]] = words[i];
    return rows;
}

}  // namespace

void Expander::addTables(const Json& tables) {
    for (const auto& [name, rows] : tables.items()) {
        if (tables_.contains(name)) fail("the table {} exists already", name);
        auto& table = tables_[name];
        for (const Json& row : rows) {
            Variables& fields = table.emplace_back();
            for (const auto& [field, value] : row.items()) {
                // Dumping a string would leave quotes around it.
                fields[field] = value.is_string() ? value.get<std::string>() : value.dump();
            }
        }
    }
}

std::vector<Variables> Expander::rows(std::string_view loop, const Variables& outer) const {
    const size_t in = loop.find(" in ");
    const std::vector<std::string> names = split(loop.substr(0, in), ", ");
    if (in == loop.npos || names.empty()) fail("the loop \"{}\" does not read \"NAME in VALUES\"", loop);
    // Filled in first, so the list or the table's name can depend on an outer loop.
    const std::string list = substitute(loop.substr(in + 4), outer);
    if (!list.starts_with('@')) return listedRows(names, list);

    const auto table = tables_.find(list.substr(1));
    if (table == tables_.end()) fail("there is no table {}", list);
    std::vector<Variables> rows;
    for (const Variables& fields : table->second) {
        Variables& row = rows.emplace_back();
        // Fields are reached through the loop's first name: "p in @pets" offers p.size for a field
        // "size".
        for (const auto& [field, value] : fields) row[names[0] + '.' + field] = value;
    }
    return rows;
}

std::vector<Variables> Expander::turns(std::string_view loop, std::string_view condition,
                                       const Variables& outer) const {
    // Without a loop there is one turn with no variables of its own, so the part appears once
    // unless its condition fails.
    std::vector<Variables> turns = loop.empty() ? std::vector<Variables>(1) : rows(loop, outer);
    // insert() keeps existing entries, so a loop's variable hides an outer one of the same name.
    // The condition comes afterwards and can use both.
    for (Variables& turn : turns) turn.insert(outer.begin(), outer.end());
    if (!condition.empty())
        std::erase_if(
            turns, [&](const Variables& turn) { return evaluate(substitute(condition, turn), turn) == 0; });
    return turns;
}

void Expander::expandChildren(pugi::xml_node parent, const Variables& variables) const {
    // A separate list, because the loop adds and removes children of the same parent.
    const std::vector<pugi::xml_node> children(parent.begin(), parent.end());
    for (pugi::xml_node child : children) {
        if (child.type() != pugi::node_element) {
            child.set_value(substitute(child.value(), variables).c_str());
            continue;
        }
        const auto copies =
            turns(child.attribute("data-for").value(), child.attribute("data-if").value(), variables);
        // Removed after they are read but before copying, or each copy would still carry them.
        child.remove_attribute("data-for");
        child.remove_attribute("data-if");
        for (const Variables& turn : copies) {
            // Copies go in front of the original, which keeps their order. The original is then
            // removed, so an element without turns disappears.
            const pugi::xml_node copy = parent.insert_copy_before(child, child);
            for (auto attribute : copy.attributes())
                attribute.set_value(substitute(attribute.value(), turn).c_str());
            expandChildren(copy, turn);
        }
        parent.remove_child(child);
    }
}

std::vector<Variables> Expander::turnsOf(const Json& value, const Variables& outer) const {
    if (!value.is_object()) return {outer};
    return turns(value.value("for", ""), value.value("if", ""), outer);
}

Json Expander::expand(const Json& value, const Variables& variables) const {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        const std::string result = substitute(text, variables);
        // Only text that begins with "${" may become a number: with n = 2, "${n}" gives 2, while
        // "a${n}" gives "a2" and a plain "7" stays text.
        const auto number = text.starts_with("${") ? toNumber(result) : std::nullopt;
        return number ? Json(*number) : Json(result);
    }
    if (!value.is_structured()) return value;

    Json result(value.type());
    for (const auto& [key, member] : value.items()) {
        // These steer the repetition and were already read by turnsOf() for the enclosing level.
        if (key == "for" || key == "if") continue;
        for (const Variables& turn : turnsOf(member, variables)) {
            if (result.is_object()) {
                // The key is filled in per turn, so "p${n}" over 1..2 gives p1 and p2. If the key
                // does not vary, the last turn wins.
                result[substitute(key, turn)] = expand(member, turn);
            } else {
                result.push_back(expand(member, turn));
            }
        }
    }
    return result;
}

}  // namespace baker
