#pragma once

#include <string>

#include "foundation/Xml.h"

namespace data {

/// What makes a document with this root unusable as the information data file; the empty text when it is
/// fine.
std::string findInfoFileProblem(const pugi::xml_node& root);

/// Fills the tables and the text map from the information data file. A downloaded copy that lacks a section,
/// or any number that a table reads, in a row or a row inside one, gives way to the shipped one. Throws
/// `foundation::DataFileError` when that is unusable too.
void loadInfoFile();

}  // namespace data
