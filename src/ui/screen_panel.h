#pragma once

// The screen option panel on the table: its title, the scroll bar scrctrl with its ends
// marked, the monitor picture gambarscr and its OK button. Never scaled; shown while the model
// says so.

#include "model/window_model.h"

#include <QObject>

#include <vector>

class QKeyEvent;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tilvora::ui {

class MonitorPicture;
class TextLabel;

class ScreenPanel final : public QObject {
    Q_OBJECT

public:
    // Its parts are children of `surface`, hidden at first.
    explicit ScreenPanel(QWidget* surface);

    // Shown or hidden, and the scroll bar at the setting, as the model says.
    void render(const WindowModel& model);

    // An arrow, Home or End key moves the scroll bar while it shows, as it would move a
    // scroll bar with the focus: the keyboard's way to the setting, since the key holders keep
    // the focus. False for any other key.
    bool takeKey(QKeyEvent* event);

    // Its parts, back to front, for the table's stacking.
    std::vector<QWidget*> parts() const;

signals:
    void scrolled(int value);  // moved by the user
    void okClicked();

private:
    TextLabel* m_title = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    TextLabel* m_minMax = nullptr;
    QPushButton* m_ok = nullptr;
    MonitorPicture* m_picture = nullptr;
    bool m_minMaxFitted = false;
};

}  // namespace tilvora::ui
