#include "plattform/qt/qt_prozessstarter.h"

#include <QProcess>
#include <QStringList>
#include <memory>
#include <utility>

namespace plattform {

void QtProzessstarter::ausfuehren(const std::string& programm, const std::vector<std::string>& argumente,
                                  std::function<void(int)> fertig) {
    QStringList liste;
    for (const auto& a : argumente) liste << QString::fromStdString(a);
    auto* prozess = new QProcess;
    // The helper's output is of no use to us and must not fill a pipe nobody reads.
    prozess->setStandardOutputFile(QProcess::nullDevice());
    prozess->setStandardErrorFile(QProcess::nullDevice());
    // `errorOccurred` and `finished` may both come for one run; the callback is called once.
    auto rest = std::make_shared<std::function<void(int)>>(std::move(fertig));
    auto melden = [prozess, rest](int code) {
        if (*rest) std::exchange(*rest, nullptr)(code);
        prozess->deleteLater();
    };
    QObject::connect(prozess, &QProcess::finished, prozess, [melden](int code, QProcess::ExitStatus status) {
        melden(status == QProcess::NormalExit ? code : -1);
    });
    QObject::connect(prozess, &QProcess::errorOccurred, prozess, [melden](QProcess::ProcessError fehler) {
        // A crash is followed by `finished`; only a failed start ends the run here.
        if (fehler == QProcess::FailedToStart) melden(-1);
    });
    prozess->start(QString::fromStdString(programm), liste);
}

}  // namespace plattform
