#pragma once
// A law's or a norm's official attachments from the library on this machine: a header and one
// button per attachment; pressing one opens it in a sheet (a dialog at least 740 × 760, capped to
// the screen), a PDF at its first relevant page or an image unscaled.

#include <QDialog>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "library/norm_anlage.h"
#include "panel/views/anlagen_inhalt.h"

class QLabel;
class QVBoxLayout;

namespace panel::views {

class AnlagenBlatt : public QDialog {
    Q_OBJECT
public:
    AnlagenBlatt(const library::NormAnlage& anlage, AnlagenInhalt inhalt, QWidget* eltern = nullptr);
    const AnlagenInhalt& inhalt() const { return inhalt_; }
    // The PDF view or the image's scroll area.
    QWidget* original() const { return original_; }

private:
    AnlagenInhalt inhalt_;
    QWidget* original_ = nullptr;
};

class AnlagenListe : public QWidget {
    Q_OBJECT
public:
    AnlagenListe(std::vector<library::NormAnlage> anlagen, std::string dbPfad, QWidget* eltern = nullptr);

    // Reads the attachment from the library, checks it and shows it in the sheet; on failure
    // the list shows „Anlage nicht lesbar: …“ and stays usable.
    void oeffnen(const library::NormAnlage& anlage);
    const std::vector<library::NormAnlage>& anlagen() const { return anlagen_; }
    AnlagenBlatt* offen() const { return offen_; }
    std::optional<QString> fehler() const;

private:
    std::vector<library::NormAnlage> anlagen_;
    std::string dbPfad_;
    AnlagenBlatt* offen_ = nullptr;
    QLabel* fehler_ = nullptr;
};

// The attachments of one norm, and of its law as a whole, loaded when the view is made.
class NormAnlagenListe : public QWidget {
    Q_OBJECT
public:
    NormAnlagenListe(const std::string& gesetz, const std::string& quelle, const std::string& paragraph,
                     const std::string& dbPfad, QWidget* eltern = nullptr);
    AnlagenListe* liste() const { return liste_; }
    std::optional<QString> fehler() const;

private:
    AnlagenListe* liste_ = nullptr;
    QLabel* fehler_ = nullptr;
};

}  // namespace panel::views
