/*
 * Passes a text on byte by byte and escapes what is neither unreserved nor listed by the caller,
 * so each byte of a multi-byte UTF-8 character gets its own "%XX".
 */
#include "basis/prozentkodierung.h"

namespace basis {

std::string prozentKodiert(std::string_view text, std::string_view auchErlaubt) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string aus;
    aus.reserve(text.size());
    for (const char zeichen : text) {
        // A negative char would give a negative index into `hex`.
        const auto c = static_cast<unsigned char>(zeichen);
        const bool unreserviert = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                  c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserviert || auchErlaubt.find(zeichen) != std::string_view::npos) {
            aus += zeichen;
        } else {
            aus += '%';
            aus += hex[c >> 4];
            aus += hex[c & 0xF];
        }
    }
    return aus;
}

}  // namespace basis
