// The program entry. Until the windows exist it reports where the law library lives.
#include "basis/dateien.h"

#include <iostream>

int main() {
    std::cout << "Tessaluma: Gesetzesbibliothek unter " << (basis::datenOrdner() / "normen.sqlite3").string() << "\n";
    return 0;
}
