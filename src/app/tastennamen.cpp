#include "app/tastennamen.h"

#include <string_view>

#include "scanner/kurzbefehl.h"

namespace app {

QString Tastennamen::translate(const char* kontext, const char* quelltext, const char*, int) const {
    // Qt asks in this context for the names QKeySequence writes.
    if (!kontext || !quelltext || std::string_view(kontext) != "QShortcut") return {};
    const char* wort = scanner::Kurzbefehl::wortFuer(quelltext);
    return wort ? QString::fromUtf8(wort) : QString();
}

}  // namespace app
