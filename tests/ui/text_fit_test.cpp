// Every text of the windows in its box, in English and in Indonesian: no caption, label or
// button is cut off or wraps in Indonesian where the English one is not. Measured with the
// real widget's font against its real geometry; CTest runs this program at scale 1 and at
// scale 2, on the tests' fonts.

#include "ui_fixture.h"

#include "language/gettext_catalogue.h"
#include "model/texts.h"
#include "model/tips.h"
#include "ui/review_window.h"
#include "ui/statistics_window.h"
#include "ui/text_label.h"

#include <QFontMetricsF>
#include <QMap>
#include <QStyleOptionButton>

#include <optional>

using namespace tilvora;
using namespace tilvora::testing;

namespace {

struct Fit {
    QString text;
    bool cut = false;        // wider or taller than its box
    bool wraps = false;      // broken into more lines than its own line breaks make
    bool paragraph = false;  // a tip that the tips window wraps as it needs: only a cut counts
};

Fit measure(const ui::TextLabel& label, const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QRectF area = label.textArea();
    const int flags = label.textFlags();
    const QFontMetricsF metrics(label.font());
    const QRectF needed = metrics.boundingRect(area, flags, shown);
    const QRectF unwrapped = metrics.boundingRect(area, flags & ~Qt::TextWordWrap, shown);
    return {text, needed.width() > area.width() + 0.5 || needed.height() > area.height() + 0.5,
            needed.height() > unwrapped.height() + 0.5};
}

Fit measure(const QPushButton& button, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    const QFontMetricsF metrics(button.font());
    return {text,
            metrics.horizontalAdvance(shown) > contents.width() + 0.5
                || metrics.height() > contents.height() + 0.5,
            false};
}

// What an element shows besides the text it has now: the banner's every banner, the result
// line's both results, the Gaple buttons' every number, and once Best Move has answered, the
// tips window's every answer of Best Move, with the longer end and counts of two digits.
QStringList otherTexts(const QString& shown, const QString& element)
{
    QStringList texts;
    if (shown == QLatin1String("bestmove") && element == QLatin1String("additional")) {
        texts << ui::translated(tips::kBestMoveNotYourTurn);
        for (const int end : {kEnd0, kEnd1}) {
            texts << ui::text(tips::bestMoveTip(true, 5, 6, end, 1, 1))
                  << ui::text(tips::bestMoveTip(true, 5, 6, end, 1, 12))
                  << ui::text(tips::bestMoveTip(true, 5, 6, end, 11, 12))
                  << ui::text(tips::bestMoveTip(false, 5, 6, end, 0, 1))
                  << ui::text(tips::bestMoveTip(false, 5, 6, end, 0, 12));
        }
    } else if (element == QLatin1String("tanda")) {
        for (const Banner banner :
             {Banner::YourTurn, Banner::ComputersTurn, Banner::ComputerPasses, Banner::YouPass,
              Banner::ComputersTurnAgain, Banner::GapleChoice}) {
            for (const bool clickNext : {false, true})
                texts << ui::text(texts::bannerText(banner, clickNext));
        }
    } else if (element == QLatin1String("akhir(5)")) {
        texts << ui::text(texts::resultText(Outcome::Won))
              << ui::text(texts::resultText(Outcome::Lost));
    } else if (element == QLatin1String("kanan") || element == QLatin1String("kiri")) {
        for (int number = 0; number <= 6; ++number)
            texts << ui::text(
                texts::formatted(texts::tr(texts::kGapleButton), {std::to_string(number)}));
    }
    return texts;
}

// Adds the fit of every text that the windows show now, by "shown element #text number".
void measureInto(QMap<QString, Fit>& fits, const QString& shown, const QList<QWidget*>& windows)
{
    const auto add = [&](const QString& element, const QStringList& texts, auto measureOne) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (texts[i].isEmpty())
                continue;
            Fit fit = measureOne(texts[i]);
            fit.paragraph =
                shown == QLatin1String("bestmove") && element == QLatin1String("additional");
            fits.insert(QStringLiteral("%1 %2 #%3").arg(shown, element).arg(i), fit);
        }
    };
    for (QWidget* window : windows) {
        for (const ui::TextLabel* label : window->findChildren<ui::TextLabel*>()) {
            if (label->objectName().isEmpty() || label->textArea().isEmpty())
                continue;
            add(label->objectName(),
                QStringList{label->text()} + otherTexts(shown, label->objectName()),
                [label](const QString& text) { return measure(*label, text); });
        }
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->objectName().isEmpty() || button->size().isEmpty())
                continue;
            add(button->objectName(),
                QStringList{button->text()} + otherTexts(shown, button->objectName()),
                [button](const QString& text) { return measure(*button, text); });
        }
    }
}

// Element and text number to its fit, for every text that the windows show.
QMap<QString, Fit> measureWindows()
{
    // The game's own credit line, which a translation has to fit into the About box.
    TestGame game(3, AppInfo{kTestApp.homePage, ""}, kDesignScreen);
    game.window.start();

    QMap<QString, Fit> fits;
    // The information window shows the About box, the tips of the opening, then Best Move's
    // answer; the review window opens last.
    for (const char* shown : {"author", "tips", "bestmove", "review"}) {
        game.element<QAction>(QString::fromLatin1(shown))->trigger();
        if (!QTest::qWaitFor([&] { return !game.window.seekingAdvice(); }))
            return {};  // nothing measured: every check then fails
        QList<QWidget*> windows = {&game.window, game.window.infoWindow(),
                                   game.window.statisticsWindow()};
        if (game.window.reviewWindow())
            windows << game.window.reviewWindow();
        measureInto(fits, QString::fromLatin1(shown), windows);
    }
    return fits;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void indonesianTextsFitWhereTheEnglishOnesDo();
};

void TextFitTest::indonesianTextsFitWhereTheEnglishOnesDo()
{
    QVERIFY2(qEnvironmentVariableIsSet("TILVORA_LOCALEDIR"),
             "the test reads the build's catalogues");
    useCatalogue(nullptr);
    const QMap<QString, Fit> english = measureWindows();

    language::speak("id");
    const language::GettextCatalogue indonesian(language::localeDir());
    useCatalogue(&indonesian);
    const QMap<QString, Fit> translated = measureWindows();
    useCatalogue(nullptr);

    // The same elements, and really in another language.
    QCOMPARE(translated.keys(), english.keys());
    QCOMPARE(translated.value(QStringLiteral("tips Label7(1) #0")).text,
             QStringLiteral("Kartu Anda"));
    QCOMPARE(translated.value(QStringLiteral("review reviewh #0")).text,
             QStringLiteral("Ulasan Permainan Terakhir"));
    QVERIFY(english.size() > 40);
    for (const char* element : {"tips mainh #0", "tips additional #0", "author Label1 #0",
                                "tips tanda #12", "tips kanan #7", "tips cmdCL #0",
                                "tips MinMax #0", "bestmove additional #11", "review reviewh #0"})
        QVERIFY2(english.contains(QString::fromLatin1(element)), element);

    QStringList faults;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const Fit& id = translated.value(it.key());
        if (id.cut && !it->cut)
            faults << QStringLiteral("%1 cut off: '%2' (English '%3')")
                          .arg(it.key(), id.text, it->text);
        if (id.wraps && !it->wraps && !id.paragraph)
            faults
                << QStringLiteral("%1 wraps: '%2' (English '%3')").arg(it.key(), id.text, it->text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
