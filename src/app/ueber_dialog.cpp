/*
 * Builds the about dialog as a single column of icon, name, version, source notes and OK button.
 * The notes label starts empty; nachweiseSetzen fills it, and each call replaces the whole text.
 * The quieter colour is written into that text, so a changed palette takes effect with the next
 * call.
 */
#include "app/ueber_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/aktualisierung.h"
#include "palette/aussehen.h"
#include "palette/fensterplatz.h"

namespace app {
namespace {

QFont ueberSchrift(int pixel, QFont::Weight gewicht) {
    QFont f;
    f.setPixelSize(pixel);
    f.setWeight(gewicht);
    return f;
}

}  // namespace

UeberDialog::UeberDialog(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Über Tessaluma"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    const QIcon symbol = QApplication::windowIcon();
    // Without an application icon the column simply starts with the name.
    if (!symbol.isNull()) {
        auto* bild = new QLabel(this);
        bild->setPixmap(symbol.pixmap(64, 64));
        layout->addWidget(bild, 0, Qt::AlignHCenter);
    }
    auto* name = new QLabel(QStringLiteral("Tessaluma"), this);
    name->setFont(ueberSchrift(15, QFont::Bold));
    layout->addWidget(name, 0, Qt::AlignHCenter);
    auto* version = new QLabel(QString::fromStdString(versionsText()), this);
    version->setFont(ueberSchrift(11, QFont::Normal));
    layout->addWidget(version, 0, Qt::AlignHCenter);
    nachweise_ = new QLabel(this);
    nachweise_->setObjectName(QStringLiteral("nachweise"));
    nachweise_->setTextFormat(Qt::RichText);
    nachweise_->setWordWrap(true);
    nachweise_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nachweise_->setFont(ueberSchrift(11, QFont::Normal));
    nachweise_->setFixedWidth(340);
    layout->addSpacing(6);
    layout->addWidget(nachweise_, 0, Qt::AlignHCenter);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    ok->setFont(ueberSchrift(13, QFont::Normal));
    palette::kapselKnopf(ok, true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addSpacing(6);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The dialog keeps to its layout's size hint: the user cannot resize it, and it grows when the
    // notes are filled in later.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    palette::mittigOeffnen(*this);
}

void UeberDialog::nachweiseSetzen(const std::vector<Herkunft::Abschnitt>& abschnitte) {
    // The secondary text colour: the text colour carried a good way towards the background, so
    // that it reads as quieter in light and dark alike.
    const QColor text = palette().color(QPalette::WindowText);
    const QColor grund = palette().color(QPalette::Window);
    // Takes 55 percent text and 45 percent background per channel, cut to a whole number: black on
    // white gives 11475 / 100 = 114, white on black 14025 / 100 = 140.
    const auto mischen = [](int a, int b) { return (a * 55 + b * 45) / 100; };
    const QString leise = QColor(mischen(text.red(), grund.red()), mischen(text.green(), grund.green()),
                                 mischen(text.blue(), grund.blue()))
                              .name();
    QString html;
    for (const auto& a : abschnitte) {
        // Escaping comes before the line breaks are replaced; the other way round the inserted
        // tags would be escaped and shown as text.
        QString teil =
            QString::fromStdString(a.text).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        // Both values go into one arg call, so a "%1" inside the section's text is not taken for a
        // placeholder.
        html += a.leise ? QStringLiteral("<span style=\"color:%1\">%2</span>").arg(leise, teil) : teil;
    }
    nachweise_->setText(html);
}

}  // namespace app
