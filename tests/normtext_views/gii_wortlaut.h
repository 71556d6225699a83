#pragma once
// The wording of one norm of a federal portal XML file, as the library stores wording: one line
// per paragraph, list item ("1. …", "- …") and line break, table rows as lines whose cells are
// separated by TAB. Only what the typesetting tests need; white space runs become one blank.

#include <optional>
#include <string>

namespace testhilfe {

// The wording of the first norm with this designation (`enbez`), absent when there is none or
// the file cannot be read.
std::optional<std::string> giiWortlaut(const std::string& datei, const std::string& bezeichnung);

}  // namespace testhilfe
