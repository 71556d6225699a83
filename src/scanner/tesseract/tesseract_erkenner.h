#pragma once
// Tesseract 5 with the Latin script model (it knows "§" and the umlauts, unlike Debian's German
// model), LSTM only, dictionaries off, a whitelist of what German legal text holds. Starting an
// engine takes about 1.5 s of the processor, so the engines are started in the background and
// reused, each on a thread of its own; not when this object is made, which would compete with the
// program's start, but when it is asked to warm up, or at the first read. The page layout of an
// image is found on one engine, then its lines are read in parallel on all of them.
// OMP_THREAD_LIMIT=1 must be in the environment before the library loads: with OpenMP's own
// threads a read on a loaded machine takes seconds instead of a fraction of one.

#include <functional>
#include <memory>
#include <string>

#include "scanner/texterkenner.h"

namespace scanner {

class TesseractErkenner : public Texterkenner {
public:
    // `datenpfad` empty: the system's tessdata folder. `nebenbei` runs on the thread that starts an
    // engine no read waits for yet, before the start: the program lets its event loop go first there.
    explicit TesseractErkenner(int engines = 1, std::string datenpfad = {}, std::string modell = "Latin",
                               std::function<void()> nebenbei = {});
    ~TesseractErkenner() override;
    TesseractErkenner(const TesseractErkenner&) = delete;
    TesseractErkenner& operator=(const TesseractErkenner&) = delete;

    void aufwaermen() override;
    // Starts the engines unless they are, and waits for the first.
    bool verfuegbar() override;
    std::optional<std::vector<ErkannteZeile>> erkennen(const QImage& bild) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace scanner
