#pragma once

#include <string>

#include "foundation/Xml.h"

namespace data {

/// What makes a document with this root unusable as the information data file; the empty text when it is
/// fine.
std::string findInfoFileProblem(const pugi::xml_node& root);

/// Fills the tables and the text map from the information data file. A downloaded copy that lacks a section
/// or a price gives way to the shipped one. Throws `foundation::DataFileError` when that is unusable too.
void loadInfoFile();

}  // namespace data
