// Writes the practice sheet: a page of A4 set from the text file beside this program. Run at build
// time without a display. A line starting with ">" is the citation to try, set large and marked;
// the first line is the title, the second its subtitle.
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>
#include <iostream>

int main(int argc, char** argv) {
    QGuiApplication anwendung(argc, argv);
    if (argc != 3) {
        std::cerr << "Aufruf: uebungsblatt_schreiben <text> <pdf>\n";
        return 2;
    }
    QFile quelle(QString::fromLocal8Bit(argv[1]));
    if (!quelle.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::cerr << "Text nicht lesbar: " << argv[1] << "\n";
        return 1;
    }
    const QStringList zeilen = QString::fromUtf8(quelle.readAll()).split(u'\n');

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(72);
    pdf.setPageMargins(QMarginsF(64, 64, 64, 64), QPageLayout::Point);
    pdf.setTitle(QStringLiteral("Tessaluma – Übungsblatt"));
    pdf.setCreator(QStringLiteral("Tessaluma"));
    QPainter maler(&pdf);
    if (!maler.isActive()) {
        std::cerr << "PDF nicht schreibbar: " << argv[2] << "\n";
        return 1;
    }
    const double breite = pdf.width();
    double y = 0;
    const auto setzen = [&](const QString& text, double groesse, bool fett, const QColor& farbe, double danach) {
        QFont f(QStringLiteral("serif"));
        f.setPixelSize(static_cast<int>(groesse));
        f.setBold(fett);
        maler.setFont(f);
        maler.setPen(farbe);
        const QRectF bedarf = maler.boundingRect(QRectF(0, y, breite, 10000), Qt::TextWordWrap, text);
        maler.drawText(QRectF(0, y, breite, bedarf.height()), Qt::TextWordWrap, text);
        y += bedarf.height() + danach;
    };
    const QColor tinte(41, 36, 31);
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString zeile = zeilen[i].trimmed();
        if (i == 0) {
            setzen(zeile, 30, true, tinte, 4);
        } else if (i == 1) {
            setzen(zeile, 16, false, QColor(92, 84, 77), 28);
        } else if (zeile.isEmpty()) {
            y += 6;
        } else if (zeile.startsWith(u'>')) {
            // The citation large and on a pale band, so that the magnifier finds it at once.
            const QString text = zeile.mid(1).trimmed();
            QFont f(QStringLiteral("serif"));
            f.setPixelSize(22);
            maler.setFont(f);
            const QRectF bedarf = maler.boundingRect(QRectF(16, y + 14, breite - 32, 10000), Qt::TextWordWrap, text);
            maler.fillRect(QRectF(0, y, breite, bedarf.height() + 28), QColor(250, 236, 236));
            maler.fillRect(QRectF(0, y, 4, bedarf.height() + 28), QColor(179, 38, 43));
            maler.setPen(tinte);
            maler.drawText(QRectF(16, y + 14, breite - 32, bedarf.height()), Qt::TextWordWrap, text);
            y += bedarf.height() + 28 + 14;
        } else {
            setzen(zeile, 14, false, tinte, 8);
        }
    }
    return maler.end() ? 0 : 1;
}
