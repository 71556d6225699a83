#pragma once
// Work that runs on the thread pool and whose result is taken over on the main thread. The one who
// asked may be gone when the result arrives (a window closed, a model replaced): then the result is
// dropped. Neither the work nor the takeover lets an exception into Qt's event loop. Header-only, so
// that every Qt layer above basis may use it without linking the desktop layer.

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <string>
#include <utility>

#include "basis/abgefangen.h"

namespace plattform {

// Runs `arbeit` on the global thread pool with `vorrang` and hands its result to
// `uebernehmen(*ziel, ergebnis)` on the main thread through a queued call, unless `ziel` is gone by
// then. Work that throws gives `ersatz`'s result instead (called with the reason if it takes one);
// a takeover that throws is dropped. Both leave a line named after `was` on standard error.
// `uebernehmen` is where a result that a newer request has made stale is recognised and left.
// Call it on the main thread, where `ziel` lives.
template <typename Ziel, typename Arbeit, typename Ersatz, typename Uebernehmen>
void imHintergrund(Ziel* ziel, std::string was, Arbeit arbeit, Ersatz ersatz, Uebernehmen uebernehmen,
                   int vorrang = 0) {
    QThreadPool::globalInstance()->start(
        [schwach = QPointer<Ziel>(ziel), was = std::move(was), arbeit = std::move(arbeit), ersatz = std::move(ersatz),
         uebernehmen = std::move(uebernehmen)]() mutable {
            auto ergebnis = basis::abgefangen(was, arbeit, ersatz);
            auto* anwendung = QCoreApplication::instance();
            if (!anwendung) return;  // the program is ending; nobody waits for the result any more
            QMetaObject::invokeMethod(
                anwendung,
                [schwach, was = std::move(was), uebernehmen = std::move(uebernehmen),
                 ergebnis = std::move(ergebnis)]() mutable {
                    basis::abgefangen(was + " übernehmen", [&] {
                        if (schwach) uebernehmen(*schwach, std::move(ergebnis));
                    });
                },
                Qt::QueuedConnection);
        },
        vorrang);
}

}  // namespace plattform
