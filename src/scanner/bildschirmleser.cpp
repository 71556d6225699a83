#include "scanner/bildschirmleser.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <QTimer>
#include <utility>
#include <variant>

#include "basis/abgefangen.h"
#include "scanner/screen_text_reader.h"

namespace scanner {

namespace {

void zurueckGeben(LeseFertig fertig, ReadResult ergebnis) {
    auto* anwendung = QCoreApplication::instance();
    if (!anwendung) return;  // the program is ending; nobody waits for the result any more
    QMetaObject::invokeMethod(
        anwendung,
        [fertig = std::move(fertig), ergebnis = std::move(ergebnis)]() mutable { fertig(std::move(ergebnis)); },
        Qt::QueuedConnection);
}

}  // namespace

Lesefunktion bildschirmLeser(std::shared_ptr<plattform::Bildschirmaufnahme> aufnahme,
                             std::shared_ptr<Texterkenner> erkenner) {
    return [aufnahme = std::move(aufnahme), erkenner = std::move(erkenner)](const QRectF& lens, LeseFertig fertig) {
        aufnahme->abgleichen();
        QTimer::singleShot(kBildruhe, QCoreApplication::instance(), [aufnahme, erkenner, lens, fertig]() {
            auto erfasst = basis::abgefangen(
                "Bildschirmaufnahme", [&] { return ScreenTextReader::erfassen(lens, *aufnahme); },
                [](std::string_view grund) -> std::variant<ScreenTextReader::Erfasst, ReadResult> {
                    return ReadResult{AufnahmeFehlgeschlagen{std::string(grund)}};
                });
            if (auto* fehler = std::get_if<ReadResult>(&erfasst)) {
                fertig(std::move(*fehler));
                return;
            }
            QThreadPool::globalInstance()->start(
                [erkenner, erfasst = std::get<ScreenTextReader::Erfasst>(std::move(erfasst)), fertig]() {
                    // A read that fails inside recognition is a failed read, not the end of the program.
                    zurueckGeben(fertig, basis::abgefangen(
                                             "Texterkennung", [&] { return ScreenTextReader::auswerten(erfasst, *erkenner); },
                                             [](std::string_view grund) -> ReadResult {
                                                 return AufnahmeFehlgeschlagen{std::string(grund)};
                                             }));
                });
        });
    };
}

}  // namespace scanner
