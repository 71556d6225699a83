/*
 * Content goes into a partial file beside the target, is flushed, and only then takes the target's
 * name by a rename; flushing the folder comes last, so that the rename itself lasts. The overload
 * for ready content wraps it in a producer and so shares this path.
 */
#include "library/seed_dateien.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace library {
namespace {

// Reads errno itself, so nothing that may change it can run between the failed call and this one.
[[noreturn]] void systemFehler(const std::string& was, const std::filesystem::path& pfad) {
    throw std::system_error(errno, std::generic_category(), was + ": " + pfad.string());
}

void allesSchreiben(int fd, std::string_view inhalt, const std::filesystem::path& pfad) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            systemFehler("Schreiben fehlgeschlagen", pfad);
        }
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers
        // the remaining 6.
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

void dauerhaftSchreiben(const std::filesystem::path& ziel, std::string_view inhalt) {
    dauerhaftSchreiben(ziel, [inhalt](const auto& schreiben) { schreiben(inhalt); });
}

void dauerhaftSchreiben(const std::filesystem::path& ziel, const Erzeuger& erzeugen) {
    std::filesystem::path teil = ziel;
    teil += ".teil";
    const int fd = ::open(teil.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) systemFehler("Datei nicht anzulegen", teil);
    bool geschlossen = false;
    try {
        erzeugen([&](std::string_view stueck) { allesSchreiben(fd, stueck, teil); });
        if (::fsync(fd) != 0) systemFehler("Datei nicht auf die Platte zu bringen", teil);
        // Set before the call, because a descriptor must not be closed again after a failed close:
        // its number may already belong to another file.
        geschlossen = true;
        if (::close(fd) != 0) systemFehler("Datei nicht abzuschließen", teil);
    } catch (...) {
        if (!geschlossen) ::close(fd);
        std::error_code ignoriert;
        std::filesystem::remove(teil, ignoriert);
        throw;
    }
    if (::rename(teil.c_str(), ziel.c_str()) != 0) {
        // Removing the partial file can overwrite errno, which systemFehler reads.
        const int fehler = errno;
        std::error_code ignoriert;
        std::filesystem::remove(teil, ignoriert);
        errno = fehler;
        systemFehler("Datei nicht umzubenennen", ziel);
    }
    ordnerSichern(ziel.parent_path());
}

void ordnerSichern(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace library
