#pragma once
// The program downloads nothing by itself: "Nach Updates suchen…" names the installed version and
// offers the project's page, where new versions and law collections are published.

#include <string>

namespace app {

// "Tessaluma 0.1.0 (?)": version and build ("?" when the build named none).
std::string versionsText();
std::string versionsText(const std::string& version, const std::string& build);
// The version and the build number the build was configured with; empty when it named none.
std::string programmversion();
std::string buildnummer();
std::string aktualisierungsText();
// The web pages the build was configured with.
std::string projektSeite();
std::string supportSeite();

}  // namespace app
