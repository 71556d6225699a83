#pragma once
// Records what would go to the desktop: helper programs run, links and folders opened.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plattform/desktop_oeffner.h"
#include "plattform/prozessstarter.h"

namespace plattform {

class FakeProzessstarter : public Prozessstarter {
public:
    struct Aufruf {
        std::string programm;
        std::vector<std::string> argumente;
    };
    // Answers at once with `exitCode`, unless `zurueckhalten` keeps the answer for `beenden`.
    void ausfuehren(const std::string& programm, const std::vector<std::string>& argumente,
                    std::function<void(int)> fertig) override {
        aufrufe.push_back({programm, argumente});
        if (zurueckhalten)
            offen.push_back(std::move(fertig));
        else
            fertig(exitCode);
    }
    void beenden(int code) {
        auto alle = std::move(offen);
        offen.clear();
        for (auto& f : alle) f(code);
    }

    int exitCode = 0;
    bool zurueckhalten = false;
    std::vector<Aufruf> aufrufe;
    std::vector<std::function<void(int)>> offen;
};

class FakeDesktopOeffner : public DesktopOeffner {
public:
    bool linkOeffnen(const std::string& url, Misslungen misslungen = {}) override {
        links.push_back(url);
        return uebergeben(linkGelingt, misslungen);
    }
    bool ordnerOeffnen(const std::filesystem::path& ordner, Misslungen misslungen = {}) override {
        geoeffneteOrdner.push_back(ordner);
        return uebergeben(true, misslungen);
    }

    bool dateiOeffnen(const std::filesystem::path& datei, Misslungen misslungen = {}) override {
        geoeffneteDateien.push_back(datei);
        return uebergeben(true, misslungen);
    }

    bool linkGelingt = true;
    // The opener runs, but no program on the desktop takes what it was given.
    bool keinProgramm = false;
    std::vector<std::string> links;
    std::vector<std::filesystem::path> geoeffneteOrdner;
    std::vector<std::filesystem::path> geoeffneteDateien;

private:
    bool uebergeben(bool angenommen, const Misslungen& misslungen) const {
        if (angenommen && keinProgramm && misslungen) misslungen();
        return angenommen;
    }
};

}  // namespace plattform
