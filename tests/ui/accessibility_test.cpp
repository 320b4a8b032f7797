// What a screen reader finds in the main window: the dealt table's tree of roles and names, in
// English and in Indonesian, and the events that announce the selected card and each new
// banner, and only those that changed. Run with TILVORA_PRINT_ACCESSIBLE_TREE=1 to print the
// trees as a screen reader would walk them.

#include "ui_fixture.h"

#include "language/gettext_catalogue.h"
#include "model/texts.h"
#include "ui/card_panel.h"
#include "ui/text_label.h"

#include <QAccessible>
#include <QMetaEnum>

#include <cstdio>
#include <fstream>

using namespace tilvora;
using namespace tilvora::testing;

namespace {

struct Node {
    int depth = 0;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QObject* object = nullptr;
};

// The shown nodes under `root`, depth first, as a screen reader walks them.
void walk(QAccessibleInterface* node, int depth, QList<Node>& nodes)
{
    if (!node || node->state().invisible)
        return;
    nodes.append({depth, node->role(), node->text(QAccessible::Name), node->object()});
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), depth + 1, nodes);
}

QList<Node> tree(QWidget* window)
{
    QList<Node> nodes;
    walk(QAccessible::queryAccessibleInterface(window), 0, nodes);
    return nodes;
}

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

QString printed(const QList<Node>& nodes)
{
    QString out;
    for (const Node& node : nodes)
        out += QString(node.depth * 2, QLatin1Char(' ')) + roleName(node.role)
               + QStringLiteral(" \"") + node.name + QStringLiteral("\"\n");
    return out;
}

const Node* nodeOf(const QList<Node>& nodes, const QObject* object)
{
    for (const Node& node : nodes) {
        if (node.object == object)
            return &node;
    }
    return nullptr;
}

// The words of one language, written out here rather than read from the core.
struct Words {
    QString yourCard;  // %1 and %2 the numbers
    QString coveredCard;
    QString computersLeft;  // %1 the count
    QString yourPasses;
    QString table;  // %1 and %2 the active numbers
    QString fileMenu;
    QString computerLaid;  // %1 and %2 the numbers, %3 the banner
};

const Words kEnglish{QStringLiteral("Your card %1 and %2"),
                     QStringLiteral("Computer's card, covered"),
                     QStringLiteral("Computer's cards left: %1"),
                     QStringLiteral("Your passes: %1"),
                     QStringLiteral("Table, the active numbers are %1 and %2"),
                     QStringLiteral("File"),
                     QStringLiteral("The computer laid %1 and %2. %3")};
const Words kIndonesian{QStringLiteral("Kartu Anda %1 dan %2"),
                        QStringLiteral("Kartu komputer, tertutup"),
                        QStringLiteral("Sisa kartu komputer: %1"),
                        QStringLiteral("Anda pas: %1 kali"),
                        QStringLiteral("Meja, angka aktif %1 dan %2"),
                        QStringLiteral("Permainan"),
                        QStringLiteral("Komputer menjalankan kartu %1 dan %2. %3")};

// Every accessibility event of a few kinds, with the name of its object as it was then.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;
};
QList<Heard> g_heard;

void record(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::Focus:
    case QAccessible::Alert:
    case QAccessible::NameChanged:
    case QAccessible::ObjectShow:
        break;
    default:
        return;
    }
    QAccessibleInterface* node = event->accessibleInterface();
    g_heard.append(
        {event->type(), event->object(), node ? node->text(QAccessible::Name) : QString()});
}

QList<Heard> heardOf(QAccessible::Event type)
{
    QList<Heard> found;
    for (const Heard& heard : g_heard) {
        if (heard.type == type)
            found.append(heard);
    }
    return found;
}

// Each alert is followed by its announcer's showing again, which is what AT-SPI passes on.
bool eachAlertShowsAgain()
{
    for (int i = 0; i < g_heard.size(); ++i) {
        if (g_heard[i].type != QAccessible::Alert)
            continue;
        if (i + 1 == g_heard.size() || g_heard[i + 1].type != QAccessible::ObjectShow
            || g_heard[i + 1].object != g_heard[i].object || g_heard[i + 1].name != g_heard[i].name)
            return false;
    }
    return true;
}

// The catalogue of the build's Indonesian, for as long as it lives.
class Indonesian {
public:
    Indonesian()
    {
        language::speak("id");
        useCatalogue(&m_catalogue);
    }
    ~Indonesian()
    {
        useCatalogue(nullptr);
        language::speak("en");
    }

private:
    language::GettextCatalogue m_catalogue{language::localeDir()};
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void dealtTableIsNamed_data();
    void dealtTableIsNamed();
    void selectionAndBannerAreAnnouncedOnceEach();
    void gapleChoiceIsNamedForTheKeyboard();
    void screenSettingMovesByTheArrowKeys();
};

