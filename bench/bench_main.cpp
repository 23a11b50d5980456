// Start-up against the floor program, and the largest fills of the grids.
#include "app/Application.h"
#include "app/frmMain.h"
#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/SSTab.h"
#include "core/PlaceSearch.h"
#include "mileage/MileagePage.h"
#include "tutorial/BookletPage.h"
#include "tutorial/TicketTutorialPage.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    double ms = -1;
    long peakKiB = -1;
};

// Starts a program that says when it has painted its first window and then quits: the time
// to that word, and the peak resident memory of the whole run.
Run runToFirstPaint(const char* program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    QElapsedTimer timer;
    timer.start();
    char* const argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return {};
    }
    char word[16] = {};
    const bool painted = read(pipeEnds[0], word, sizeof word - 1) > 0;
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !painted)
        return {};
    return {ms, usage.ru_maxrss};
}

// Each iteration starts the floor and the program once, alternately, so that both
// see the same machine; the ratios are the figures to watch.
void StartupAgainstFloor(benchmark::State& state)
{
    double floorMs = 0;
    double programMs = 0;
    long floorPeak = 0;
    long programPeak = 0;
    for (auto _ : state) {
        const Run f = runToFirstPaint(STARTUP_FLOOR);
        const Run p = runToFirstPaint(STARTUP_SKYLORE);
        if (f.ms < 0 || p.ms < 0) {
            state.SkipWithError("a start-up program failed");
            return;
        }
        floorMs += f.ms;
        programMs += p.ms;
        floorPeak = std::max(floorPeak, f.peakKiB);
        programPeak = std::max(programPeak, p.peakKiB);
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorMs / n;
    state.counters["skylore_ms"] = programMs / n;
    state.counters["ratio"] = programMs / floorMs;
    state.counters["floor_peak_MiB"] = double(floorPeak) / 1024;
    state.counters["skylore_peak_MiB"] = double(programPeak) / 1024;
    state.counters["extra_peak_MiB"] = double(programPeak - floorPeak) / 1024;
}
BENCHMARK(StartupAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(20);

skylore::frmMain& mainWindow()
{
    static skylore::frmMain* window = [] {
        skylore::configureApplication(*qApp);
        auto* w = new skylore::frmMain;
        w->show();
        return w;
    }();
    return *window;
}

// A control of the main window by its name.
template <typename T> T* control(const char* name)
{
    return mainWindow().findChild<T*>(name);
}

// The largest partner entry: the first city that pairs with every later one (362 rows).
void FillLargestMileageEntry(benchmark::State& state)
{
    auto* cities = control<skylore::ListBox>("lstCities");
    cities->setListIndex(50);
    for (auto _ : state)
        Q_EMIT cities->Click();
    state.counters["rows"] = control<skylore::FlexGrid>("MSFlxCityMile")->Rows();
}
BENCHMARK(FillLargestMileageEntry)->Unit(benchmark::kMillisecond);

// The largest published Finder block: California's 801 rows, its map and the header string.
void SelectCalifornia(benchmark::State& state)
{
    auto* states = control<skylore::ListBox>("lstMaps");
    states->setListIndex(4);
    for (auto _ : state)
        Q_EMIT states->Click();
    state.counters["rows"] = control<skylore::FlexGrid>("MSFlxGridAF")->Rows() - 1;
}
BENCHMARK(SelectCalifornia)->Unit(benchmark::kMillisecond);

// The longest block: New York lists every town people look up, each with all its rows.
void SelectNewYork(benchmark::State& state)
{
    auto* states = control<skylore::ListBox>("lstMaps");
    states->setListIndex(31);
    for (auto _ : state)
        Q_EMIT states->Click();
    state.counters["rows"] = control<skylore::FlexGrid>("MSFlxGridAF")->Rows() - 1;
}
BENCHMARK(SelectNewYork)->Unit(benchmark::kMillisecond);

// The handlers that copy pictures: a small state (map and 37 rows), a booklet page, a
// ticket section, the sample ticket and the important points.
void SelectAlaska(benchmark::State& state)
{
    auto* states = control<skylore::ListBox>("lstMaps");
    states->setListIndex(1);
    for (auto _ : state)
        Q_EMIT states->Click();
}
BENCHMARK(SelectAlaska)->Unit(benchmark::kMicrosecond);

void TurnBookletPage(benchmark::State& state)
{
    // On its own tab, as a user turns it: a page not shown keeps its pictures undecoded.
    mainWindow().findChild<skylore::SSTab*>("SSTab1")->setTab(3);
    skylore::BookletPage& page = *mainWindow().findChild<skylore::BookletPage*>();
    auto* forward = control<QToolButton>("cmdFWD");
    for (auto _ : state) {
        if (page.page() == skylore::BookletCursor::kLastPage)
            page.openAtCover();
        forward->click();
    }
}
BENCHMARK(TurnBookletPage)->Unit(benchmark::kMicrosecond);

void ShowTicketSection(benchmark::State& state)
{
    mainWindow().findChild<skylore::SSTab*>("SSTab1")->setTab(4);
    QList<QPushButton*> sections;
    for (char letter = 'A'; letter < 'A' + skylore::TicketTutorialPage::kSections; ++letter)
        sections << control<QPushButton>(QByteArray("cmdTkt").append(letter).constData());
    int section = 0;
    for (auto _ : state)
        sections[section++ % sections.size()]->click();
}
BENCHMARK(ShowTicketSection)->Unit(benchmark::kMicrosecond);

void ShowSampleTicket(benchmark::State& state)
{
    mainWindow().findChild<skylore::SSTab*>("SSTab1")->setTab(4);
    auto* sample = control<QPushButton>("cmdTktSample");
    for (auto _ : state)
        sample->click();
}
BENCHMARK(ShowSampleTicket)->Unit(benchmark::kMicrosecond);

void ShowImportantPoints(benchmark::State& state)
{
    mainWindow().findChild<skylore::SSTab*>("SSTab1")->setTab(4);
    auto* points = control<QPushButton>("cmdTKTPoints");
    for (auto _ : state)
        points->click();
}
BENCHMARK(ShowImportantPoints)->Unit(benchmark::kMicrosecond);

// Find a Town: reading the search's table, done once when the window first opens.
void BuildPlaceSearch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(skylore::PlaceSearch());
}
BENCHMARK(BuildPlaceSearch)->Unit(benchmark::kMillisecond);

// One key press in Find a Town as a user makes it: the search over every town, ZIP code and
// airport, the list of answers filled and the airports around the first one listed. The
// queries are those with the most answers ("s"), the ones that scan everything twice (nothing
// begins so, and the towns one letter away are looked for) and every form of the help page.
// Each iteration types the query into an empty box and empties it again.
void FindTownKeyPress(benchmark::State& state, const char* typed)
{
    mainWindow().findChild<QAction*>("mnuFindTown")->trigger();
    auto* box = mainWindow().findChild<QLineEdit*>("txtTown");
    const QString text = QString::fromUtf8(typed);
    for (auto _ : state) {
        box->setText(text);
        box->clear();
    }
}
BENCHMARK_CAPTURE(FindTownKeyPress, s, "s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, sp, "Sp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, st, "St")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, springfield, "Springfield")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, bellevue_ne, "Bellevue NE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, bellevue_nebraska, "Bellevue, Nebraska")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, espanola, "Espa\u00f1ola")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, winston_salem, "Winston Salem")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, utqiagvik, "Utqiagvik")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, seatle, "Seatle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, nothing, "Xqzzy Wyoming")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, zip, "98004")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, code, "SEA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, ohare, "O'Hare")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, sea_tac, "Sea-Tac")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTownKeyPress, napa, "Napa CA")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
