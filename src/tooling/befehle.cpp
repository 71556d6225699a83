// The table of subcommands.
#include "tooling/treiber.h"

namespace tooling {

// Each subcommand lives in a file of its own (befehl_NAME.cpp) that offers `Befehl befehlNAME()`.
// To add one, declare its function here and add one line to the table below.
Befehl befehlBauen();
Befehl befehlPflege();
Befehl befehlPaket();
Befehl befehlPruefen();

const std::vector<Befehl>& befehle() {
    static const std::vector<Befehl> alle{
        befehlBauen(),
        befehlPflege(),
        befehlPaket(),
        befehlPruefen(),
    };
    return alle;
}

}  // namespace tooling
