#pragma once

// The desktop game's side of the host port: the turn timer jam as a QTimer, message boxes,
// the mouse pointer, the browser and the end of the program.

#include "model/host.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QUrl>

class QWidget;

namespace tilvora::ui {

// What the host hands on to the desktop. Tests replace it, so that an offscreen run never
// blocks on a real message box, moves the real pointer, starts a browser or ends the test.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal message box with one OK button; returns once it has been answered.
    virtual void showMessage(QWidget* parent, const QString& title, const QString& text) = 0;

    // Place the mouse pointer at a global screen position.
    virtual void setCursorPos(const QPoint& global) = 0;

    // Open the address in the user's browser.
    virtual void openUrl(const QUrl& url) = 0;

    // Leave the application's event loop.
    virtual void quitApplication() = 0;
};

// The real desktop: QMessageBox, QCursor, QDesktopServices, QCoreApplication.
class SystemDesktop final : public Desktop {
public:
    void showMessage(QWidget* parent, const QString& title, const QString& text) override;
    void setCursorPos(const QPoint& global) override;
    void openUrl(const QUrl& url) override;
    void quitApplication() override;
};

// What the host needs of the main window.
class HostWindow {
public:
    // The window that owns message boxes.
    virtual QWidget* messageParent() = 0;
    // Show the model as it is now.
    virtual void renderNow() = 0;
    // The turn timer fired.
    virtual void turnTimerFired() = 0;
    // The real screen position that a tutorial pointer aim stands for; the host puts the
    // pointer there.
    virtual QPoint pointerTarget(const PointerAim& aim) = 0;
    // Animate a card along a path of design twips; the model holds its final place.
    virtual void glideCard(int slot, const std::vector<TwipPoint>& path) = 0;
    // Close the windows without running the closing step again.
    virtual void closeForQuit() = 0;

protected:
    ~HostWindow() = default;
};

class QtHost final : public QObject, public Host {
    Q_OBJECT

public:
    QtHost(HostWindow& window, Desktop& desktop, QObject* parent = nullptr);

    void showMessage(MessageId message, const std::string& text) override;
    void startTimer(int intervalMs) override;
    void stopTimer() override;
    void setPointer(int x, int y, const PointerAim& aim) override;
    void openUrl(const std::string& url) override;  // the core hands on web addresses only
    void quit() override;
    void cardGlides(int slot, const std::vector<TwipPoint>& path) override;

    // jam, for the window's tests and the window's own checks.
    const QTimer& turnTimer() const { return m_jam; }

private:
    HostWindow& m_window;
    Desktop& m_desktop;
    QTimer m_jam;
};

}  // namespace tilvora::ui