void AccessibilityTest::dealtTableIsNamed_data()
{
    QTest::addColumn<bool>("indonesian");
    QTest::newRow("English") << false;
    QTest::newRow("Indonesian") << true;
}

// The dealt table at player level 2: the player's cards are buttons named by their numbers,
// the computer's covered cards pictures that keep their numbers to themselves, the counters,
// the table's active numbers and the banner are named; no shown node is nameless, and the key
// catcher of the Gaple choice is not there.
void AccessibilityTest::dealtTableIsNamed()
{
    QFETCH(bool, indonesian);
    QVERIFY2(qEnvironmentVariableIsSet("TILVORA_LOCALEDIR"),
             "the test reads the build's catalogues");
    std::optional<Indonesian> language;
    if (indonesian)
        language.emplace();
    const Words& words = indonesian ? kIndonesian : kEnglish;

    const Position dealt = *findPosition(playerToMove);
    TestGame game(dealt.seed);
    std::ofstream(game.data.dir.dataPaths().settingsFile) << "2/1/99\r\n";  // cards covered
    game.window.start();
    QCOMPARE(game.model().playerLevel, PlayerLevel::Level2);
    replay(game, dealt);
    QVERIFY(playerToMove(game.window.controller()));
    const GameState& state = game.state();

    const QList<Node> nodes = tree(&game.window);
    if (qEnvironmentVariableIsSet("TILVORA_PRINT_ACCESSIBLE_TREE"))
        std::fputs(
            qPrintable(QStringLiteral("---- %1\n").arg(QTest::currentDataTag()) + printed(nodes)),
            stdout);

    QCOMPARE(nodes.first().role, QAccessible::Window);
    QCOMPARE(nodes.first().name, game.window.windowTitle());

    int yourCards = 0;
    int coveredCards = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Card& card = state.cards[static_cast<std::size_t>(slot)];
        const Node* node = nodeOf(nodes, game.window.card(slot));
        QVERIFY2(node || !game.model().cards[slot].shown, qPrintable(QString::number(slot)));
        if (!node || !card.inHand())
            continue;
        if (slot <= kPlayerSlots.last) {
            ++yourCards;
            QCOMPARE(node->role, QAccessible::Button);
            QCOMPARE(node->name, words.yourCard.arg(card.topNumber).arg(card.bottomNumber));
        } else {
            ++coveredCards;
            QCOMPARE(node->role, QAccessible::Graphic);
            QCOMPARE(node->name, words.coveredCard);
            QCOMPARE(QAccessible::queryAccessibleInterface(game.window.card(slot))->childCount(),
                     0);
        }
    }
    QCOMPARE(yourCards, state.cardsLeft.player);
    QCOMPARE(coveredCards, state.cardsLeft.computer);

    const auto labelNode = [&](const char* name) {
        return nodeOf(nodes, game.element(QString::fromLatin1(name)));
    };
    QVERIFY(labelNode("sisa(0)"));
    QCOMPARE(labelNode("sisa(0)")->role, QAccessible::StaticText);
    QCOMPARE(labelNode("sisa(0)")->name, words.computersLeft.arg(state.cardsLeft.computer));
    QCOMPARE(labelNode("sisa(3)")->name, words.yourPasses.arg(0));
    QVERIFY(labelNode("tanda"));
    QVERIFY(labelNode("tanda")->role == QAccessible::Notification);
    const LoggedMove& reply =
        state.moveLog.moves[static_cast<std::size_t>(state.moveLog.count - 1)];
    QCOMPARE(reply.side, Side::Computer);  // the computer opened the game and the player answers
    QCOMPARE(labelNode("tanda")->name, words.computerLaid.arg(reply.topNumber)
                                           .arg(reply.bottomNumber)
                                           .arg(ui::text(state.statusText)));
    QCOMPARE(labelNode("Label7(1)")->name, ui::translated(texts::kYourCards));
    QVERIFY(!labelNode("hilang"));  // no Gaple choice is open
    const Node* table = nodeOf(nodes, game.window.centralWidget());
    QVERIFY(table);
    QCOMPARE(table->name,
             words.table.arg(state.activeNumber[kEnd0]).arg(state.activeNumber[kEnd1]));

    QStringList menuBar;
    for (const Node& node : nodes) {
        if (node.role == QAccessible::MenuItem && node.depth == 2)
            menuBar << node.name;
    }
    QVERIFY2(menuBar.size() == 4 && menuBar.first() == words.fileMenu,
             qPrintable(menuBar.join(',')));

    for (const Node& node : nodes) {
        QVERIFY2(!node.name.isEmpty() || node.role == QAccessible::MenuBar,
                 qPrintable(roleName(node.role) + QLatin1Char(' ') + node.object->objectName()));
    }
}

