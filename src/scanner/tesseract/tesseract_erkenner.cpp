#include "scanner/tesseract/tesseract_erkenner.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <QRect>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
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
    if (api->Init(datenpfad.empty() ? nullptr : datenpfad.c_str(), modell.c_str(), tesseract::OEM_LSTM_ONLY, nullptr, 0,
                  &namen, &werte, false) != 0) {
        return nullptr;
    }
    api->SetVariable("tessedit_char_whitelist", kZeichen);
    api->SetVariable("debug_file", "/dev/null");
    return api;
}

// The grey image a recognition works on, with its source resolution.
struct Graubild {
    QImage bild;
    int dpi = 144;

    void setzen(tesseract::TessBaseAPI& api, const QRect& teil) const {
        const uchar* anfang = bild.constBits() + teil.top() * bild.bytesPerLine() + teil.left();
        api.SetImage(anfang, teil.width(), teil.height(), 1, static_cast<int>(bild.bytesPerLine()));
        api.SetSourceResolution(dpi);
    }
};

// Even the longest compound word is a few dozen times as wide as high; a "word" a hundred times
// as wide is a rule or the dark edge of a window next to the page. The layout takes such strokes
// for lines of their own, and reading one costs far more than a line of text (the engine scales
// every line to one height, so a stroke a few pixels high becomes thousands of columns) only to
// give a letter or two of noise.
constexpr int kStrichVerhaeltnis = 100;

// Line boxes in pixels (y down), in the order of the page layout; lines of nothing but strokes are left out.
std::vector<QRect> zeilenFinden(tesseract::TessBaseAPI& api, const Graubild& grau) {
    api.SetPageSegMode(tesseract::PSM_AUTO);
    grau.setzen(api, grau.bild.rect());
    std::vector<QRect> zeilen;
    std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
    QRect zeile;
    bool nurStriche = true;
    const auto abschliessen = [&] {
        if (!zeile.isEmpty() && !nurStriche) zeilen.push_back(zeile);
        zeile = QRect();
        nurStriche = true;
    };
    if (it) {
        do {
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
                abschliessen();
                int l, t, r, b;
                if (it->BoundingBox(tesseract::RIL_TEXTLINE, &l, &t, &r, &b) && r > l && b > t) {
                    zeile = QRect(QPoint(l, t), QPoint(r - 1, b - 1));
                }
            }
            int l, t, r, b;
            if (it->BoundingBox(tesseract::RIL_WORD, &l, &t, &r, &b) && r - l < kStrichVerhaeltnis * (b - t)) {
                nurStriche = false;
            }
        } while (it->Next(tesseract::RIL_WORD));
        abschliessen();
    }
    api.Clear();
    return zeilen;
}

// The grey value most pixels of a part of the image have: the background of a line of text.
int hintergrundVon(const QImage& bild, const QRect& teil) {
    std::array<int, 256> anzahl{};
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        for (int x = teil.left(); x <= teil.right(); ++x) ++anzahl[zeile[x]];
    }
    return static_cast<int>(std::max_element(anzahl.begin(), anzahl.end()) - anzahl.begin());
}

// The part `teil` of the image inside the larger room `raum`, the rest filled with its background.
QImage mitRaum(const QImage& bild, const QRect& teil, const QRect& raum) {
    QImage ergebnis(raum.size(), QImage::Format_Grayscale8);
    ergebnis.fill(hintergrundVon(bild, teil));
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        std::memcpy(ergebnis.scanLine(y - raum.top()) + (teil.left() - raum.left()), bild.constScanLine(y) + teil.left(),
                    static_cast<std::size_t>(teil.width()));
    }
    return ergebnis;
}

