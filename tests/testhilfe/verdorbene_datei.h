#pragma once
// A file overwritten in place, as a failing disk or another program would leave it: same name,
// same length, bytes that are no database. Connections that are open on it stay open and read the
// garbage. `wiederherstellen` puts the original bytes back.

#include <filesystem>
#include <string>

namespace testhilfe {

class VerdorbeneDatei {
public:
    explicit VerdorbeneDatei(std::filesystem::path pfad);
    void wiederherstellen();

private:
    std::filesystem::path pfad_;
    std::string inhalt_;
};

}  // namespace testhilfe
