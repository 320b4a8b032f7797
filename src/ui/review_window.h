#pragma once

// The review of the last game: one line a move, scrolled when they are many.

#include "model/window_model.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace tilvora::ui {

class ReviewWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReviewWindow(QWidget* parent = nullptr);

    // The lines; whether the window shows is the caller's.
    void render(const ReviewView& view);

    QLabel* lines() const { return m_lines; }
    QScrollArea* scrollArea() const { return m_scroll; }

signals:
    void closedByFrame();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_lines;
    QScrollArea* m_scroll;
};

}  // namespace tilvora::ui
