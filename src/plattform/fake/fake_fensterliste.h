/*
 * Queries are answered from plain fields: setting the regular mode is stored and counted, while
 * raising the windows is only counted and leaves `istAktiv` as it was.
 */
#pragma once
// A window list that the test fills; closing is announced through `schliessen`.

#include <functional>
#include <optional>
#include <vector>

#include "plattform/fensterliste.h"

namespace plattform {

class FakeFensterliste : public Fensterliste {
public:
    std::vector<Fenster> fenster() const override { return liste; }
    bool regulaer() const override { return istRegulaer; }
    void regulaerSetzen(bool r) override {
        istRegulaer = r;
        // Counts calls, not changes: setting the same value twice gives 2.
        ++policyWechsel;
    }
    bool aktiv() const override { return istAktiv; }
    void nachVorn() override { ++nachVornGeholt; }
    [[nodiscard]] Anmeldung beimSchliessen(std::function<void(std::optional<FensterId>)> b) override {
        return beobachter.anmelden(std::move(b));
    }

    // Leaves `liste` alone; a test that wants the window gone removes it itself.
    void schliessen(std::optional<FensterId> f) { beobachter.melden(f); }

    std::vector<Fenster> liste;
    bool istRegulaer = false;
    bool istAktiv = false;
    int policyWechsel = 0;
    int nachVornGeholt = 0;
    Beobachterliste<std::optional<FensterId>> beobachter;
};

}  // namespace plattform
