#pragma once

#include <QWidget>

namespace tilvora::ui {

// The face-down cover of a card: six pieces drawn over the card's face.
class CardCover : public QWidget {
    Q_OBJECT

public:
    explicit CardCover(QWidget* parent = nullptr);
    void setFactor(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_factor = 1.0;
};

}  // namespace tilvora::ui
