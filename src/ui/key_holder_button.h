#pragma once

#include <QPushButton>
#include <QString>

namespace tilvora::ui {

// A real button that holds the keyboard focus and is never seen: the Discard button mulai and
// the key catcher hilang. It draws nothing and takes no mouse input.
class KeyHolderButton : public QPushButton {
    Q_OBJECT

public:
    explicit KeyHolderButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tilvora::ui
