#pragma once
// An exclusive advisory lock (flock) on a file, created when missing. The kernel releases it when
// the process ends, however it ends, so a killed holder leaves no lock.

#include <filesystem>
#include <stdexcept>

namespace basis {

// Another process holds the lock and the caller would not wait.
class Gesperrt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Dateisperre {
public:
    enum class Warten { ja, nein };
    // What becomes of the lock file when the lock is released: kept, or removed when this lock
    // created it (until `behalten`), so that a holder that changed nothing leaves no trace.
    enum class Datei { behalten, angelegteEntfernen };

    // Waits while another process holds the lock, or with `Warten::nein` throws `Gesperrt`.
    // Throws std::system_error when the file cannot be opened or locked.
    explicit Dateisperre(const std::filesystem::path& pfad, Warten warten = Warten::ja,
                         Datei datei = Datei::behalten);
    ~Dateisperre();
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    // The lock file stays when the lock is released.
    void behalten() { entfernen_ = false; }

private:
    std::filesystem::path pfad_;
    int fd_ = -1;
    bool entfernen_ = false;
};

}  // namespace basis
