#pragma once
// A stack of texts in a private temporary database, read back in the order they were filed.

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <memory>
#include <string>

namespace tooling {

class ImportZwischenablage {
public:
    // Opens an anonymous temporary database that vanishes with this object and creates `stapel`;
    // throws SQLite::Exception.
    ImportZwischenablage();

    void aufnehmen(const std::string& inhalt);
    // Calls `verarbeiten` with every text in filing order; stops at the first error and throws it.
    void fuerJeden(const std::function<void(const std::string&)>& verarbeiten);

private:
    std::unique_ptr<SQLite::Database> db_;
};

}  // namespace tooling
