#pragma once

// kalahmenang ("lose, win"), the statistics window: the won and lost counts and their shares.

#include "model/window_model.h"

#include <QWidget>

class QPushButton;

namespace tilvora::ui {

class TextLabel;

class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    // The four values; whether the window shows is the caller's.
    void render(const StatisticsView& view);

    TextLabel* wins() const { return m_wins; }
    TextLabel* loses() const { return m_loses; }
    TextLabel* pwins() const { return m_pwins; }
    TextLabel* ploses() const { return m_ploses; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* clearButton() const { return m_clear; }

signals:
    void okClicked();
    void clearClicked();
    void closedByFrame();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TextLabel* m_wins;
    TextLabel* m_loses;
    TextLabel* m_pwins;
    TextLabel* m_ploses;
    QPushButton* m_ok;
    QPushButton* m_clear;
};

}  // namespace tilvora::ui
