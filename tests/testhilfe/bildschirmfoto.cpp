/*
 * Turns a widget or the screen into an image and saves it in the folder of the running program;
 * both ways end in the overload that takes an image.
 */
#include "testhilfe/bildschirmfoto.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace testhilfe {

QString bildSpeichern(const QImage& bild, const QString& name) {
    const QString pfad = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // EXPECT, not ASSERT: the test is marked as failed but goes on, and the path is returned all
    // the same.
    EXPECT_TRUE(bild.save(pfad)) << pfad.toStdString();
    return pfad;
}

QString bildSpeichern(QWidget& widget, const QString& name) {
    return bildSpeichern(widget.grab().toImage(), name);
}

QString bildschirmSpeichern(const QString& name, const QRect& bereich) {
    QScreen* schirm = QGuiApplication::primaryScreen();
    const QPixmap bild = bereich.isEmpty() ? schirm->grabWindow(0)
                                           : schirm->grabWindow(0, bereich.x(), bereich.y(), bereich.width(),
                                                                bereich.height());
    return bildSpeichern(bild.toImage(), name);
}

}  // namespace testhilfe