// One line, cut out with a little room above and below so that no glyph touches the edge.
// A line at the image's own edge gets that room as well, filled with its background: a row
// whose letters touch the edge is read far worse than the same row with room around it.
// Boxes come back normalised to the whole image, origin bottom-left.
std::optional<std::vector<ErkannteZeile>> zeileLesen(tesseract::TessBaseAPI& api, const Graubild& grau,
                                                     const QRect& zeile) {
    const int luft = std::max(2, zeile.height() / 4);
    const QRect raum = zeile.adjusted(-luft, -luft, luft, luft);
    const QRect teil = raum.intersected(grau.bild.rect());
    if (teil.isEmpty()) return std::vector<ErkannteZeile>{};
    const bool amRand = teil != raum;
    const Graubild gepolstert{amRand ? mitRaum(grau.bild, teil, raum) : QImage(), grau.dpi};
    // Either way the engine's pixel (0, 0) is the room's top left corner.
    const QPoint versatz = raum.topLeft();
    api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    if (amRand)
        gepolstert.setzen(api, gepolstert.bild.rect());
    else
        grau.setzen(api, teil);
    struct Aufraeumen {
        tesseract::TessBaseAPI& api;
        ~Aufraeumen() { api.Clear(); }
    } aufraeumen{api};
    if (api.Recognize(nullptr) != 0) return std::nullopt;

    const double w = grau.bild.width(), h = grau.bild.height();
    std::vector<ErkannteZeile> zeilen;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it) return zeilen;
    const auto box = [&](tesseract::PageIteratorLevel ebene) -> std::optional<QRectF> {
        int l, t, r, b;
        if (!it->BoundingBox(ebene, &l, &t, &r, &b)) return std::nullopt;
        l += versatz.x(), r += versatz.x(), t += versatz.y(), b += versatz.y();
        return QRectF(l / w, 1.0 - b / h, (r - l) / w, (b - t) / h);
    };
    do {
        if (it->Empty(tesseract::RIL_SYMBOL)) continue;
        if (zeilen.empty() || it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            zeilen.emplace_back();
            zeilen.back().box = box(tesseract::RIL_TEXTLINE).value_or(QRectF());
        } else if (it->IsAtBeginningOf(tesseract::RIL_WORD)) {
            zeilen.back().text += ' ';
        }
        std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_SYMBOL));
        if (!text) continue;
        ErkannteZeile& ergebnis = zeilen.back();
        ErkanntesZeichen zeichen;
        zeichen.von = ergebnis.text.size();
        ergebnis.text += text.get();
        zeichen.bis = ergebnis.text.size();
        if (const auto b = box(tesseract::RIL_SYMBOL)) {
            zeichen.mitteX = b->center().x();
            zeichen.linksX = b->left();
            zeichen.rechtsX = b->right();
        }
        ergebnis.zeichen.push_back(zeichen);
    } while (it->Next(tesseract::RIL_SYMBOL));
    return zeilen;
}

}  // namespace

// One thread per engine: the engine is used only there, and started there or, while no read waits,
// on a helper of that thread.
struct TesseractErkenner::Impl {
    using Auftrag = std::function<void(tesseract::TessBaseAPI&)>;

    std::string datenpfad;
    std::string modell;
    std::function<void()> nebenbei;
    std::mutex mutex;
    std::condition_variable gestartetSignal;
    std::condition_variable auftragSignal;
    std::deque<Auftrag> auftraege;
    int anzahl = 0;
    int gestartet = 0;  // engines whose start has ended, failed or not
    int erfolgreich = 0;
    bool angeworfen = false;  // the threads are made
    bool gewartet = false;    // a read waits for a start
    bool ende = false;
    std::vector<std::thread> arbeiter;

    void anwerfen(bool wartend) {
        std::lock_guard lock(mutex);
        if (wartend) gewartet = true;
        if (angeworfen) return;
        angeworfen = true;
        for (int i = 0; i < anzahl; ++i) arbeiter.emplace_back([this, i] { arbeiten(i); });
    }

