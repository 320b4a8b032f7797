// Start-up against a bare Qt window: in one run, alternately starts (a) the game's main window,
// its start-up message answered by this program, on scratch files, and (b) a bare QMainWindow
// with a menu bar and as many widgets as the dealt table, each in a process of its own and
// each until its first frame has been painted. Prints the median time and peak memory of each
// and their ratios.
//   startup_bench [STARTS]   (default 15 of each)   run with QT_QPA_PLATFORM=offscreen

#include "model/random.h"
#include "storage/storage.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// What one start reports to the parent through a pipe.
struct StartReport {
    double seconds = 0;  // from the child's first instruction to its first frame painted
    int widgets = 0;     // widgets in the window at that frame
    // Where the time went: the application object, the window built, the window shown (and
    // for the game the deal), then the events up to the first frame.
    double application = 0;
    double built = 0;
    double shown = 0;
    double cpu = 0;  // the process's processor time up to the first frame, user and system
};

double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Every message is answered at once; nothing else leaves the process.
class AnsweringDesktop final : public tilvora::ui::Desktop {
public:
    void showMessage(QWidget*, const QString&, const QString&) override {}
    void setCursorPos(const QPoint&) override {}
    void openUrl(const QUrl&) override {}
    void quitApplication() override {}
};

// Notes the time once the watched window has painted its first frame (the paint event of the
// window itself, and whatever else that pass paints), then leaves the event loop. It leaves
// with exit(), not quit(): quit() closes the windows first, and the game's close (a running
// game recorded as lost, on disk) comes after the first frame.
class FirstFrame final : public QObject {
public:
    FirstFrame(QWidget* window, Clock::time_point started, double& seconds, double& cpu)
        : m_window(window), m_started(started), m_seconds(seconds), m_cpu(cpu)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched == m_window) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [this] {
                m_seconds = since(m_started);
                m_cpu = processorSeconds();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    Clock::time_point m_started;
    double& m_seconds;
    double& m_cpu;
    bool m_seen = false;
};

// Qt's notices about the offscreen platform would bury the figures.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int childArgc = 1;
char childName[] = "startup_bench";
char* childArgv[] = {childName, nullptr};

StartReport startGame(const std::filesystem::path& dataDir)
{
    const auto started = Clock::now();
    StartReport report;
    QApplication application(childArgc, childArgv);
    report.application = since(started);
    tilvora::FileStorage storage(tilvora::resolveDataPaths(dataDir));
    tilvora::SeededRandom random(1);
    AnsweringDesktop desktop;
    tilvora::ui::MainWindow window(storage, random,
                                   tilvora::AppInfo{"https://tilvora.org/", "credit"}, desktop);
    report.built = since(started);
    FirstFrame frame(&window, started, report.seconds, report.cpu);
    window.start();
    report.shown = since(started);
    application.exec();
    report.widgets = static_cast<int>(window.findChildren<QWidget*>().size());
    return report;
}

StartReport startBare(int widgets)
{
    const auto started = Clock::now();
    StartReport report;
    QApplication application(childArgc, childArgv);
    report.application = since(started);
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    for (const char* entry :
         {"&Player Level", "&Computer Level", "&New Game", "&Statistics", "&Exit"})
        file->addAction(QString::fromLatin1(entry));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    for (const char* entry : {"&About", "&Tips of Game", "&Go to Homepage", "Screen&Option"})
        help->addAction(QString::fromLatin1(entry));
    bar->addAction(QStringLiteral("Screen&Option"));
    bar->addAction(QStringLiteral("HowTo&Play"));

    auto* table = new QWidget;
    window.setCentralWidget(table);
    // The menus' own widgets count too: make up the rest with labels on the table.
    for (int i = 0; window.findChildren<QWidget*>().size() < widgets; ++i) {
        auto* label = new QLabel(QString::number(i % 7), table);
        label->setGeometry(20 + (i % 20) * 40, 20 + (i / 20) * 60, 33, 73);
    }
    report.built = since(started);
    FirstFrame frame(&window, started, report.seconds, report.cpu);
    window.showMaximized();
    report.shown = since(started);
    application.exec();
    report.widgets = static_cast<int>(window.findChildren<QWidget*>().size());
    return report;
}

struct Measured {
    StartReport report;
    double peakMiB = 0;
};

// Runs `start` in a child process; its report and its own peak resident memory.
template <typename Start>
Measured inChild(Start start)
{
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (pid == 0) {
        close(fds[0]);
        qInstallMessageHandler(quietMessages);
        const StartReport report = start();
        const ssize_t written = write(fds[1], &report, sizeof report);
        _exit(written == sizeof report ? 0 : 1);
    }
    close(fds[1]);
    Measured measured;
    const ssize_t got = read(fds[0], &measured.report, sizeof measured.report);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (got != sizeof measured.report || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: a start failed\n");
        std::exit(1);
    }
    measured.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return measured;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    char pattern[] = "/tmp/tilvora-startup-XXXXXX";
    const char* scratch = mkdtemp(pattern);
    if (!scratch) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dataDir(scratch);
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", scratch, 1);

    // A first start writes the files and counts the table's widgets; it is not counted.
    const int widgets = inChild([&] { return startGame(dataDir); }).report.widgets;
    inChild([&] { return startBare(widgets); });

    std::vector<double> gameSeconds, bareSeconds, gameMiB, bareMiB;
    std::vector<StartReport> gameReports, bareReports;
    int bareWidgets = 0;
    for (int i = 0; i < starts; ++i) {
        const Measured game = inChild([&] { return startGame(dataDir); });
        const Measured bare = inChild([&] { return startBare(widgets); });
        gameSeconds.push_back(game.report.seconds);
        gameMiB.push_back(game.peakMiB);
        bareSeconds.push_back(bare.report.seconds);
        bareMiB.push_back(bare.peakMiB);
        bareWidgets = bare.report.widgets;
        gameReports.push_back(game.report);
        bareReports.push_back(bare.report);
    }
    std::filesystem::remove_all(dataDir);

    const double gameTime = median(gameSeconds);
    const double bareTime = median(bareSeconds);
    const double gamePeak = median(gameMiB);
    const double barePeak = median(bareMiB);
    std::printf("%d starts of each, to the first painted frame (%s)\n", starts,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("main window   %8.2f ms  %7.1f MiB peak  (%d widgets)\n", gameTime * 1000, gamePeak,
                widgets);
    std::printf("bare window   %8.2f ms  %7.1f MiB peak  (%d widgets)\n", bareTime * 1000, barePeak,
                bareWidgets);
    std::printf("ratio         %8.3fx    %7.3fx    (target: each at most 1.1x)\n",
                gameTime / bareTime, gamePeak / barePeak);
    const auto phases = [](const char* name, const std::vector<StartReport>& reports) {
        std::vector<double> application, built, shown, total, cpu;
        for (const StartReport& r : reports) {
            application.push_back(r.application);
            built.push_back(r.built - r.application);
            shown.push_back(r.shown - r.built);
            total.push_back(r.seconds - r.shown);
            cpu.push_back(r.cpu);
        }
        std::printf("%s medians: application %.2f ms, window built %.2f ms, shown %.2f ms, "
                    "to the first frame %.2f ms; processor time %.2f ms\n",
                    name, median(application) * 1000, median(built) * 1000, median(shown) * 1000,
                    median(total) * 1000, median(cpu) * 1000);
    };
    phases("main window", gameReports);
    phases("bare window", bareReports);
    return 0;
}
