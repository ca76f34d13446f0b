#pragma once

#include <list>
#include <pugixml.hpp>

#include "baker/Expander.h"
#include "baker/Picture.h"

namespace baker {

/// Holds the shared parts, and cuts source files into pictures that carry just the definitions they use.
class SvgLibrary {
public:
    /// Reads the definitions and the tables in the parts folder.
    explicit SvgLibrary(const Path& partsFolder);

    /// The pictures of all sources in a folder. Their names are unique.
    std::vector<Picture> picturesIn(const Path& folder) const;

    const Expander& expander() const { return expander_; }

private:
    using Definitions = std::map<std::string, pugi::xml_node>;

    void load(const Path& file, pugi::xml_document& document) const;
    Picture cutOut(pugi::xml_node element, const Definitions& local) const;
    std::string standalone(pugi::xml_node element, const Definitions& local) const;

    Expander expander_;
    std::list<pugi::xml_document> partFiles_;
    Definitions parts_;
};

}  // namespace baker
