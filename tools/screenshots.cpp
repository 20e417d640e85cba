// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's screenshots with the program's own windows:
//   beadmere_screenshots OUTDIR [MODULE_DIR] [light|dark]
// Run it under Xvfb or with QT_QPA_PLATFORM=offscreen; QT_SCALE_FACTOR
// gives the larger scales.
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "help/aboutbox.h"
#include "verses/ui/bibledialog.h"
#include "verses/ui/biblemaking.h"
#include "help/helpwindow.h"
#include "journal/ui/journalwindow.h"
#include "mainwindow/mainwindow.h"
#include "printing/cupsprintersystem.h"
#include "mainwindow/recitationview.h"
#include "mainwindow/viewcommands.h"
#include "app/session.h"
#include "settings/interfacelanguage.h"
#include "journal/journal.h"
#include "journal/ui/intentionsdialog.h"
#include "settings/preferences.h"
#include "widgets/programstyle.h"
#include "widgets/uifonts.h"
#include "tools/palettes.h"
#include "printing/printcommands.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QListWidget>
#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

// The main window as the program makes it, its recitation of tag loaded and
// its slides taking no time.
std::unique_ptr<MainWindow> mainWindow(PrinterSystem &printers, const QString &moduleDir, const QString &tag)
{
    auto window = openMainWindow(printers, QDir(moduleDir).filePath(QStringLiteral("default.bsm")));
    window->viewCommands().setSlideDuration(0);
    window->load(tag);
    return window;
}

bool save(const QPixmap &shot, const QString &path)
{
    const bool ok = shot.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

bool save(QWidget *widget, const QString &path)
{
    return save(widget->grab(), path);
}

} // namespace

