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
        ++policyWechsel;
    }
    bool aktiv() const override { return istAktiv; }
    void nachVorn() override { ++nachVornGeholt; }
    void beimSchliessen(std::function<void(std::optional<FensterId>)> b) override {
        beobachter.push_back(std::move(b));
    }

    void schliessen(std::optional<FensterId> f) {
        for (auto& b : beobachter) b(f);
    }

    std::vector<Fenster> liste;
    bool istRegulaer = false;
    bool istAktiv = false;
    int policyWechsel = 0;
    int nachVornGeholt = 0;
    std::vector<std::function<void(std::optional<FensterId>)>> beobachter;
};

}  // namespace plattform
