#pragma once
// Reading the options of a subcommand: "--name WERT" or "--name=WERT", and switches without value.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tooling {

// Options by name (with the leading "--"); a switch maps to the empty text, a repeated option
// keeps its last value. An unknown option, a missing value, a value given to a switch or an
// argument that is no option throws `Aufruffehler`.
std::map<std::string, std::string> optionenLesen(const std::vector<std::string>& argumente,
                                                 const std::set<std::string, std::less<>>& mitWert,
                                                 const std::set<std::string, std::less<>>& schalter = {});

// The value as a whole number from 1 up; anything else throws `Aufruffehler` naming the option.
std::int64_t positiveZahl(std::string_view option, std::string_view wert);

// An https address with a host that ends with "/", so that appending a path to it stays on that
// host; anything else throws `Aufruffehler` naming the option.
void basisAdressePruefen(std::string_view option, std::string_view wert);

// A path that does not name an existing file is a wrong call, whichever subcommand reads it:
// throws `Aufruffehler` as "<meldung>: <pfad>".
void dateiVerlangen(const std::filesystem::path& pfad, std::string_view meldung = "Datei fehlt");

// A folder that is there or can be made: neither the path nor the nearest part of it that exists
// is a file. Otherwise throws `Aufruffehler` as "<option> <pfad>: <Ursache>".
void ordnerVerlangen(std::string_view option, const std::filesystem::path& pfad);

}  // namespace tooling
