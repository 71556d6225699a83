#include "suchindex/desktopsuche.h"

#include <sqlite3.h>

#include <memory>
#include <system_error>

#include "basis/abgefangen.h"
#include "suchindex/indexdatei.h"

namespace suchindex {

namespace {

std::vector<plattform::Suchanbieter::Treffer> alsTreffer(const std::vector<Eintrag>& eintraege) {
    std::vector<plattform::Suchanbieter::Treffer> treffer;
    treffer.reserve(eintraege.size());
    for (const auto& e : eintraege) treffer.push_back({e.kennung, e.titel, e.beschreibung});
    return treffer;
}

}  // namespace

Desktopsuche::Desktopsuche(std::filesystem::path index, Aktionen aktionen)
    : index_(std::move(index)), aktionen_(std::move(aktionen)) {}

template <typename Frage>
Desktopsuche::Antwort Desktopsuche::lesen(Frage&& frage) const {
    return basis::abgefangen(
        "Suchindex: Desktopsuche",
        [&]() -> Antwort {
            std::error_code fehler;
            if (!std::filesystem::exists(index_, fehler)) return {Befund::keinIndex, {}};
            try {
                // Opened afresh for each answer: the pass may have replaced the file meanwhile.
                const auto index = Indexdatei::lesend(index_);
                // The pass writes the stand key last, in the same transaction as the norms.
                if (!index->stand()) return {Befund::unvollstaendig, {}};
                return {Befund::beantwortet, frage(*index)};
            } catch (const SQLite::Exception& e) {
                const int code = e.getErrorCode() & 0xff;
                if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return {Befund::gesperrt, {}};
                throw;
            }
        },
        [] { return Antwort{Befund::unlesbar, {}}; });
}

Desktopsuche::Antwort Desktopsuche::suchen(const std::vector<std::string>& begriffe) const {
    return lesen([&](const Indexdatei& index) { return index.suchen(begriffe); });
}

Desktopsuche::Antwort Desktopsuche::beschreiben(const std::vector<std::string>& kennungen) const {
    return lesen([&](const Indexdatei& index) { return index.nachKennungen(kennungen); });
}

plattform::Suchanbieter::Antworten Desktopsuche::antworten() const {
    const auto selbst = std::make_shared<const Desktopsuche>(*this);
    return {
        .suchen = [selbst](const std::vector<std::string>& begriffe) { return alsTreffer(selbst->suchen(begriffe).eintraege); },
        .beschreiben =
            [selbst](const std::vector<std::string>& kennungen) {
                return alsTreffer(selbst->beschreiben(kennungen).eintraege);
            },
        .oeffnen =
            [selbst](const std::string& kennung) {
                if (!selbst->aktionen_.oeffnen) return;
                basis::abgefangen("Suchindex: Treffer öffnen", [&] { selbst->aktionen_.oeffnen(kennung); });
            },
        .sucheZeigen =
            [selbst](const std::vector<std::string>& begriffe) {
                if (!selbst->aktionen_.sucheZeigen) return;
                basis::abgefangen("Suchindex: Suche zeigen", [&] { selbst->aktionen_.sucheZeigen(begriffe); });
            },
    };
}

}  // namespace suchindex
