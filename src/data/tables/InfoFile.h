#pragma once

namespace data {

/// Fills the tables and the text map from the information data file. A downloaded copy that lacks a section
/// or a price gives way to the shipped one. Throws `foundation::DataFileError` when that is unusable too.
void loadInfoFile();

}  // namespace data
