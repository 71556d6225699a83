/*
 * Builds the read function as a chain of two asynchronous steps: a timer callback captures the
 * lens, then a background job recognises the text. Failures of either step become a ReadResult, so
 * the completion has one path for success and error.
 */
#include "scanner/bildschirmleser.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>
#include <variant>

#include "basis/abgefangen.h"
#include "plattform/hintergrundarbeit.h"
#include "scanner/screen_text_reader.h"

namespace scanner {

Lesefunktion bildschirmLeser(std::shared_ptr<plattform::Bildschirmaufnahme> aufnahme,
                             std::shared_ptr<Texterkenner> erkenner) {
    return [aufnahme = std::move(aufnahme), erkenner = std::move(erkenner)](const QRectF& lens, LeseFertig fertig) {
        aufnahme->abgleichen();
        // The callback copies the shared pointers, the lens and the completion, because the outer
        // call has returned by the time it runs.
        QTimer::singleShot(kBildruhe, QCoreApplication::instance(), [aufnahme, erkenner, lens, fertig]() {
            auto erfasst = basis::abgefangen(
                "Bildschirmaufnahme", [&] { return ScreenTextReader::erfassen(lens, *aufnahme); },
                [](std::string_view grund) -> std::variant<ScreenTextReader::Erfasst, ReadResult> {
                    return ReadResult{AufnahmeFehlgeschlagen{std::string(grund)}};
                });
            // The variant holds a ReadResult when capturing threw or already settled the outcome;
            // recognition is then skipped and the completion runs at once.
            if (auto* fehler = std::get_if<ReadResult>(&erfasst)) {
                fertig(std::move(*fehler));
                return;
            }
            // The captured data moves into the job's own closure, since the local variable is gone
            // before the worker finishes.
            plattform::imHintergrund(
                QCoreApplication::instance(), "Texterkennung",
                [erkenner, erfasst = std::get<ScreenTextReader::Erfasst>(std::move(erfasst))] {
                    return ScreenTextReader::auswerten(erfasst, *erkenner);
                },
                // A read that fails inside recognition is a failed read, not the end of the program.
                [](std::string_view grund) -> ReadResult { return AufnahmeFehlgeschlagen{std::string(grund)}; },
                [fertig](QCoreApplication&, ReadResult ergebnis) { fertig(std::move(ergebnis)); });
        });
    };
}

}  // namespace scanner
