/*
 * Starts a second, detached process from the running executable's path and ends this one through
 * Qt. The two steps are separate, so a caller can stay alive when starten() returns false.
 */
#include "plattform/posix/prozess_neustart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>
#include <QStringList>

namespace plattform::posix {

bool ProzessNeustart::programmVorhanden() const {
    return QFileInfo(QCoreApplication::applicationFilePath()).isExecutable();
}

bool ProzessNeustart::starten(const std::vector<std::string>& argumente) {
    QStringList liste;
    for (const auto& a : argumente) liste << QString::fromStdString(a);
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), liste);
}

void ProzessNeustart::beenden() {
    // Queued, so the code that called this finishes before quit() takes effect.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace plattform::posix
