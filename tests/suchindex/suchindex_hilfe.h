#pragma once
// The search index's log lines while a test runs; they come from the pass's task.

#include <QtGlobal>
#include <mutex>
#include <string>
#include <vector>

namespace suchindex {

class Mitschnitt {
public:
    Mitschnitt();
    ~Mitschnitt();
    Mitschnitt(const Mitschnitt&) = delete;
    Mitschnitt& operator=(const Mitschnitt&) = delete;

    std::vector<std::string> zeilen() const;
    // The lines that begin with `anfang`.
    std::vector<std::string> mit(const std::string& anfang) const;

private:
    static void mitschreiben(QtMsgType, const QMessageLogContext& kontext, const QString& text);
    QtMessageHandler vorher_;
};

}  // namespace suchindex
