// The program entry: a tray program that keeps running when its last window closes. A second start
// hands its arguments to the running instance and ends.
#include <QApplication>
#include <iostream>

#include "app/app_delegate.h"
#include "app/echte_umgebung.h"
#include "app/grafische_sitzung.h"
#include "app/programmsymbol.h"
#include "app/protokoll.h"
#include "app/startgrund.h"
#include "palette/tooltipfarben.h"
#include "plattform/posix/beendigungssignale.h"
#include "plattform/posix/omp_grenze.h"

int main(int argc, char** argv) {
    plattform::posix::mitOmpGrenzeNeuStarten();
    std::vector<std::string> argumente(argv + 1, argv + argc);
    if (app::grafischeSitzungFehlt(app::sitzungsumgebungDesProzesses(), argumente)) {
        std::cerr << app::keineSitzungMeldung << '\n';
        return 1;
    }
    QApplication anwendung(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Tessaluma"));
    QApplication::setWindowIcon(app::programmsymbol());
    // Lets the desktop find our entry, and its icon, for the windows we open.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app::programmkennung));
    palette::Tooltipfarben tooltipfarben;

    app::EchteUmgebung echt(argumente);
    const bool nachfolger = app::startgrund(argumente) == app::Startgrund::neustart;
    switch (echt.einzelinstanz().beanspruchen(argumente, nachfolger)) {
        case plattform::Einzelinstanz::Ergebnis::uebergeben: return 0;
        case plattform::Einzelinstanz::Ergebnis::ohneSchutz:
            qCWarning(app::protokoll) << "Einzelinstanz: kein privater Laufzeitordner, das Programm läuft ohne Schutz";
            break;
        case plattform::Einzelinstanz::Ergebnis::erste: break;
    }

    app::AppDelegate delegat(echt.umgebung());
    plattform::posix::beendigungssignaleAbfangen([] { QCoreApplication::quit(); });
    delegat.starten();
    return QApplication::exec();
}
