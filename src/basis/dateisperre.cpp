#include "basis/dateisperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace basis {
namespace {

// The file under the name is still the one the descriptor locks. A holder that removes its lock
// file does so while it holds the lock; whoever was waiting on that file then gets a lock on a
// file that no name leads to any more, which would let a third process lock a new file beside it.
bool stehtUnterDemNamen(int fd, const std::filesystem::path& pfad) {
    struct stat offen {};
    struct stat benannt {};
    return ::fstat(fd, &offen) == 0 && ::stat(pfad.c_str(), &benannt) == 0 && offen.st_dev == benannt.st_dev &&
           offen.st_ino == benannt.st_ino;
}

}  // namespace

Dateisperre::Dateisperre(const std::filesystem::path& pfad, Warten warten, Datei datei) : pfad_(pfad) {
    const int art = warten == Warten::ja ? LOCK_EX : LOCK_EX | LOCK_NB;
    for (;;) {
        bool angelegt = true;
        fd_ = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0 && errno == EEXIST) {
            angelegt = false;
            fd_ = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC);
            // Removed between the two calls by a holder that was done with it.
            if (fd_ < 0 && errno == ENOENT) continue;
        }
        if (fd_ < 0)
            throw std::system_error(errno, std::generic_category(), "Sperrdatei nicht zu öffnen: " + pfad.string());
        while (::flock(fd_, art) != 0) {
            if (errno == EINTR) continue;
            const int fehler = errno;
            ::close(fd_);
            if (fehler == EWOULDBLOCK) throw Gesperrt("Sperre gehalten von einem anderen Lauf: " + pfad.string());
            throw std::system_error(fehler, std::generic_category(), "Sperre nicht zu bekommen: " + pfad.string());
        }
        if (stehtUnterDemNamen(fd_, pfad)) {
            entfernen_ = angelegt && datei == Datei::angelegteEntfernen;
            return;
        }
        ::close(fd_);
    }
}

Dateisperre::~Dateisperre() {
    // Removed while still held, so nobody can lock the file between the removal and the release.
    if (entfernen_ && stehtUnterDemNamen(fd_, pfad_)) ::unlink(pfad_.c_str());
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace basis
