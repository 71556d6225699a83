/*
 * Fills sixteen bytes with random values, marks version and variant, and prints them as 36
 * characters.
 */
#include "basis/uuid.h"

#include <openssl/rand.h>

#include <random>
#include <stdexcept>

namespace basis {

std::string neueUuid() {
    unsigned char b[16];
    // If OpenSSL reports failure, the system's random_device supplies every byte instead.
    if (RAND_bytes(b, sizeof b) != 1) {
        std::random_device zufall;
        for (auto& x : b) x = static_cast<unsigned char>(zufall());
    }
    // Only the upper bits are fixed: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF below.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 0xF];
    }
    return out;
}

}  // namespace basis
