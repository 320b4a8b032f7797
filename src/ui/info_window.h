#pragma once

// infoWindow: the one small secondary window, serving as the About box, the tips window and
// the pass notice.

#include "model/window_model.h"

#include <QWidget>

class QPushButton;

namespace tilvora::ui {

class LinkLabel;
class TextLabel;

class InfoWindow : public QWidget {
    Q_OBJECT

public:
    explicit InfoWindow(QWidget* parent = nullptr);

    // Title, texts and which parts show; where and whether the window shows is the caller's.
    void render(const InfoWindowView& view, const QString& homePage);

    TextLabel* heading() const { return m_heading; }
    LinkLabel* link() const { return m_link; }
    TextLabel* body() const { return m_body; }
    QPushButton* okButton() const { return m_ok; }

signals:
    void okClicked();
    void linkClicked();
    void closedByFrame();  // closed by its frame or Esc; it stays until the model says otherwise

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TextLabel* m_heading;
    LinkLabel* m_link;
    TextLabel* m_body;
    QPushButton* m_ok;
};

}  // namespace tilvora::ui
