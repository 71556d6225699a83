/*
 * Checks that the resolved folder path is a leading part of the resolved file path; a path that
 * cannot be resolved counts as outside.
 */
#include "plattform/desktop_oeffner.h"

namespace plattform {

bool liegtImOrdner(const std::filesystem::path& datei, const std::filesystem::path& ordner) {
    std::error_code fehler;
    const auto echt = std::filesystem::canonical(datei, fehler);
    if (fehler || !std::filesystem::is_regular_file(echt, fehler)) return false;
    const auto basis = std::filesystem::canonical(ordner, fehler);
    if (fehler) return false;
    // Component by component, so that "share/tessaluma-fremd" is not inside "share/tessaluma".
    auto b = basis.begin();
    auto d = echt.begin();
    for (; b != basis.end(); ++b, ++d)
        if (d == echt.end() || *b != *d) return false;
    // A file given as its own folder has no component left over and yields false.
    return d != echt.end();
}

}  // namespace plattform
