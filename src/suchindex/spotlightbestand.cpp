#include "suchindex/spotlightbestand.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <future>

#include "basis/sqlite.h"
#include "suchindex/indexdatei.h"
#include "suchindex/protokoll.h"

namespace suchindex {

struct Spotlightbestand::Lauf {
    std::atomic<bool> abgebrochen{false};
    std::promise<void> ende;
    std::shared_future<void> beendet = ende.get_future().share();
};

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

std::unique_ptr<SQLite::Database> bibliothekOeffnen(const std::filesystem::path& pfad) {
    try {
        return basis::oeffne(pfad, basis::Zugriff::lesen);
    } catch (const SQLite::Exception&) {
        return basis::oeffne(pfad, basis::Zugriff::aendern);
    }
}

}  // namespace

Spotlightbestand::Spotlightbestand(Umgebung umgebung) : umgebung_(std::move(umgebung)) {
    // A waiting pass holds one thread while the cancelled one finishes in the other.
    pool_.setMaxThreadCount(2);
    pool_.setThreadPriority(QThread::LowestPriority);
}

Spotlightbestand::~Spotlightbestand() {
    if (laufend_) laufend_->abgebrochen = true;
    pool_.waitForDone();
}

void Spotlightbestand::warten() {
    pool_.waitForDone();
}

void Spotlightbestand::aktualisieren(const std::filesystem::path& pfad, std::optional<library::BibliothekStand> stand) {
    auto vorher = laufend_;
    if (vorher) vorher->abgebrochen = true;
    auto lauf = std::make_shared<Lauf>();
    laufend_ = lauf;
    const auto nummer = ++laeufe_;
    // Read here, on the main thread, where the application object lives.
    const bool eigenesProgramm = QCoreApplication::applicationName() == QLatin1String(anwendungsname);
    pool_.start(
        [this, vorher = std::move(vorher), lauf, nummer, pfad, stand = std::move(stand), eigenesProgramm]() mutable {
            if (vorher) vorher->beendet.wait();
            vorher.reset();
            if (eigenesProgramm) {
                try {
                    abgleichen(pfad, stand, nummer, lauf->abgebrochen);
                } catch (const std::exception& e) {
                    qCCritical(protokoll).noquote() << "Suchindex: Anmelden fehlgeschlagen:" << e.what();
                } catch (...) {
                    qCCritical(protokoll) << "Suchindex: Anmelden fehlgeschlagen: unbekannter Fehler";
                }
            }
            // The next pass waits for this.
            lauf->ende.set_value();
        });
}

bool Spotlightbestand::eingeschaltet() const {
    return umgebung_.vorgaben.wahrheitswert(schalterSchluessel).value_or(false);
}

void Spotlightbestand::abgleichen(const std::filesystem::path& pfad,
                                  const std::optional<library::BibliothekStand>& stand, std::uint64_t lauf,
                                  const std::atomic<bool>& abgebrochen) const {
    std::string grund;
    auto index = Indexdatei::oeffnen(umgebung_.indexPfad, &grund);
    if (!index) {
        qCInfo(protokoll) << "Suchindex: Anmelden auf diesem Rechner nicht verfuegbar";
        qCDebug(protokoll).noquote() << "Suchindex:" << q(grund);
        return;
    }
    if (!eingeschaltet()) {
        abmelden(*index);
        return;
    }
    const auto schluessel = standSchluessel(stand);
    // The user default alone would call a deleted or emptied index complete.
    if (umgebung_.vorgaben.text(bestandSchluessel) == schluessel && index->stand() == schluessel) {
        qCInfo(protokoll).noquote() << "Suchindex: Index passt zum Bestand" << q(schluessel);
        return;
    }

    const auto start = std::chrono::steady_clock::now();
    // The whole registration is one write: the providers answer from the last complete one until
    // it ends, and one that fails, is cancelled or killed leaves that one as it was. A statement
    // that cannot be prepared or a row that cannot be read ends the pass as failed, with the key
    // absent, so that the next pass registers everything again.
    std::int64_t anzahl = 0;
    bool ausgeschaltet = false;
    try {
        Indexdatei::Neufassung neufassung(*index);
        index->leeren();
        umgebung_.vorgaben.entfernen(bestandSchluessel);
        auto db = bibliothekOeffnen(pfad);
        const auto artikel = artikelGesetze(*db);
        auto seite = Spotlightbestand::seite(*db, 0, seitengroesse, artikel);
        std::int64_t nach = 0;
        while (seite) {
            if (umgebung_.vorSeite) umgebung_.vorSeite(lauf, nach);
            if (abgebrochen) return;
            if (!eingeschaltet()) {
                ausgeschaltet = true;
                break;
            }
            if (!seite->eintraege.empty()) index->eintragen(seite->eintraege);
            anzahl += static_cast<std::int64_t>(seite->eintraege.size());
            nach = seite->letzte;
            seite = Spotlightbestand::seite(*db, nach, seitengroesse, artikel);
        }
        if (!ausgeschaltet) {
            index->standSetzen(schluessel);
            neufassung.festschreiben();
        }
    } catch (const std::exception& e) {
        qCCritical(protokoll).noquote() << "Suchindex: Anmelden fehlgeschlagen:" << e.what();
        return;
    }
    if (ausgeschaltet) {
        abmelden(*index);
        return;
    }
    umgebung_.vorgaben.setzen(bestandSchluessel, schluessel);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
    qCInfo(protokoll).noquote() << QStringLiteral("Suchindex: %1 Normen angemeldet in %2 s (Bestand %3)")
                                       .arg(anzahl)
                                       .arg(dauer.count(), 0, 'f', 1)
                                       .arg(q(schluessel));
}

void Spotlightbestand::abmelden(Indexdatei& index) const {
    try {
        index.leeren();
    } catch (const std::exception& e) {
        qCCritical(protokoll).noquote() << "Suchindex: Abmelden fehlgeschlagen:" << e.what();
        return;
    }
    umgebung_.vorgaben.entfernen(bestandSchluessel);
    qCInfo(protokoll) << "Suchindex: Normen abgemeldet";
}

}  // namespace suchindex