// P moves the selection: each newly selected card is announced by a focus event that names it
// as selected. The player's card and the computer's reply each change the banner, a
// notification, which alerts with its words and shows again; a render that changes nothing
// announces nothing.
void AccessibilityTest::selectionAndBannerAreAnnouncedOnceEach()
{
    // Qt passes events on only while a screen reader's bus is there: the offscreen platform has
    // none, so accessibility_events_test runs this on X with a bus of its own.
    QAccessible::installUpdateHandler(record);
    if (!qEnvironmentVariableIsSet("TILVORA_ACCESSIBILITY_BUS"))
        QSKIP("no accessibility bus: accessibility_events_test runs this");
    QTRY_VERIFY(QAccessible::isActive());
    // The player to move with no Gaple card, so that P only moves the selection.
    const std::optional<Position> dealt = findPosition([](const Controller& controller) {
        const GameState& s = controller.state();
        if (!playerToMove(controller) || s.cardsLeft.player < 3)
            return false;
        for (int slot = kPlayerSlots.first; slot <= kPlayerSlots.last; ++slot) {
            const Card& c = s.cards[static_cast<std::size_t>(slot)];
            if (c.inHand() && !c.isDouble() && c.carries(s.activeNumber[kEnd0])
                && c.carries(s.activeNumber[kEnd1]))
                return false;
        }
        return true;
    });
    QVERIFY(dealt);
    TestGame game(dealt->seed);
    game.window.start();
    replay(game, *dealt);
    QVERIFY(playerToMove(game.window.controller()));

    g_heard.clear();
    game.window.render();
    QVERIFY(heardOf(QAccessible::Focus).isEmpty());
    QVERIFY(heardOf(QAccessible::Alert).isEmpty());
    QVERIFY(heardOf(QAccessible::NameChanged).isEmpty());

    QWidget* keys = game.window.focusWidget();
    QVERIFY(keys);
    const GameState& state = game.state();
    for (int press = 0; press < 2; ++press) {
        g_heard.clear();
        const int before = state.keyboardSlot;
        QTest::keyClick(keys, Qt::Key_P);
        const int slot = state.keyboardSlot;
        QVERIFY(slot != before);
        const QList<Heard> focus = heardOf(QAccessible::Focus);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.first().object, game.window.card(slot));
        const Card& card = state.cards[static_cast<std::size_t>(slot)];
        QCOMPARE(focus.first().name, QStringLiteral("Your card %1 and %2, selected")
                                         .arg(card.topNumber)
                                         .arg(card.bottomNumber));
        QVERIFY(QAccessible::queryAccessibleInterface(game.window.card(slot))->state().focused);
        QVERIFY(heardOf(QAccessible::Alert).isEmpty());  // the banner stays as it was
    }
    g_heard.clear();
    game.window.render();
    QVERIFY(g_heard.isEmpty());

    // On to a card that fits, and laid: the banner hands the turn to the computer.
    const auto fits = [&](int slot) {
        const Card& card = state.cards[static_cast<std::size_t>(slot)];
        return card.carries(state.activeNumber[kEnd0]) || card.carries(state.activeNumber[kEnd1]);
    };
    while (!fits(state.keyboardSlot))
        QTest::keyClick(keys, Qt::Key_P);
    const int laid = state.keyboardSlot;
    g_heard.clear();
    QTest::keyClick(keys, Qt::Key_Return);
    QCOMPARE(state.cards[static_cast<std::size_t>(laid)].cardState, CardState::OnTable);
    QList<Heard> alerts = heardOf(QAccessible::Alert);
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.first().object, game.element("tanda"));
    QCOMPARE(alerts.first().name, QStringLiteral("Computer's Turn"));
    QVERIFY(eachAlertShowsAgain());
    QVERIFY(heardOf(QAccessible::Focus).isEmpty());

    g_heard.clear();
    game.window.turnTimerFired();
    const MoveLog& log = game.state().moveLog;
    const LoggedMove& reply = log.moves[static_cast<std::size_t>(log.count - 1)];
    QCOMPARE(reply.side, Side::Computer);
    alerts = heardOf(QAccessible::Alert);
    QCOMPARE(alerts.size(), 1);
    const QString expected = reply.pass ? QStringLiteral("The computer passed. ")
                                        : QStringLiteral("The computer laid %1 and %2. ")
                                              .arg(reply.topNumber)
                                              .arg(reply.bottomNumber);
    QVERIFY2(alerts.first().name.startsWith(expected), qPrintable(alerts.first().name));
    QVERIFY(alerts.first().name.endsWith(ui::text(game.state().statusText))
            || game.state().gameOver);

    // Played on to the end: the result line, which stays when the banner goes, announces how
    // the game went with both sums.
    WidgetDriver driver(game);
    for (int steps = 0; steps < 200 && !game.state().gameOver; ++steps)
        driver.advance();
    QVERIFY(game.state().gameOver);
    alerts = heardOf(QAccessible::Alert);
    QVERIFY(!alerts.isEmpty());
    QCOMPARE(alerts.last().object, game.element("akhir(5)"));
    const QString sums = QStringLiteral("Your cards add up to %1, the computer's to %2.")
                             .arg(game.state().handSum.player)
                             .arg(game.state().handSum.computer);
    QVERIFY2(alerts.last().name.endsWith(sums), qPrintable(alerts.last().name));
    QVERIFY(eachAlertShowsAgain());
    // The Discard button has gone; the key catcher, with no choice to catch keys for, does not
    // take the focus in its place.
    QVERIFY(!game.element("hilang")->isVisible());

    g_heard.clear();
    game.window.render();
    QVERIFY(g_heard.isEmpty());
    QAccessible::installUpdateHandler(nullptr);
}

