#include "basis/zeichengrenzen.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace basis {
namespace {

// How a code point takes part in cluster building. Between two code points that are both
// `frei` or `cr` the rules are local: a boundary, except inside CR LF.
enum class Bindung { frei, cr, gebunden };

Bindung bindung(UChar32 c) {
    if (c < 0x80) return c == '\r' ? Bindung::cr : Bindung::frei;
    if (c < 0) return Bindung::frei;  // ill-formed input stands for U+FFFD
    switch (u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_OTHER:
        case U_GCB_CONTROL:
        case U_GCB_LF:
            return Bindung::frei;
        case U_GCB_CR:
            return Bindung::cr;
        default:
            return Bindung::gebunden;
    }
}

// One break iterator per thread: creating one costs far more than using it.
icu::BreakIterator* zeichenIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(it) : nullptr;
    }();
    return iterator.get();
}

// The boundaries strictly inside [von, bis), which begins and ends at a boundary.
template <typename Grenze>
void mitIcuTeilen(std::string_view text, std::size_t von, std::size_t bis, Grenze& grenze) {
    icu::BreakIterator* it = zeichenIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText* ut = it ? utext_openUTF8(nullptr, text.data() + von, static_cast<int64_t>(bis - von), &status) : nullptr;
    if (ut) it->setText(ut, status);
    if (!ut || U_FAILURE(status)) {
        // Without ICU every code point is a character of its own.
        for (std::size_t i = von; i < bis;) {
            U8_FWD_1(text.data(), i, bis);
            if (i < bis) grenze(i);
        }
    } else {
        std::size_t letzte = von;
        for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) {
            std::size_t stelle = von + static_cast<std::size_t>(p);
            if (stelle <= letzte || stelle >= bis) continue;
            grenze(stelle);
            letzte = stelle;
        }
        it->setText(icu::UnicodeString());  // the iterator must not keep the text
    }
    if (ut) utext_close(ut);
}

// Calls `grenze` with the start of every character but the first, in ascending order.
template <typename Grenze>
void grenzenDurchlaufen(std::string_view text, Grenze grenze) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const std::size_t laenge = text.size();
    if (laenge == 0) return;

    std::size_t i = 0;
    UChar32 erstes = 0;
    U8_NEXT(bytes, i, laenge, erstes);
    Bindung vorherBindung = bindung(erstes);
    std::size_t letzteGrenze = 0;
    constexpr std::size_t keinGebiet = static_cast<std::size_t>(-1);
    std::size_t gebiet = keinGebiet;  // start of a stretch that ICU must split
    auto melden = [&](std::size_t stelle) {
        grenze(stelle);
        letzteGrenze = stelle;
    };

    while (i < laenge) {
        // Plain ASCII after a code point that binds nothing: every byte is a character. Most
        // text goes through here, eight bytes at a time.
        if (vorherBindung == Bindung::frei && gebiet == keinGebiet) {
            const std::size_t vorBlock = i;
            while (i + 8 <= laenge) {
                std::uint64_t acht;
                std::memcpy(&acht, bytes + i, 8);
                const std::uint64_t cr = acht ^ 0x0D0D0D0D0D0D0D0Dull;
                const bool hatCr = ((cr - 0x0101010101010101ull) & ~cr & 0x8080808080808080ull) != 0;
                if ((acht & 0x8080808080808080ull) != 0 || hatCr) break;
                for (std::size_t k = 0; k < 8; ++k) grenze(i + k);
                i += 8;
            }
            if (i > vorBlock) letzteGrenze = i - 1;
        }
        if (i >= laenge) break;
        const std::size_t stelle = i;
        UChar32 c = bytes[i];
        if (c < 0x80) {
            ++i;
        } else {
            U8_NEXT(bytes, i, laenge, c);
        }
        const Bindung b = c < 0x80 && c >= 0 ? (c == '\r' ? Bindung::cr : Bindung::frei) : bindung(c);
        if (vorherBindung != Bindung::gebunden && b != Bindung::gebunden) {
            if (gebiet != keinGebiet) {
                mitIcuTeilen(text, gebiet, stelle, melden);
                gebiet = keinGebiet;
            }
            if (!(vorherBindung == Bindung::cr && c == '\n')) melden(stelle);
        } else if (gebiet == keinGebiet) {
            gebiet = letzteGrenze;
        }
        vorherBindung = b;
    }
    if (gebiet != keinGebiet) mitIcuTeilen(text, gebiet, laenge, melden);
}

}  // namespace

std::vector<std::size_t> zeichenAnfaenge(std::string_view utf8) {
    std::vector<std::size_t> anfaenge;
    anfaenge.reserve(utf8.size() + 1);
    if (!utf8.empty()) anfaenge.push_back(0);
    grenzenDurchlaufen(utf8, [&](std::size_t stelle) { anfaenge.push_back(stelle); });
    anfaenge.push_back(utf8.size());
    return anfaenge;
}

std::size_t zeichenZaehlen(std::string_view utf8) {
    std::size_t anzahl = utf8.empty() ? 0 : 1;
    grenzenDurchlaufen(utf8, [&](std::size_t) { ++anzahl; });
    return anzahl;
}

}  // namespace basis
