#pragma once
// The heading of the entry whose text fills the top of the scrolled panel while its own heading
// lies above the view: laid over the view's top edge on the panel's paper, with a hairline
// below, so that a cited part far down its norm is never read without knowing the norm.

#include <QString>
#include <QWidget>

namespace panel::views {

class Ueberschrift;

class FesteUeberschrift : public QWidget {
    Q_OBJECT
public:
    explicit FesteUeberschrift(QWidget* eltern = nullptr);

    // The heading as its entry shows it (`Ueberschrift`'s rich text), on paper of that opacity.
    void setzen(const QString& html, double deckkraft);
    QString text() const;
    // Its height at that width, the heading wrapped as in the entry.
    int hoeheFuer(int breite) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Ueberschrift* titel_;
    double deckkraft_ = 1.0;
};

}  // namespace panel::views
