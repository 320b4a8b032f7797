#include "ui/game_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>

#include <optional>

namespace tilvora::ui {

namespace {

// The built-in pictures, read only when a picture is first asked for: a window that takes the
// icon from the theme, or a platform that draws no icon, never decodes them. The sizes come
// from the folders' names.
class BuiltInIconEngine final : public QIconEngine {
public:
    BuiltInIconEngine()
    {
        const QDir sizes(QStringLiteral(":/icons/hicolor"));
        for (const QString& size : sizes.entryList(QDir::Dirs)) {
            const int side = size.section(QLatin1Char('x'), 0, 0).toInt();
            if (side <= 0)
                continue;
            m_files.append(
                sizes.filePath(size + QStringLiteral("/apps/") + kAppId + QStringLiteral(".png")));
            m_sizes.append(QSize(side, side));
        }
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // The files are added as the normal, unchecked pictures only.
        return mode == QIcon::Normal && state == QIcon::Off ? m_sizes : QList<QSize>();
    }
    bool isNull() override { return m_files.isEmpty(); }
    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }

private:
    const QIcon& loaded()
    {
        if (!m_icon) {
            QIcon icon;
            for (qsizetype i = 0; i < m_files.size(); ++i)
                icon.addFile(m_files[i], m_sizes[i]);
            m_icon = icon;
        }
        return *m_icon;
    }

    QStringList m_files;
    QList<QSize> m_sizes;
    std::optional<QIcon> m_icon;
};

}  // namespace

QIcon gameIcon()
{
    // The installed icon where the desktop's theme has it, else the same pictures built in;
    // every size is drawn for its pixels, so no screen gets a scaled-up one.
    return QIcon::fromTheme(kAppId, QIcon(new BuiltInIconEngine));
}

}  // namespace tilvora::ui
