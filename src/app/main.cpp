// The program entry. Until the windows exist it reports where the law library lives.
#include "library/pfade.h"

#include <iostream>

int main() {
    std::cout << "Tessaluma: Gesetzesbibliothek unter " << library::bibliotheksPfad() << "\n";
    return 0;
}
