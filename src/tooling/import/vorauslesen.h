#pragma once
// Reading ahead of one writer: workers prepare items while the calling thread handles them
// strictly in index order, so every decision stays with the writer and the outcome does not
// depend on the number of workers.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tooling {

// Calls `lesen(i)` for i in [0, anzahl) on `threads` workers and `verarbeiten(i, result)` on the
// calling thread in ascending i. At most 2 × `threads` items are held at once, counting those being
// read, waiting and being handled. An exception of `lesen` is thrown by the call for its index on
// the calling thread; one of `verarbeiten` stops the workers and is passed on.
template <typename T>
void vorauslesen(std::size_t anzahl, std::size_t threads, const std::function<T(std::size_t)>& lesen,
                 const std::function<void(std::size_t, T&&)>& verarbeiten) {
    if (threads == 0) threads = 1;
    const std::size_t hoechstens = 2 * threads;

    struct Fertig {
        std::optional<T> wert;
        std::exception_ptr fehler;
    };
    std::mutex schloss;
    std::condition_variable geaendert;
    std::map<std::size_t, Fertig> fertig;
    std::size_t naechster = 0;  // the next index a worker takes
    std::size_t erledigt = 0;   // indexes below this are handled and released
    bool abbrechen = false;

    const auto arbeiter = [&] {
        for (;;) {
            std::size_t i;
            {
                std::unique_lock lock(schloss);
                geaendert.wait(lock,
                               [&] { return abbrechen || naechster >= anzahl || naechster < erledigt + hoechstens; });
                if (abbrechen || naechster >= anzahl) return;
                i = naechster++;
            }
            Fertig ergebnis;
            try {
                ergebnis.wert.emplace(lesen(i));
            } catch (...) {
                ergebnis.fehler = std::current_exception();
            }
            {
                std::lock_guard lock(schloss);
                fertig.emplace(i, std::move(ergebnis));
            }
            geaendert.notify_all();
        }
    };

    std::vector<std::jthread> arbeiterListe;
    const auto beenden = [&] {
        {
            std::lock_guard lock(schloss);
            abbrechen = true;
        }
        geaendert.notify_all();
        arbeiterListe.clear();  // joins
    };
    for (std::size_t t = 0; t < std::min(threads, anzahl); ++t) arbeiterListe.emplace_back(arbeiter);

    try {
        for (std::size_t i = 0; i < anzahl; ++i) {
            Fertig ergebnis;
            {
                std::unique_lock lock(schloss);
                geaendert.wait(lock, [&] { return fertig.contains(i); });
                auto knoten = fertig.extract(i);
                ergebnis = std::move(knoten.mapped());
            }
            if (ergebnis.fehler) std::rethrow_exception(ergebnis.fehler);
            verarbeiten(i, std::move(*ergebnis.wert));
            ergebnis.wert.reset();
            {
                std::lock_guard lock(schloss);
                erledigt = i + 1;
            }
            geaendert.notify_all();
        }
    } catch (...) {
        beenden();
        throw;
    }
    beenden();
}

}  // namespace tooling
