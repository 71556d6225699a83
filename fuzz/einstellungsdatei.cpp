// Feeds arbitrary bytes to the reader of the settings file: whatever it reads, whole or from a
// damaged file, must be written and read again as one whole file with the same keys.
#include "plattform/qt/einstellungsdatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    namespace datei = plattform::einstellungsdatei;
    const auto gelesen =
        datei::lesen(QByteArray::fromRawData(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(laenge)));
    const auto wieder = datei::lesen(datei::schreiben(gelesen.werte));
    if (wieder.beschaedigt || wieder.werte.keys() != gelesen.werte.keys()) std::abort();
    return 0;
}
