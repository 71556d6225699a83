/*
 * Resolves a document's folder to its real path once and then tests each name the document gives
 * against it by comparing resolved paths as text.
 */
#include "tooling/portal/dokumentordner.h"

#include <string>

namespace tooling {

Dokumentordner::Dokumentordner(const std::filesystem::path& ordner)
    // A document given without a folder lies in the current one.
    : ordner_(std::filesystem::absolute(ordner.empty() ? "." : ordner).lexically_normal()),
      echt_(std::filesystem::weakly_canonical(ordner_)) {}

std::optional<std::filesystem::path> Dokumentordner::darin(std::string_view name, std::error_code& fehler) const {
    fehler.clear();
    // An absolute name replaces the folder in this join, so only the prefix test below decides
    // about it.
    auto echt = std::filesystem::weakly_canonical(ordner_ / std::filesystem::path(name), fehler);
    if (fehler) return std::nullopt;
    std::string basis = echt_.string();
    // Without the closing slash the folder "/a/b" would also accept "/a/bc/x.pdf"; the root folder
    // already ends in one.
    if (!basis.ends_with('/')) basis += '/';
    if (!echt.string().starts_with(basis)) return std::nullopt;
    return echt;
}

}  // namespace tooling