// During the Gaple choice its buttons are named by the numbers they choose, and the key catcher
// that holds the keys says which digits choose them.
void AccessibilityTest::gapleChoiceIsNamedForTheKeyboard()
{
    const std::optional<Position> choice = findPosition([](const Controller& controller) {
        return playerToMove(controller) && gapleSlot(controller.state())
               && controller.state().cardsLeft.player > 1;
    });
    QVERIFY(choice);
    TestGame game(choice->seed);
    game.window.start();
    replay(game, *choice);
    QTest::mouseDClick(game.window.card(*gapleSlot(game.state())), Qt::LeftButton);
    QVERIFY(game.model().gapleChoice.open);

    const QList<Node> nodes = tree(&game.window);
    const int* active = game.state().activeNumber.data();
    const struct {
        const char* name;
        QString spoken;
    } buttons[] = {{"kanan", QStringLiteral("Gaple  %1").arg(active[kEnd1])},
                   {"kiri", QStringLiteral("Gaple  %1").arg(active[kEnd0])},
                   {"canc", QStringLiteral("Cancel")}};
    for (const auto& button : buttons) {
        const Node* node = nodeOf(nodes, game.element(QString::fromLatin1(button.name)));
        QVERIFY2(node, button.name);
        QCOMPARE(node->role, QAccessible::Button);
        QCOMPARE(node->name, button.spoken);
    }
    QWidget* keys = game.window.focusWidget();
    QCOMPARE(keys->objectName(), QStringLiteral("hilang"));
    QAccessibleInterface* catcher = QAccessible::queryAccessibleInterface(keys);
    QCOMPARE(catcher->text(QAccessible::Name), QStringLiteral("Gaple choice"));
    QCOMPARE(catcher->text(QAccessible::Description),
             QStringLiteral("Type %1 or %2 for the number both ends will show, Esc to cancel.")
                 .arg(active[kEnd1])
                 .arg(active[kEnd0]));
    const Node* banner = nodeOf(nodes, game.element("tanda"));
    QVERIFY(banner);
    QVERIFY2(banner->name.endsWith(ui::translated(texts::kGapleChooseOne)),
             qPrintable(banner->name));
}

// The screen option panel's scroll bar never takes the focus, so the arrow keys move it from
// the key holder, and End brings it back; Enter closes the panel as its OK.
void AccessibilityTest::screenSettingMovesByTheArrowKeys()
{
    TestGame game(1);
    game.window.start();
    action(game, "scr")->trigger();
    QVERIFY(game.model().screenPanelOpen);
    const int full = game.model().screenSetting;
    QWidget* keys = game.window.focusWidget();
    QVERIFY(keys);
    QTest::keyClick(keys, Qt::Key_Left);
    QTest::keyClick(keys, Qt::Key_Left);
    QCOMPARE(game.model().screenSetting, full - 2);
    QTest::keyClick(keys, Qt::Key_End);
    QCOMPARE(game.model().screenSetting, full);
    QVERIFY(game.model().screenPanelOpen);
    QTest::keyClick(keys, Qt::Key_Return);
    QVERIFY(!game.model().screenPanelOpen);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
