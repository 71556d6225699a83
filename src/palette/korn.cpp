/*
 * Generates the grain as pseudo-random alpha values over one colour and keeps one image per
 * appearance until the program ends. The first call for an appearance runs kornTextur through
 * bildAus; later calls return a reference to the same image.
 */
#include "palette/korn.h"

#include <cstring>

namespace palette::Marke {

std::vector<std::uint8_t> kornTextur(Erscheinung erscheinung) {
    std::vector<std::uint8_t> bytes(kornKante * kornKante * 4, 0);
    const std::uint8_t farbe = erscheinung == Erscheinung::dunkel ? 255 : 0;
    // The state must not start at zero: shifts and XORs would keep it there and every alpha would
    // be 0.
    std::uint64_t s = 0x2545f4914f6cdd1dULL;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        bytes[i] = bytes[i + 1] = bytes[i + 2] = farbe;
        bytes[i + 3] = static_cast<std::uint8_t>(s % 10);
    }
    return bytes;
}

namespace {

QImage bildAus(Erscheinung erscheinung) {
    const auto bytes = kornTextur(erscheinung);
    QImage bild(kornKante, kornKante, QImage::Format_RGBA8888);
    if (bild.isNull()) return bild;  // no memory: the surface is then drawn without grain
    // Copied row by row through scanLine, so the image's own row stride applies; one row is 128 *
    // 4 = 512 bytes.
    for (int y = 0; y < kornKante; ++y) std::memcpy(bild.scanLine(y), bytes.data() + y * kornKante * 4, kornKante * 4);
    return bild;
}

}  // namespace

const QImage& kornHell() {
    static const QImage bild = bildAus(Erscheinung::hell);
    return bild;
}

const QImage& kornDunkel() {
    static const QImage bild = bildAus(Erscheinung::dunkel);
    return bild;
}

const QImage& korn(Erscheinung erscheinung) {
    return erscheinung == Erscheinung::dunkel ? kornDunkel() : kornHell();
}

}  // namespace palette::Marke
