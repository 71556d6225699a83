#pragma once
// The rules an attachment has to meet before the store writes it.

#include "library/anlagen_fehler.h"
#include "library/norm_anlage.h"

#include <optional>
#include <string_view>

namespace library {

// The first rule the entry breaks, checked in this order: law, identifier and title present; a
// stored MIME type (PDF, GIF, PNG, JPEG); an https address with a host; bytes present; a key not
// seen before in the same list (`schluesselDoppelt`); the digest of the bytes in lower-case hex.
// The last gives `pruefsumme`, all others `ungueltigeAnlage`.
std::optional<AnlagenFehler::Fall> anlagePruefen(const NormAnlage& anlage, std::string_view bytes,
                                                 bool schluesselDoppelt);

// A URL (RFC 3986 characters only) whose scheme is exactly "https" and whose host is not empty.
bool istHttpsAdresse(std::string_view url);

}  // namespace library
