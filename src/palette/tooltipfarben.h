#pragma once
// Tooltips in the palette's colours, light or dark as the application is, rather than in the
// style's own yellow: set when made and again whenever the application palette changes.

#include <QObject>

namespace palette {

class Tooltipfarben : public QObject {
    Q_OBJECT
public:
    explicit Tooltipfarben(QObject* eltern = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    static void setzen();
};

}  // namespace palette
