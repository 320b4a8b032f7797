#include "ui/key_holder_button.h"

namespace tilvora::ui {

KeyHolderButton::KeyHolderButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void KeyHolderButton::paintEvent(QPaintEvent*)
{
    // Never seen: it only holds the keyboard focus.
}

}  // namespace tilvora::ui
