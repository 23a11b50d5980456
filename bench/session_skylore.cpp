// A full scripted session for memory checks: every page, every state, every departure
// city, the booklet walked both ways, every ticket section, About and the credits. Then
// all states and all departure cities are selected ten times more, and the growth of the
// resident memory over those ten rounds is printed.
//
//   valgrind --leak-check=full build/session_skylore     (or a -DSKYLORE_SANITIZE=ON build)
#include "about/frmAbout.h"
#include "about/frmMarquee.h"
#include "app/Application.h"
#include "app/frmMain.h"
#include "controls/ListBox.h"
#include "controls/SSTab.h"
#include "tutorial/BookletPage.h"
#include "tutorial/TicketTutorialPage.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

long residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void selectEverything(skylore::frmMain& window)
{
    for (const char* name : {"lstMaps", "lstCities"}) {
        auto* list = window.findChild<skylore::ListBox*>(name);
        for (int position = 0; position < list->ListCount(); ++position)
            list->setListIndex(position);
    }
    QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    skylore::configureApplication(app);
    auto window = std::make_unique<skylore::frmMain>();
    window->show();
    auto* tabs = window->findChild<skylore::SSTab*>("SSTab1");
    auto* booklet = window->findChild<skylore::BookletPage*>();
    auto* ticket = window->findChild<skylore::TicketTutorialPage*>();
    for (int page = 0; page < tabs->Tabs(); ++page) {
        tabs->setTab(page);
        QApplication::processEvents();
    }
    selectEverything(*window);
    for (int i = 0; i < skylore::BookletCursor::kLastPage; ++i)
        booklet->findChild<QToolButton*>("cmdFWD")->click();
    for (int i = 0; i < skylore::BookletCursor::kLastPage; ++i)
        booklet->findChild<QToolButton*>("cmdBack")->click();
    for (char letter = 'A'; letter < 'A' + skylore::TicketTutorialPage::kSections; ++letter)
        ticket->findChild<QPushButton*>(QString("cmdTkt") + letter)->click();
    ticket->findChild<QPushButton*>("cmdTktSample")->click();
    ticket->findChild<QPushButton*>("cmdTKTPoints")->click();
    {
        skylore::frmAbout about(window.get());
        about.show();
        skylore::frmMarquee credits(&about);
        credits.show();
        // The timer's own signal, which only the timer may raise from code.
        auto* timer = credits.findChild<QTimer*>("Timer1");
        for (int tick = 0; tick < 1000; ++tick)
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }

    const long before = residentKiB();
    for (int round = 0; round < 10; ++round)
        selectEverything(*window);
    const long after = residentKiB();
    std::printf("resident memory: %ld KiB before ten rounds of every state and city, %ld KiB "
                "after (%+ld KiB)\n",
                before, after, after - before);
    window.reset();
    return 0;
}
