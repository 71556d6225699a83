#pragma once
// The two ways a saved report reaches the user's mail program: xdg-email with its files attached,
// or, when that fails, a mail link that carries only the text.

#include <filesystem>
#include <string>
#include <vector>

namespace scanner {

// "Tessaluma-Fehlerbericht 0.1.0 (?)"
std::string mailBetreff();

// The arguments of xdg-email for a new, unsent e-mail with the report folder's files attached: the
// captured image, when the report has one, and the text.
std::vector<std::string> xdgEmailArgumente(const std::string& adresse, const std::string& betreff,
                                           const std::string& text, const std::filesystem::path& ordner,
                                           bool mitAusschnitt);

// "mailto:" + address + "?subject=…&body=…", every byte outside the unreserved characters
// percent-encoded, so a "+" stands as "%2B" and is never read as a blank.
std::string mailtoLink(const std::string& adresse, const std::string& betreff, const std::string& text);

}  // namespace scanner
