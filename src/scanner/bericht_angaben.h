#pragma once
// What a wrong-result report says about the program and the machine it ran on, and where it goes.
// The values come from the build (version, build number, support address) and from the running
// system; each is worked out once per run.

#include <string>

namespace scanner {

// Version and build of the program, "0.1.0 (?)": a part the build did not name is "?".
const std::string& versionsText();
// The version and the build number the build named; empty where it named none.
std::string programmversion();
std::string buildnummer();
// "Linux " + kernel version + " (" + the distribution's name + ")", "?" for what the system does not tell.
const std::string& systemText();
// The address wrong-result reports are mailed to (set when the program is configured).
const std::string& supportAdresse();

}  // namespace scanner
