#pragma once

#include "model/layout.h"
#include "ui/text_label.h"

namespace tilvora::ui {

// The label whose click opens the home page; a pointing hand over it.
class LinkLabel : public TextLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const layout::LabelLook& look, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

}  // namespace tilvora::ui
