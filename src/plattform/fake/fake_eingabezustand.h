#pragma once
// Held keys and buttons that the test sets.

#include "plattform/eingabezustand.h"

namespace plattform {

class FakeEingabezustand : public Eingabezustand {
public:
    Eingabestand abfragen() override { return stand; }
    Eingabestand stand;
};

}  // namespace plattform
