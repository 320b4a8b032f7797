#include "ui/qt_host.h"

#include "model/texts.h"
#include "ui/scaling.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMessageBox>

namespace tilvora::ui {

// ---- SystemDesktop ------------------------------------------------------------------------

void SystemDesktop::showMessage(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void SystemDesktop::setCursorPos(const QPoint& global)
{
    QCursor::setPos(global);
}

void SystemDesktop::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void SystemDesktop::quitApplication()
{
    // Queued, so that a quit asked for before the event loop runs still ends it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

// ---- QtHost -------------------------------------------------------------------------------

QtHost::QtHost(HostWindow& window, Desktop& desktop, QObject* parent)
    : QObject(parent), m_window(window), m_desktop(desktop)
{
    m_jam.setObjectName(QStringLiteral("jam"));
    connect(&m_jam, &QTimer::timeout, this, [this] { m_window.turnTimerFired(); });
}

void QtHost::showMessage(MessageId, const std::string& text)
{
    // What the core has set so far shows under the box.
    m_window.renderNow();
    m_desktop.showMessage(m_window.messageParent(), ui::translated(texts::kMessageTitle),
                          QString::fromStdString(text));
}

void QtHost::startTimer(int intervalMs)
{
    m_jam.start(intervalMs);
}

void QtHost::stopTimer()
{
    m_jam.stop();
}

void QtHost::setPointer(int, int, const PointerAim& aim)
{
    // The core's position assumes the design frame; the real widgets say where things are.
    m_desktop.setCursorPos(m_window.pointerTarget(aim));
}

void QtHost::openUrl(const std::string& url)
{
    m_desktop.openUrl(QUrl(QString::fromStdString(url)));
}

void QtHost::quit()
{
    m_jam.stop();
    m_window.closeForQuit();
    m_desktop.quitApplication();
}

void QtHost::cardGlides(int slot, const std::vector<TwipPoint>& path)
{
    m_window.glideCard(slot, path);
}

}  // namespace tilvora::ui
