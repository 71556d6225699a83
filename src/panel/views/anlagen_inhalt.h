#pragma once
// An opened attachment: a PDF with the page to open it at, or an image.

#include <QImage>
#include <memory>
#include <string>

#include "library/norm_anlage.h"

class QPdfDocument;

namespace panel::views {

struct AnlagenInhalt {
    std::shared_ptr<QPdfDocument> pdf;
    QImage bild;
    int startSeite = 0;  // from 0

    // Checks the bytes against the attachment's digest and makes the content. Throws
    // library::AnlagenFehler: `pruefsumme` for other bytes, `ungueltigeAnlage` for a PDF that
    // cannot be read or is shorter than the attachment's page range, for an image that cannot
    // be decoded and for any other type.
    static AnlagenInhalt laden(const library::NormAnlage& anlage, const std::string& bytes);
};

}  // namespace panel::views
