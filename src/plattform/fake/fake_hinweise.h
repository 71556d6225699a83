/*
 * Each alert is stored before it is answered, so a callback run from `fragen` already finds its
 * own question as the last entry.
 */
#pragma once
// Records the alerts and answers questions with `antwort` (or `beimFragen`, when set).

#include <functional>
#include <string>
#include <vector>

#include "plattform/hinweise.h"

namespace plattform {

class FakeHinweise : public Hinweise {
public:
    struct Hinweis {
        std::string titel, text, ersterKnopf, zweiterKnopf;
        bool operator==(const Hinweis&) const = default;
    };

    bool fragen(const std::string& titel, const std::string& text, const std::string& ersterKnopf,
                const std::string& zweiterKnopf) override {
        gezeigt.push_back({titel, text, ersterKnopf, zweiterKnopf});
        if (beimFragen) beimFragen();
        // Read after `beimFragen` has run, so the callback can still choose the answer.
        return antwort;
    }
    void melden(const std::string& titel, const std::string& text) override {
        // The empty button names let a comparison tell a message from a question with labelled
        // buttons.
        gezeigt.push_back({titel, text, {}, {}});
    }

    bool antwort = false;
    std::function<void()> beimFragen;
    std::vector<Hinweis> gezeigt;
};

}  // namespace plattform
