#pragma once
// File steps of installing the shipped library that have to survive a crash: writing a file so
// that after a crash either its complete new content or nothing stands under its name.

#include <filesystem>
#include <functional>
#include <string_view>

namespace library {

// Writes the bytes to `ziel` + ".teil", flushes them to the disk and renames the file to `ziel`.
// A failure removes the partial file and throws std::system_error.
void dauerhaftSchreiben(const std::filesystem::path& ziel, std::string_view inhalt);
// The same with the content made piece by piece: `erzeugen` hands each piece to the function it
// is given. What `erzeugen` throws is passed on, after the partial file is removed.
using Erzeuger = std::function<void(const std::function<void(std::string_view)>& schreiben)>;
void dauerhaftSchreiben(const std::filesystem::path& ziel, const Erzeuger& erzeugen);

// Flushes a folder's entries (renames and removals in it) to the disk; failures are ignored,
// since some file systems cannot flush folders.
void ordnerSichern(const std::filesystem::path& ordner);

}  // namespace library
