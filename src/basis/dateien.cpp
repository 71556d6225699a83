#include "basis/dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "basis/uuid.h"

namespace basis {
namespace {

std::filesystem::path xdgOrdner(const char* variable, const char* standard) {
    const char* wert = std::getenv(variable);
    if (wert && *wert && std::filesystem::path(wert).is_absolute()) return std::filesystem::path(wert) / "Tessaluma";
    const char* home = std::getenv("HOME");
    std::filesystem::path basis = home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return basis / standard / "Tessaluma";
}

std::filesystem::path temporaerNeben(const std::filesystem::path& pfad) {
    auto temp = pfad;
    temp += ".tmp-" + neueUuid();
    return temp;
}

void ersetzen(const std::filesystem::path& temp, const std::filesystem::path& pfad) {
    std::error_code fehler;
    std::filesystem::rename(temp, pfad, fehler);
    if (fehler) {
        // A failed replacement must not leave the temporary copy behind in the user's folder.
        std::error_code ignoriert;
        std::filesystem::remove(temp, ignoriert);
        throw std::filesystem::filesystem_error("Datei nicht ersetzbar", temp, pfad, fehler);
    }
}

}  // namespace

std::optional<std::string> dateiLesen(const std::filesystem::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code fehler;
    const auto groesse =
        std::filesystem::is_regular_file(pfad, fehler) ? std::filesystem::file_size(pfad, fehler) : std::uintmax_t{0};
    if (fehler || groesse == 0) {
        // No size to go by (a device, a pipe, a file of the proc kind): read as it comes.
        std::ostringstream out;
        out << in.rdbuf();
        if (in.bad()) return std::nullopt;
        return out.str();
    }
    // One buffer of the file's size and one read into it: growing a buffer step by step costs a
    // large file more in copies and page faults than the reading itself.
    std::string inhalt(static_cast<std::size_t>(groesse), '\0');
    in.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (in.bad()) return std::nullopt;
    inhalt.resize(static_cast<std::size_t>(in.gcount()));  // the file may have shrunk meanwhile
    return inhalt;
}

void dateiAtomarSchreiben(const std::filesystem::path& pfad, std::string_view inhalt) {
    const auto temp = temporaerNeben(pfad);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        out.flush();
        if (!out) {
            std::error_code ignoriert;
            std::filesystem::remove(temp, ignoriert);
            throw std::filesystem::filesystem_error("Datei nicht schreibbar", temp,
                                                    std::make_error_code(std::errc::io_error));
        }
    }
    ersetzen(temp, pfad);
}

void dateiPrivatSchreiben(const std::filesystem::path& pfad, std::string_view inhalt) {
    const auto temp = temporaerNeben(pfad);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw std::filesystem::filesystem_error("Datei nicht anlegbar", temp,
                                                std::error_code(errno, std::system_category()));
    auto scheitern = [&](const char* was) {
        const std::error_code fehler(errno, std::system_category());
        ::close(fd);
        std::error_code ignoriert;
        std::filesystem::remove(temp, ignoriert);
        throw std::filesystem::filesystem_error(was, temp, fehler);
    };
    // The umask can only take permissions away; this makes them exactly owner read and write.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) scheitern("Rechte nicht setzbar");
    for (std::size_t geschrieben = 0; geschrieben < inhalt.size();) {
        const auto n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            scheitern("Datei nicht schreibbar");
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        const std::error_code fehler(errno, std::system_category());
        std::error_code ignoriert;
        std::filesystem::remove(temp, ignoriert);
        throw std::filesystem::filesystem_error("Datei nicht schreibbar", temp, fehler);
    }
    ersetzen(temp, pfad);
}

void privatenOrdnerAnlegen(const std::filesystem::path& ordner) {
    namespace fs = std::filesystem;
    std::vector<fs::path> fehlend;
    for (fs::path p = ordner; !p.empty() && !fs::exists(p); p = p.parent_path()) {
        fehlend.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = fehlend.rbegin(); it != fehlend.rend(); ++it) {
        if (::mkdir(it->c_str(), S_IRWXU) == 0) {
            // The umask may take more away than it should for a folder only its owner opens.
            fs::permissions(*it, fs::perms::owner_all);
        } else if (errno != EEXIST) {
            throw fs::filesystem_error("Ordner nicht anlegbar", *it, std::error_code(errno, std::system_category()));
        }
    }
    if (!fs::is_directory(ordner))
        throw fs::filesystem_error("Ordner nicht anlegbar", ordner, std::make_error_code(std::errc::not_a_directory));
}

std::filesystem::path datenOrdner() {
    return xdgOrdner("XDG_DATA_HOME", ".local/share");
}
std::filesystem::path zustandsOrdner() {
    return xdgOrdner("XDG_STATE_HOME", ".local/state");
}

}  // namespace basis