int main(int argc, char *argv[])
{
    // The windows as a new user sees them, whatever this machine's user saved.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    CupsPrinterSystem printers;
    if (argc < 2) {
        std::fprintf(stderr, "usage: beadmere_screenshots OUTDIR [MODULE_DIR]\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString moduleDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QCoreApplication::applicationDirPath();
    // The windows as they look in the program, in its style and the colour
    // scheme asked for.
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(UiFonts::dialog());
    QApplication::setPalette(argc > 3 && qstrcmp(argv[3], "dark") == 0 ? Palettes::dark() : Palettes::light());
    QDir().mkpath(outDir);

    struct Shot { int presses; const char *tag; const char *name; };
    const Shot shots[] = {
        {0, "joyful", "main-start.png"},
        {8, "joyful", "main-first-mystery.png"},
        {25, "sorrowful", "main-mid-decade.png"},
        {60, "glorious", "main-fifth-decade.png"},
        {73, "joyful", "main-closing.png"},
        {8, "luminous", "main-luminous.png"},
    };
    bool ok = true;
    for (const Shot &shot : shots) {
        const auto window = mainWindow(printers, moduleDir, QString::fromLatin1(shot.tag));
        window->show();
        for (int i = 0; i < shot.presses; ++i)
            window->view()->stepButton()->click();
        QCoreApplication::processEvents();
        ok = save(window.get(), QDir(outDir).filePath(QString::fromLatin1(shot.name))) && ok;
    }

    // The other devotions: the chaplet in its second decade, and All the
    // Mysteries at the first Luminous mystery.
    const std::pair<DevotionChoice, std::pair<int, const char *>> devotionShots[] = {
        {DevotionChoice{Devotion::Chaplet}, {21, "main-chaplet.png"}},
        {DevotionChoice{Devotion::AllMysteries, MysterySet::None, true}, {73, "main-all-mysteries.png"}},
    };
    for (const auto &[choice, shot] : devotionShots) {
        auto window = openMainWindow(printers, QDir(moduleDir).filePath(QStringLiteral("default.bsm")));
        window->viewCommands().setSlideDuration(0);
        window->load(choice);
        window->show();
        for (int i = 0; i < shot.first; ++i)
            window->view()->stepButton()->click();
        QCoreApplication::processEvents();
        ok = save(window.get(), QDir(outDir).filePath(QString::fromLatin1(shot.second))) && ok;
    }

    {
        const auto window = mainWindow(printers, moduleDir, QStringLiteral("glorious"));
        window->show();
        for (int i = 0; i < 30; ++i)
            window->view()->stepButton()->click();
        window->menuItem(QStringLiteral("mnuSmall"))->trigger();
        QCoreApplication::processEvents();
        ok = save(window.get(), QDir(outDir).filePath(QStringLiteral("main-small-view.png"))) && ok;
    }

    // The File menu open over a recitation, on Back.
    {
        const auto window = mainWindow(printers, moduleDir, QStringLiteral("sorrowful"));
        window->show();
        for (int i = 0; i < 25; ++i)
            window->view()->stepButton()->click();
        auto *file = window->findChild<QMenu *>(QStringLiteral("mnuFile"));
        const QRect title = window->menuBar()->actionGeometry(file->menuAction());
        file->popup(window->menuBar()->mapToGlobal(title.bottomLeft()));
        file->setActiveAction(window->menuItem(QStringLiteral("mnuBack")));
        QCoreApplication::processEvents();
        QPixmap shot = window->grab();
        QPainter(&shot).drawPixmap(window->mapFromGlobal(file->pos()), file->grab());
        file->hide();
        ok = save(shot, QDir(outDir).filePath(QStringLiteral("main-back.png"))) && ok;
    }

    // The question before the chooser when a rosary was left unfinished.
    {
        const QTemporaryDir places;
        const QString placePath = places.filePath(QStringLiteral("place.json"));
        const FixedClock evening(QDateTime(QDate(2026, 12, 15), QTime(21, 0), Qt::UTC));
        SavedPlace place;
        place.set = MysterySet::Sorrowful;
        place.presses = 38;
        place.savedAt = evening.now().addSecs(-3600);
        PlaceFile(placePath).save(place);
        Session session(evening, printers, QDir(moduleDir).filePath(QStringLiteral("default.bsm")));
        session.setPlaceFile(placePath);
        session.start();
        QCoreApplication::processEvents();
        if (QMessageBox *question = session.resumeQuestion())
            ok = save(question, QDir(outDir).filePath(QStringLiteral("resume-question.png"))) && ok;
        else
            ok = false;
    }

    // Zoomed in twice from the menu, as a user would, and remembered for the
    // chooser of the next start.
    {
        Preferences::setZoomPercent(100);
        const auto window = mainWindow(printers, moduleDir, QStringLiteral("sorrowful"));
        window->show();
        for (int i = 0; i < 25; ++i)
            window->view()->stepButton()->click();
        for (int i = 0; i < 2; ++i)
            window->menuItem(QStringLiteral("mnuZoomIn"))->trigger();
        QCoreApplication::processEvents();
        ok = save(window.get(), QDir(outDir).filePath(QStringLiteral("main-zoom-150.png"))) && ok;
    }

    // A Wednesday, so the chooser shows a choice already made.
    const FixedClock wednesday(QDate(2026, 12, 16));
    {
        Preferences::setLuminousIncluded(false);
        TitleBox chooser(wednesday);
        chooser.show();
        QCoreApplication::processEvents();
        ok = save(&chooser, QDir(outDir).filePath(QStringLiteral("chooser-zoom-150.png"))) && ok;
        Preferences::setZoomPercent(100);
    }
    {
        Preferences::setLuminousIncluded(false);
        TitleBox chooser(wednesday);
        chooser.show();
        QCoreApplication::processEvents();
        ok = save(&chooser, QDir(outDir).filePath(QStringLiteral("chooser.png"))) && ok;
    }
    // A Sunday of Advent with the Luminous Mysteries: the season worked out
    // from the date stands out, the day options follow the five sets.
    const FixedClock adventSunday(QDate(2026, 12, 13));
    {
        Preferences::setLuminousIncluded(true);
        TitleBox chooser(adventSunday);
        chooser.show();
        QCoreApplication::processEvents();
        ok = save(&chooser, QDir(outDir).filePath(QStringLiteral("chooser-luminous.png"))) && ok;
        Preferences::setLuminousIncluded(false);
    }
    {
        Preferences::setDevotion(Devotion::Chaplet);
        TitleBox chooser(adventSunday);
        chooser.show();
        QCoreApplication::processEvents();
        ok = save(&chooser, QDir(outDir).filePath(QStringLiteral("chooser-chaplet.png"))) && ok;
        Preferences::setDevotion(Devotion::Rosary);
    }
    {
        PrintCommands printing(printers);
        HelpWindow help(printing);
        help.show();
        help.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        QCoreApplication::processEvents();
        ok = save(&help, QDir(outDir).filePath(QStringLiteral("help.png"))) && ok;
        // One of the topics added for the features since, with its keys.
        help.findChild<QPushButton *>(QStringLiteral("readAloud"))->click();
        QCoreApplication::processEvents();
        ok = save(&help, QDir(outDir).filePath(QStringLiteral("help-read-aloud.png"))) && ok;
    }
    // Modules > From an Installed Bible over the Bibles installed here, with
    // the program beside this tool reading them.
    {
        BibleMaking::setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("beadmere")));
        BibleDialog dialog;
        QEventLoop wait;
        QObject::connect(&dialog.making(), &BibleMaking::biblesListed, &wait, &QEventLoop::quit);
        QObject::connect(&dialog.making(), &BibleMaking::failed, &wait, &QEventLoop::quit);
        QTimer::singleShot(60000, &wait, &QEventLoop::quit);
        dialog.show();
        wait.exec();
        const QList<QTreeWidgetItem *> kjv = dialog.list()->findItems(QStringLiteral("engKJV2006eb"), Qt::MatchExactly);
        if (!kjv.isEmpty())
            dialog.list()->setCurrentItem(kjv.first());
        QCoreApplication::processEvents();
        ok = save(&dialog, QDir(outDir).filePath(QStringLiteral("bible-dialog.png"))) && ok;
    }
    // Intentions: the dialog as File > Intentions opens it, and the line
    // they give the second decade.
    Intentions intentions;
    intentions.whole = QStringLiteral("For my family, and all who asked for my prayers");
    intentions.decades[1] = QStringLiteral("For Anna, in hospital");
    intentions.decades[4] = QStringLiteral("For the souls of the departed");
    {
        IntentionsDialog dialog(intentions);
        dialog.show();
        QCoreApplication::processEvents();
        ok = save(&dialog, QDir(outDir).filePath(QStringLiteral("intentions.png"))) && ok;
    }
    {
        const auto window = mainWindow(printers, moduleDir, QStringLiteral("sorrowful"));
        window->setIntentions(intentions);
        window->show();
        for (int i = 0; i < 25; ++i)
            window->view()->stepButton()->click();
        QCoreApplication::processEvents();
        ok = save(window.get(), QDir(outDir).filePath(QStringLiteral("main-intention.png"))) && ok;
    }
    // The journal of a December with some of its days prayed, on one of them.
    {
        const QTemporaryDir folder;
        Journal journal(folder.filePath(QStringLiteral("journal.sqlite")));
        const QDate month(2026, 12, 1);
        for (int day : {1, 2, 4, 6, 7, 8, 11, 13, 14, 15}) {
            JournalEntry entry;
            entry.started = QDateTime(month.addDays(day - 1), QTime(7, 30 + day));
            entry.ended = entry.started.addSecs(19 * 60);
            entry.set = MysterySet(1 + day % 3);
            entry.presses = day == 11 ? 40 : 75;
            entry.finished = day != 11;
            if (day == 15)
                entry.intentions = intentions;
            journal.record(entry);
        }
        PrintCommands printing(printers);
        JournalWindow window(journal, printing);
        window.calendar()->setSelectedDate(QDate(2026, 12, 15));
        window.show();
        window.entryList()->setCurrentRow(0);
        QCoreApplication::processEvents();
        ok = save(&window, QDir(outDir).filePath(QStringLiteral("journal.png"))) && ok;
    }
    {
        AboutBox about;
        about.show();
        QCoreApplication::processEvents();
        ok = save(&about, QDir(outDir).filePath(QStringLiteral("about.png"))) && ok;
    }

    // The windows in Spanish, with the Interface Language menu open.
    InterfaceLanguage::apply(QStringLiteral("es"));
    {
        TitleBox chooser(wednesday);
        chooser.show();
        QCoreApplication::processEvents();
        ok = save(&chooser, QDir(outDir).filePath(QStringLiteral("chooser-spanish.png"))) && ok;
    }
    {
        const auto window = mainWindow(printers, moduleDir, QStringLiteral("sorrowful"));
        window->show();
        for (int i = 0; i < 25; ++i)
            window->view()->stepButton()->click();
        QCoreApplication::processEvents();
        ok = save(window.get(), QDir(outDir).filePath(QStringLiteral("main-spanish.png"))) && ok;
        auto *options = window->findChild<QMenu *>(QStringLiteral("mnuoptions"));
        auto *interface = window->findChild<QMenu *>(QStringLiteral("mnuInterfaceLanguage"));
        const QRect title = window->menuBar()->actionGeometry(options->menuAction());
        options->popup(window->menuBar()->mapToGlobal(title.bottomLeft()));
        options->setActiveAction(interface->menuAction());
        interface->popup(options->mapToGlobal(options->actionGeometry(interface->menuAction()).topRight()));
        QCoreApplication::processEvents();
        // The submenu reaches past the window's edge: the picture is wide
        // enough for both.
        const QRect submenu(window->mapFromGlobal(interface->pos()), interface->size());
        QPixmap shot(window->rect().united(submenu).size() * window->devicePixelRatioF());
        shot.setDevicePixelRatio(window->devicePixelRatioF());
        shot.fill(Qt::transparent);
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, window->grab());
        painter.drawPixmap(window->mapFromGlobal(options->pos()), options->grab());
        painter.drawPixmap(submenu.topLeft(), interface->grab());
        painter.end();
        interface->hide();
        options->hide();
        ok = save(shot, QDir(outDir).filePath(QStringLiteral("main-interface-language.png"))) && ok;
    }
    InterfaceLanguage::apply(QStringLiteral("en"));
    return ok ? 0 : 1;
}
