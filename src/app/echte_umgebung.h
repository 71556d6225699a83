#pragma once
// The real desktop: the one place that chooses X11 and Qt's objects and makes each of them once.
// Needs the QApplication.

#include <memory>
#include <string>
#include <vector>

#include "app/app_umgebung.h"

namespace app {

class EchteUmgebung {
public:
    // `argumente`: the program's arguments after its name.
    explicit EchteUmgebung(std::vector<std::string> argumente);
    ~EchteUmgebung();
    EchteUmgebung(const EchteUmgebung&) = delete;
    EchteUmgebung& operator=(const EchteUmgebung&) = delete;

    plattform::Einzelinstanz& einzelinstanz();
    // The first call makes the desktop's objects and starts the recognition engines in the
    // background (only a process that stays needs them); every call hands out the same objects.
    AppUmgebung umgebung();

private:
    struct Objekte;
    struct Bleibende;
    std::unique_ptr<Objekte> o_;
    std::unique_ptr<Bleibende> b_;
    std::vector<std::string> argumente_;
};

// The shipped resources: "share/tessaluma" beside the installed program's "bin" (canonical), else
// the build tree's, where `scripts/run` puts a library built from the test data.
std::filesystem::path mitgelieferteDaten();
// The same for the program file at `programm`.
std::filesystem::path mitgelieferteDaten(const std::filesystem::path& programm);

}  // namespace app
