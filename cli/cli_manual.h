#pragma once

#include <string>
#include <string_view>

namespace bagquote {

// The manual page of bagquote-cli with the parts that the form's field table and the register
// give filled in. In the template, the comment line ".\" {field options}" stands for the options
// of the text fields, ".\" {batch columns}" for the names and captions a batch file's columns
// take, ".\" {warning percent}" for the share of a price that a comparison warns above and
// ".\" {register limits}" for the register's longest texts and its wait for a lock; any missing
// is an error. Gives the page, or empty with `error` set.
std::string filledManualPage(std::string_view page, std::string& error);

}  // namespace bagquote
