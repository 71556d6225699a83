#pragma once
// A combo box drawn as the palette's capsule: the faint fill inside the outline colour, the
// choice in the ink and a chevron at the right end; its list a rounded card in the card colour.

#include <QComboBox>

namespace palette {

class Auswahlkapsel : public QComboBox {
    Q_OBJECT
public:
    explicit Auswahlkapsel(QWidget* eltern = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void listeEinfaerben();
};

}  // namespace palette
