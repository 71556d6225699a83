/*
 * Turns an attachment's raw bytes into something that can be shown, chosen by its MIME type. The
 * digest is compared before any decoding, and each failed check leaves as an exception, so a
 * returned value holds either a loaded PDF or a decoded image.
 */
#include "panel/views/anlagen_inhalt.h"

#include <QBuffer>
#include <QPdfDocument>

#include "library/anlagen_fehler.h"
#include "library/digest_hex.h"
#include "panel/seitenbereich.h"

namespace panel::views {

AnlagenInhalt AnlagenInhalt::laden(const library::NormAnlage& anlage, const std::string& bytes) {
    using library::AnlagenFehler;
    if (library::sha256Hex(bytes) != anlage.sha256) throw AnlagenFehler(AnlagenFehler::pruefsumme);
    // Copies the bytes, so the PDF does not depend on the caller's string.
    const QByteArray daten(bytes.data(), static_cast<qsizetype>(bytes.size()));
    AnlagenInhalt inhalt;
    if (anlage.mime == "application/pdf") {
        auto puffer = std::make_unique<QBuffer>();
        puffer->setData(daten);
        puffer->open(QIODevice::ReadOnly);
        auto pdf = std::make_shared<QPdfDocument>();
        pdf->load(puffer.get());
        // The document reads from the buffer while it lives.
        puffer.release()->setParent(pdf.get());
        const auto bereich = seitenbereich(anlage);
        // "seiten-3-5" needs at least 5 pages and opens at index 2; without a range one page is
        // enough and the start is index 0.
        const int noetig = bereich ? static_cast<int>(bereich->second) : 1;
        if (pdf->status() != QPdfDocument::Status::Ready || pdf->pageCount() < 1 || pdf->pageCount() < noetig)
            throw AnlagenFehler(AnlagenFehler::ungueltigeAnlage);
        inhalt.pdf = std::move(pdf);
        inhalt.startSeite = bereich ? static_cast<int>(bereich->first - 1) : 0;
        return inhalt;
    }
    if (anlage.mime.starts_with("image/")) {
        if (!inhalt.bild.loadFromData(daten)) throw AnlagenFehler(AnlagenFehler::ungueltigeAnlage);
        return inhalt;
    }
    throw AnlagenFehler(AnlagenFehler::ungueltigeAnlage);
}

}  // namespace panel::views
