/*
 * Reads the text lines of an image with a pool of Tesseract engines. The constructor starts each
 * engine on its own thread, and those that load join a shared stack under one mutex. A read
 * borrows an engine, recognises the whole image, walks the result symbol by symbol into lines with
 * byte ranges, and hands the engine back on every way out. The availability check waits on the
 * same condition variable as the reads.
 */
#include "scanner/tesseract_erkenner.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace scanner {

namespace {

constexpr const char* kZeichen =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöüß0123456789"
    "§.,;:!?()[]/-–—'\"„“”‘’%&+*=€$ ";  // the blank, or words run together

std::unique_ptr<tesseract::TessBaseAPI> starten(const std::string& datenpfad, const std::string& modell) {
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    // Dictionaries only "correct" designators and numbers into words.
    const std::vector<std::string> namen = {"load_system_dawg", "load_freq_dawg"};
    const std::vector<std::string> werte = {"0", "0"};
    // The dictionary switches go in through Init because Tesseract reads them while loading the
    // model; SetVariable afterwards would come too late.
    if (api->Init(datenpfad.empty() ? nullptr : datenpfad.c_str(), modell.c_str(), tesseract::OEM_LSTM_ONLY, nullptr, 0,
                  &namen, &werte, false) != 0) {
        return nullptr;
    }
    api->SetVariable("tessedit_char_whitelist", kZeichen);
    api->SetVariable("debug_file", "/dev/null");
    api->SetPageSegMode(tesseract::PSM_AUTO);
    return api;
}

}  // namespace

struct TesseractErkenner::Impl {
    std::mutex mutex;
    std::condition_variable frei;
    std::vector<std::unique_ptr<tesseract::TessBaseAPI>> bereit;
    int gestartet = 0;  // engines whose start has ended, failed or not
    int erfolgreich = 0;
    // Set before the first starter thread runs and constant from then on.
    int anzahl = 0;
    std::vector<std::thread> starter;

    tesseract::TessBaseAPI* nehmen() {
        std::unique_lock lock(mutex);
        frei.wait(lock, [&] { return !bereit.empty() || gestartet == anzahl; });
        if (bereit.empty()) return nullptr;
        auto* api = bereit.back().release();
        bereit.pop_back();
        return api;
    }
    void zurueck(tesseract::TessBaseAPI* api) {
        {
            std::lock_guard lock(mutex);
            bereit.emplace_back(api);
        }
        frei.notify_one();
    }
};

TesseractErkenner::TesseractErkenner(int engines, std::string datenpfad, std::string modell)
    : impl(std::make_unique<Impl>()) {
    // A count of zero or less still gives one engine.
    impl->anzahl = std::max(1, engines);
    for (int i = 0; i < impl->anzahl; ++i) {
        impl->starter.emplace_back([this, datenpfad, modell] {
            auto api = starten(datenpfad, modell);
            {
                std::lock_guard lock(impl->mutex);
                // Counted under the same lock that adds the engine: a waiter must not see all
                // starts ended while a loaded engine is still missing from the stack.
                ++impl->gestartet;
                if (api) {
                    ++impl->erfolgreich;
                    impl->bereit.push_back(std::move(api));
                }
            }
            // Wakes all, since readers and verfuegbar wait here for different conditions, and the
            // last start, even a failed one, must release both.
            impl->frei.notify_all();
        });
    }
}

// The starter threads use impl, so they must end before it goes; this can wait for a model still
// loading.
TesseractErkenner::~TesseractErkenner() {
    for (auto& t : impl->starter) t.join();
}

bool TesseractErkenner::verfuegbar() {
    std::unique_lock lock(impl->mutex);
    impl->frei.wait(lock, [&] { return impl->erfolgreich > 0 || impl->gestartet == impl->anzahl; });
    return impl->erfolgreich > 0;
}

std::optional<std::vector<ErkannteZeile>> TesseractErkenner::erkennen(const QImage& eingabe) {
    tesseract::TessBaseAPI* api = impl->nehmen();
    if (!api) return std::nullopt;
    // Clears the engine before returning it, as another thread may take it at once. The result
    // iterator is declared later and so is gone before Clear runs.
    struct Rueckgabe {
        Impl& impl;
        tesseract::TessBaseAPI* api;
        ~Rueckgabe() {
            api->Clear();
            impl.zurueck(api);
        }
    } rueckgabe{*impl, api};

    const QImage bild = eingabe.convertToFormat(QImage::Format_Grayscale8);
    const int w = bild.width(), h = bild.height();
    if (w == 0 || h == 0) return std::vector<ErkannteZeile>{};
    // The row stride is passed because QImage pads rows: 101 grey pixels usually take 104 bytes.
    api->SetImage(bild.constBits(), w, h, 1, static_cast<int>(bild.bytesPerLine()));
    const int dpi = static_cast<int>(bild.dotsPerMeterX() * 0.0254 + 0.5);
    api->SetSourceResolution(dpi >= 70 ? dpi : 144);
    if (api->Recognize(nullptr) != 0) return std::nullopt;

    std::vector<ErkannteZeile> zeilen;
    std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (!it) return zeilen;
    // Flips to an origin at the bottom: in an image 200 pixels high, a box from 30 to 50 gets y
    // 0.75 and height 0.1.
    const auto box = [&](tesseract::PageIteratorLevel ebene) -> std::optional<QRectF> {
        int l, t, r, b;
        if (!it->BoundingBox(ebene, &l, &t, &r, &b)) return std::nullopt;
        // Tesseract's pixel boxes have y downwards.
        return QRectF(double(l) / w, 1.0 - double(b) / h, double(r - l) / w, double(b - t) / h);
    };
    do {
        // In a do-while, continue still runs the Next below, so the walk goes on.
        if (it->Empty(tesseract::RIL_SYMBOL)) continue;
        if (zeilen.empty() || it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            zeilen.emplace_back();
            zeilen.back().box = box(tesseract::RIL_TEXTLINE).value_or(QRectF());
        } else if (it->IsAtBeginningOf(tesseract::RIL_WORD)) {
            // The blank belongs to no character: in "§ 195" the sign covers bytes 0 to 2 and the
            // "1" bytes 3 to 4.
            zeilen.back().text += ' ';
        }
        std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_SYMBOL));
        if (!text) continue;
        ErkannteZeile& zeile = zeilen.back();
        ErkanntesZeichen zeichen;
        zeichen.von = zeile.text.size();
        zeile.text += text.get();
        zeichen.bis = zeile.text.size();
        if (const auto b = box(tesseract::RIL_SYMBOL)) zeichen.mitteX = b->center().x();
        zeile.zeichen.push_back(zeichen);
    } while (it->Next(tesseract::RIL_SYMBOL));
    return zeilen;
}

}  // namespace scanner
