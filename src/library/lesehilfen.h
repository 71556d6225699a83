#pragma once
// Small helpers shared by the library's readers. Reads of the library never fail towards their
// callers: a statement that cannot be prepared, a failed step or a column of an unexpected type
// ends the read with its empty result. The readers express that with `oderLeer` and the strict
// column getters below, which throw inside the read and are caught at its edge.

#include "basis/raender.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace library::lesen {

// Runs the read; any exception gives `leer` instead.
template <typename Ergebnis, typename Lesen>
Ergebnis oderLeer(Ergebnis leer, Lesen&& lesen) {
    try {
        return std::forward<Lesen>(lesen)();
    } catch (const std::exception&) {
        return leer;
    }
}

struct FalscherTyp : std::runtime_error {
    FalscherTyp() : std::runtime_error("Spalte hat nicht den erwarteten Typ") {}
};

// A column the schema declares as text; NULL or any other type fails the read.
inline std::string text(const SQLite::Column& spalte) {
    if (!spalte.isText()) throw FalscherTyp{};
    return spalte.getString();
}

// A text column whose NULL (or other non-text value) the caller reads as the empty text.
inline std::string textOderLeer(const SQLite::Column& spalte) {
    return spalte.isText() ? spalte.getString() : std::string{};
}

inline long long ganzzahl(const SQLite::Column& spalte) {
    if (!spalte.isInteger()) throw FalscherTyp{};
    return spalte.getInt64();
}

// Trims blanks (U+0020) and tabs only; line breaks and other white space stay.
inline std::string_view blankTabTrimmen(std::string_view text) {
    return basis::ohneRaender(text, [](char32_t c) { return c == U' ' || c == U'\t'; });
}

}  // namespace library::lesen
