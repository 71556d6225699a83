#pragma once
// The settings model's surroundings for tests: stored defaults, login item, permission and desktop,
// all in memory; the library, the desktop-search pass and the report folder as a test sets them.

#include <filesystem>
#include <memory>
#include <optional>

#include "app/einstellungen/einstellungen_model.h"
#include "basis/vorgaben.h"
#include "plattform/fake/fake_aufnahmeerlaubnis.h"
#include "plattform/fake/fake_autostart.h"
#include "plattform/fake/fake_desktop.h"

namespace app {

struct EinstellungenUmfeld {
    std::unique_ptr<einstellungen::EinstellungenModel> neuesModel() {
        return std::make_unique<einstellungen::EinstellungenModel>(
            einstellungen::EinstellungenModel::Umgebung{.vorgaben = vorgaben,
                                                        .autostart = autostart,
                                                        .erlaubnis = erlaubnis,
                                                        .desktop = desktop,
                                                        .spotlightbestand = spotlightbestand,
                                                        .bibliothek = bibliothek,
                                                        .berichtsordner = [this] { return berichtsordner; }});
    }

    basis::SpeicherVorgaben vorgaben;
    plattform::FakeAutostart autostart;
    plattform::FakeAufnahmeerlaubnis erlaubnis{false};
    plattform::FakeDesktopOeffner desktop;
    std::optional<std::filesystem::path> berichtsordner;
    suchindex::Spotlightbestand* spotlightbestand = nullptr;
    std::filesystem::path bibliothek;
};

}  // namespace app
