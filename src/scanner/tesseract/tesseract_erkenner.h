#pragma once
// Tesseract 5 with the Latin script model (it knows "§" and the umlauts, unlike Debian's German
// model), LSTM only, dictionaries off, a whitelist of what German legal text holds. Starting an
// engine takes about 1.5 s, so the engines are started in the background when this object is
// made and reused, each on a thread of its own. The page layout of an image is found on one
// engine, then its lines are read in parallel on all of them.
// OMP_THREAD_LIMIT=1 must be in the environment before the library loads: with OpenMP's own
// threads a read on a loaded machine takes seconds instead of a fraction of one.

#include <memory>
#include <string>

#include "scanner/texterkenner.h"

namespace scanner {

class TesseractErkenner : public Texterkenner {
public:
    // `datenpfad` empty: the system's tessdata folder.
    explicit TesseractErkenner(int engines = 1, std::string datenpfad = {}, std::string modell = "Latin");
    ~TesseractErkenner() override;
    TesseractErkenner(const TesseractErkenner&) = delete;
    TesseractErkenner& operator=(const TesseractErkenner&) = delete;

    // Waits for the start of the engines.
    bool verfuegbar() override;
    std::optional<std::vector<ErkannteZeile>> erkennen(const QImage& bild) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace scanner
