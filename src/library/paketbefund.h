#pragma once
// What the last check of the shipped package against its manifest found to be sound. Reading the
// whole package for its digest costs more than the rest of a launch, and at nearly every launch it
// is the same file as before: a check stands while the file is the one checked (the same file,
// size and change times) against the same manifest, so that a launch that keeps the library does
// not read it again only to find what it found before. Any change to the file changes its change
// time, so a package damaged since is checked, and reported, again.

#include <filesystem>

#include "library/bibliothek_manifest.h"

namespace library::Paketbefund {

// Whether `befund` records a sound check of exactly this file against this manifest.
bool bestaetigt(const std::filesystem::path& befund, const std::filesystem::path& paket,
                const BibliothekManifest& manifest);
// Records that the file passed the manifest's check; a record that cannot be written is left
// out, which only costs the next launch another check.
void merken(const std::filesystem::path& befund, const std::filesystem::path& paket,
            const BibliothekManifest& manifest);
void vergessen(const std::filesystem::path& befund);

}  // namespace library::Paketbefund
