#pragma once
// The build driver `ZeduviRerivodoro`: picks the subcommand from the arguments and runs it.

#include <ostream>
#include <string>
#include <vector>

#include "tooling/befehl.h"

namespace tooling {

// The subcommands in the order of the help overview.
const std::vector<Befehl>& befehle();

// `argumente` without the program's name. Results go to `aus`, progress, errors and skipped
// documents to `fehler`. Returns a `Rueckgabe`; never throws.
int treiber(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

}  // namespace tooling
