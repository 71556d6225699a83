#include "suchindex/desktopsuche.h"

#include <sqlite3.h>

#include <deque>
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

// The hits of the last answers to a provider. A desktop asks for the names of the identifiers it
// was just given; the file may be locked by then (the pass's connection checkpoints the whole
// registration into the file when it closes, right after the results were read), so the names come
// from the registration that gave the identifiers out.
class Ausgegeben {
public:
    void merken(const std::vector<Eintrag>& eintraege) {
        if (eintraege.empty()) return;
        antworten_.push_front(eintraege);
        // A shell asks for the names of the last result set, or of one shortly before it while
        // the user types on.
        if (antworten_.size() > 8) antworten_.pop_back();
    }

    // The entries of these identifiers in the order asked: those given out from memory, the others
    // read with `lesen`, which leaves out unknown ones and keeps the order.
    template <typename Lesen>
    std::vector<Eintrag> beschreiben(const std::vector<std::string>& kennungen, Lesen&& lesen) const {
        std::vector<std::string> unbekannt;
        for (const auto& k : kennungen)
            if (!finden(k)) unbekannt.push_back(k);
        const auto gelesen = unbekannt.empty() ? std::vector<Eintrag>{} : lesen(unbekannt);
        auto naechster = gelesen.begin();
        std::vector<Eintrag> eintraege;
        for (const auto& k : kennungen) {
            if (const Eintrag* e = finden(k)) {
                eintraege.push_back(*e);
            } else if (naechster != gelesen.end() && naechster->kennung == k) {
                eintraege.push_back(*naechster++);
            }
        }
        return eintraege;
    }

private:
    const Eintrag* finden(const std::string& kennung) const {
        for (const auto& antwort : antworten_)
            for (const auto& e : antwort)
                if (e.kennung == kennung) return &e;
        return nullptr;
    }

    std::deque<std::vector<Eintrag>> antworten_;
};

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
    // Shared by the copies of the answers, which are all called on the main thread.
    const auto ausgegeben = std::make_shared<Ausgegeben>();
    return {
        .suchen =
            [selbst, ausgegeben](const std::vector<std::string>& begriffe) {
                auto eintraege = selbst->suchen(begriffe).eintraege;
                ausgegeben->merken(eintraege);
                return alsTreffer(eintraege);
            },
        .beschreiben =
            [selbst, ausgegeben](const std::vector<std::string>& kennungen) {
                return alsTreffer(ausgegeben->beschreiben(kennungen, [&](const std::vector<std::string>& unbekannt) {
                    return selbst->beschreiben(unbekannt).eintraege;
                }));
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
