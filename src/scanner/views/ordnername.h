#pragma once
// Where a report was saved, on a line of its own: the whole path, shortened in its middle only when
// the line is too narrow for it, so that its start and its end (the report's time, which tells
// reports apart) stay readable; the whole path is in the tool tip.

#include <QLabel>

namespace scanner {

class Ordnername : public QLabel {
public:
    using QLabel::QLabel;
    void setzen(const QString& text, const QString& pfad);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void kuerzen();
    QString name_;
};

}  // namespace scanner
