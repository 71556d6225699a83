#pragma once
// The guide's desktop for tests: a permission the test sets, test captures the test answers, and
// held keys of its choosing.

#include <functional>
#include <memory>
#include <vector>

#include "app/einfuehrung/einfuehrung_model.h"
#include "basis/vorgaben.h"
#include "plattform/fake/fake_eingabezustand.h"

namespace einfuehrung {

struct Einfuehrungsbuehne {
    EinfuehrungModel::System system() {
        return {.freigabeLautSystem =
                    [this] {
                        ++abfragen;
                        return erlaubt;
                    },
                .freigabeAnfragen = [this] { ++anfragen; },
                .einstellungOeffnen = [this] { ++einstellungen; },
                .anmeldungEingetragen = [this] { return eingetragen; },
                .probeaufnahme = [this](std::function<void(bool)> fertig) { offen.push_back(std::move(fertig)); }};
    }
    // `wirkt`: whether a granted permission works in this process without a relaunch.
    std::unique_ptr<EinfuehrungModel> model(bool wirkt = true) {
        auto m = std::make_unique<EinfuehrungModel>(vorgaben, system());
        m->freigabeWirkt = [this, wirkt] { return wirkt && erlaubt; };
        return m;
    }
    // Answers the oldest capture still waiting.
    void antworten(bool ergebnis) {
        if (offen.empty()) throw std::logic_error("keine Probeaufnahme offen");
        auto f = std::move(offen.front());
        offen.erase(offen.begin());
        f(ergebnis);
    }

    basis::SpeicherVorgaben vorgaben;
    plattform::FakeEingabezustand eingaben;
    bool erlaubt = true;
    bool eingetragen = false;
    int abfragen = 0;
    int anfragen = 0;
    int einstellungen = 0;
    std::vector<std::function<void(bool)>> offen;
};

}  // namespace einfuehrung