    // The engines start one after the other: the first is ready sooner than when all start at once,
    // and a program that ends early waits for one start at most, not for all of them (an engine's
    // start cannot be broken off).
    void arbeiten(int nummer) {
        bool nebenher = false;
        {
            std::unique_lock lock(mutex);
            gestartetSignal.wait(lock, [&] { return ende || gestartet == nummer; });
            if (ende) return;
            nebenher = nebenbei && !gewartet;
        }
        std::unique_ptr<tesseract::TessBaseAPI> api;
        if (nebenher) {
            // On a thread of its own, so that what `nebenbei` does to the thread ends with the start
            // and the reads run as the program does.
            std::thread([&] {
                nebenbei();
                api = starten(datenpfad, modell);
            }).join();
        } else {
            api = starten(datenpfad, modell);
        }
        {
            std::lock_guard lock(mutex);
            ++gestartet;
            if (api) ++erfolgreich;
        }
        gestartetSignal.notify_all();
        if (!api) return;
        for (;;) {
            Auftrag auftrag;
            {
                std::unique_lock lock(mutex);
                auftragSignal.wait(lock, [&] { return ende || !auftraege.empty(); });
                if (auftraege.empty()) return;
                auftrag = std::move(auftraege.front());
                auftraege.pop_front();
            }
            auftrag(*api);
        }
    }

    template <class F>
    auto geben(F f) -> std::future<decltype(f(std::declval<tesseract::TessBaseAPI&>()))> {
        using R = decltype(f(std::declval<tesseract::TessBaseAPI&>()));
        auto aufgabe = std::make_shared<std::packaged_task<R(tesseract::TessBaseAPI&)>>(std::move(f));
        auto zukunft = aufgabe->get_future();
        {
            std::lock_guard lock(mutex);
            auftraege.emplace_back([aufgabe](tesseract::TessBaseAPI& api) { (*aufgabe)(api); });
        }
        auftragSignal.notify_one();
        return zukunft;
    }
};

TesseractErkenner::TesseractErkenner(int engines, std::string datenpfad, std::string modell,
                                     std::function<void()> nebenbei)
    : impl(std::make_unique<Impl>()) {
    impl->anzahl = std::max(1, engines);
    impl->datenpfad = std::move(datenpfad);
    impl->modell = std::move(modell);
    impl->nebenbei = std::move(nebenbei);
}

TesseractErkenner::~TesseractErkenner() {
    {
        std::lock_guard lock(impl->mutex);
        impl->ende = true;
    }
    impl->auftragSignal.notify_all();
    impl->gestartetSignal.notify_all();
    for (auto& t : impl->arbeiter) t.join();
}

void TesseractErkenner::aufwaermen() {
    impl->anwerfen(false);
}

bool TesseractErkenner::verfuegbar() {
    impl->anwerfen(true);
    std::unique_lock lock(impl->mutex);
    impl->gestartetSignal.wait(lock, [&] { return impl->erfolgreich > 0 || impl->gestartet == impl->anzahl; });
    return impl->erfolgreich > 0;
}

std::optional<std::vector<ErkannteZeile>> TesseractErkenner::erkennen(const QImage& eingabe) {
    if (!verfuegbar()) return std::nullopt;
    Graubild grau{eingabe.convertToFormat(QImage::Format_Grayscale8)};
    if (grau.bild.width() == 0 || grau.bild.height() == 0) return std::vector<ErkannteZeile>{};
    const int dpi = static_cast<int>(eingabe.dotsPerMeterX() * 0.0254 + 0.5);
    if (dpi >= 70) grau.dpi = dpi;

    // The layout is found once; the lines are then read in parallel, each on another engine.
    const auto zeilen = impl->geben([&](tesseract::TessBaseAPI& api) { return zeilenFinden(api, grau); }).get();
    std::vector<std::future<std::optional<std::vector<ErkannteZeile>>>> gelesen;
    for (const QRect& zeile : zeilen) {
        gelesen.push_back(
            impl->geben([&grau, zeile](tesseract::TessBaseAPI& api) { return zeileLesen(api, grau, zeile); }));
    }
    std::vector<ErkannteZeile> ergebnis;
    bool fehlgeschlagen = false;
    for (auto& zukunft : gelesen) {
        auto teil = zukunft.get();  // every future is awaited: the jobs refer to `grau`
        if (!teil) {
            fehlgeschlagen = true;
            continue;
        }
        for (auto& z : *teil) ergebnis.push_back(std::move(z));
    }
    if (fehlgeschlagen) return std::nullopt;
    return ergebnis;
}

}  // namespace scanner
