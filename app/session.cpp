// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "mainwindow/mainwindow.h"
#include "storage/durablefile.h"
#include "journal/journal.h"
#include "journal/journalrecorder.h"
#include "storage/latestwriter.h"
#include "recitation/placedescription.h"
#include "recitation/sequencer.h"
#include "verses/versemodule.h"
#include "settings/preferences.h"
#include "widgets/windowzoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>

namespace {

// The close box of the resume question ends the program and keeps the
// place; No and Escape forget it.
class ResumeQuestion : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    bool closedByCloseBox = false;

protected:
    // The buttons and Escape end the question without a close event.
    void closeEvent(QCloseEvent *event) override
    {
        closedByCloseBox = true;
        event->accept();
        done(QDialog::Rejected);
    }
};

} // namespace

std::unique_ptr<MainWindow> openMainWindow(PrinterSystem &printers, const QString &defaultModulePath,
                                           Speaker *speaker, PauseTimer *pause)
{
    auto verses = std::make_unique<VerseModule>();
    verses->openVerseModule(defaultModulePath);
    return std::make_unique<MainWindow>(printers, std::move(verses), defaultModulePath, speaker, pause);
}

Session::Session(const Clock &clock, PrinterSystem &printers, const QString &defaultModulePath, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_printers(printers)
    , m_defaultModulePath(defaultModulePath)
    , m_placeFile(PlaceFile::defaultPath())
    , m_placeWriter(nullptr)
{
    setPlaceFile(m_placeFile.path());
    connect(&Preferences::settings(), &SettingsFile::saveFailed, this, &Session::settingsNotSaved);
    connect(&Journal::shared(), &Journal::failed, this, &Session::journalNotWritten);
    connect(&Journal::shared(), &Journal::forgotten, this, &Session::journalForgotten);
}

Session::~Session()
{
    waitForSavedPlace();
    Journal::shared().waitForRecorded();
    Preferences::settings().waitForSaved();
    delete m_question.data();
    delete m_mainWindow.data();
    delete m_chooser.data();
}

void Session::setPlaceFile(const QString &path)
{
    m_placeFile = PlaceFile(path);
    delete m_placeWriter;
    m_placeWriter = new LatestWriter(path, this);
    // The journal's entry first: a place on the disk never names more of the
    // recitation than the journal's waiting file holds, so that a crash
    // between the two writes neither loses a finished rosary nor doubles one.
    m_placeWriter->setBeforeEachWrite([] { Journal::shared().waitForRecorded(); });
    connect(m_placeWriter, &LatestWriter::failed, this, &Session::placeNotSaved);
}

void Session::setKeepsPlace(bool keeps)
{
    m_keepsPlace = keeps;
}

void Session::waitForSavedPlace()
{
    m_placeWriter->waitForDone();
}

TitleBox *Session::chooser() const
{
    return m_chooser;
}

MainWindow *Session::mainWindow() const
{
    return m_mainWindow;
}

QMessageBox *Session::resumeQuestion() const
{
    return m_question;
}

void Session::start()
{
    if (!m_keepsPlace) {
        openChooser();
        return;
    }
    DurableFile::removeLeftovers(m_placeFile.path());
    const std::optional<SavedPlace> saved = m_placeFile.load();
    if (saved && PlaceFile::worthResuming(*saved, m_clock.now()) && !finishedBeforeCleared(*saved)) {
        askToResume(*saved);
    } else {
        openChooser();
    }
}

bool Session::finishedBeforeCleared(const SavedPlace &place)
{
    // A crash after the finished rosary was kept and before its place was
    // cleared leaves nothing to go on with.
    if (place.journalEntry <= 0)
        return false;
    const std::optional<JournalEntry> waiting = Journal::shared().waiting(place.journalEntry);
    if (!waiting || !waiting->finished)
        return false;
    clearPlace();
    return true;
}

void Session::openChooser()
{
    m_chooser = new TitleBox(m_clock);
    m_chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_chooser, &TitleBox::exitRequested, this, &Session::ended);
    connect(m_chooser, &TitleBox::okayPressed, this, &Session::showMainWindow);
    m_chooser->show();
}

void Session::askToResume(const SavedPlace &place)
{
    const QString where = describePlace(Sequencer::placeAfter(place.choice(), place.presses));
    const QString text = place.devotion == Devotion::Rosary
        ? tr("Continue the %1 at %2?").arg(Catalogue::mysterySet(place.set)->frameCaption(), where)
        : Devotions::continueQuestion(place.devotion).arg(where);
    auto *question = new ResumeQuestion(QMessageBox::Question, QStringLiteral("Beadmere"), text,
                                 QMessageBox::Yes | QMessageBox::No);
    m_question = question;
    m_question->setObjectName(QStringLiteral("resumeQuestion"));
    m_question->setTextFormat(Qt::PlainText);
    m_question->setDefaultButton(QMessageBox::Yes);
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    WindowZoom::follow(m_question, Preferences::zoomPercent());
    // No and Escape start afresh; the close box ends the program and keeps
    // the place for the next start.
    connect(m_question, &QMessageBox::finished, this, [this, question, place] {
        if (question->closedByCloseBox) {
            Q_EMIT ended();
            return;
        }
        const bool yes = question->clickedButton() == question->button(QMessageBox::Yes);
        if (yes) {
            // The zoom of that moment, as the place was shown at it.
            Preferences::setZoomPercent(place.zoomPercent);
            makeMainWindow()->resume(place);
            m_recorder->resume(place, m_clock.now());
            if (!m_recorder->intentions().isEmpty())
                m_mainWindow->setIntentions(m_recorder->intentions());
            m_mainWindow->show();
        } else {
            clearPlace();
            openChooser();
        }
    });
    m_question->show();
}

MainWindow *Session::makeMainWindow()
{
    m_mainWindow = openMainWindow(m_printers, m_defaultModulePath).release();
    m_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_recorder = std::make_unique<JournalRecorder>(Journal::shared());
    // Once the window is up, rather than at the press that first records.
    QTimer::singleShot(0, this, [this] {
        if (m_recorder)
            m_recorder->prepare();
    });
    connect(m_mainWindow, &MainWindow::placeChanged, this, &Session::placeMoved);
    connect(m_mainWindow, &MainWindow::finished, this, [this] {
        m_recorder->finished(m_clock.now());
        clearPlace();
    });
    connect(m_mainWindow, &MainWindow::intentionsChanged, this,
            [this](const Intentions &intentions) { m_recorder->setIntentions(intentions); });
    connect(m_mainWindow, &MainWindow::endRequested, this, &Session::mainWindowEnds);
    // A failure before the window was there is told now.
    if (!m_untold.isEmpty())
        QTimer::singleShot(0, this, &Session::tellPending);
    return m_mainWindow;
}

void Session::showMainWindow()
{
    makeMainWindow()->load(m_chooser->choice());
    m_mainWindow->setIntentions(m_chooser->intentions());
    m_recorder->setIntentions(m_chooser->intentions());
    m_chooser->closeChooser();
    m_mainWindow->show();
}

bool Session::bringToFront(const QString &activationToken)
{
    // A Wayland desktop lets a window come forward only with a token it gave
    // for the start the user made; Qt reads it from where the desktop puts it.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland && activationToken.isEmpty())
        return false;
    const QList<QWidget *> windows{QApplication::activeModalWidget(), m_question, m_mainWindow, m_chooser};
    for (QWidget *window : windows) {
        if (!window || !window->isVisible())
            continue;
        if (wayland)
            qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
        return true;
    }
    return false;
}

void Session::tellAlreadyOpen(bool broughtToFront)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Beadmere"),
                    broughtToFront ? tr("Beadmere is already open. Its window has been brought to the front.")
                                   : tr("Beadmere is already open. Choose its window among your open windows."),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("alreadyOpenMessage"));
    WindowZoom::follow(&box, Preferences::zoomPercent());
    box.exec();
}

bool Session::askToOpenWithoutPlace()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Beadmere"),
                    tr("Beadmere is already open, but its window does not answer.\n\n"
                       "Open another Beadmere without keeping your place in it?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("alreadyOpenQuestion"));
    WindowZoom::follow(&box, Preferences::zoomPercent());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Session::placeMoved()
{
    // First, so that the place saved names the journal's entry.
    const Sequencer &sequencer = m_mainWindow->sequencer();
    m_recorder->placeMoved(sequencer.place(), m_clock.now(), sequencer.choice().devotion);
    savePlace();
}

void Session::mainWindowEnds()
{
    // How far an unfinished recitation went; nothing after a finished one.
    if (m_recorder)
        m_recorder->left(m_clock.now());
    Q_EMIT ended();
}

void Session::savePlace()
{
    if (!m_keepsPlace)
        return;
    SavedPlace place = m_mainWindow->placeToSave();
    place.zoomPercent = Preferences::zoomPercent();
    place.savedAt = m_clock.now();
    m_recorder->fillPlace(place);
    m_placeWriter->write(PlaceFile::toJson(place));
}

void Session::clearPlace()
{
    if (m_keepsPlace)
        m_placeWriter->remove();
}

void Session::placeNotSaved(const QString &reason)
{
    qWarning("The place in the rosary could not be saved in %s: %s", qUtf8Printable(m_placeFile.path()),
             qUtf8Printable(reason));
    if (m_placeFailureTold)
        return;
    m_placeFailureTold = true;
    m_untold = tr("Your place in the rosary could not be saved (%1). The prayers go on; "
                  "if Beadmere is closed, the place will be lost.")
                   .arg(reason);
    tellPending();
}

void Session::settingsNotSaved(const QString &reason)
{
    qWarning("The settings could not be saved in %s: %s", qUtf8Printable(Preferences::settings().path()),
             qUtf8Printable(reason));
    if (m_settingsFailureTold)
        return;
    m_settingsFailureTold = true;
    m_untold = tr("Your choices could not be saved (%1). They hold until Beadmere is closed.").arg(reason);
    tellPending();
}

void Session::journalNotWritten(const QString &message, const QString &file)
{
    qWarning("The prayer journal, %s: %s", qUtf8Printable(file), qUtf8Printable(message));
    if (m_journalFailureTold)
        return;
    m_journalFailureTold = true;
    m_untold = tr("%1 The prayers go on.").arg(message);
    tellPending();
}

void Session::journalForgotten(qint64 id)
{
    if (!m_recorder || !m_recorder->forget(id))
        return;
    if (!m_mainWindow)
        return;
    // Its intentions were forgotten with it, and the place no longer names it.
    m_mainWindow->setIntentions(Intentions());
    if (m_mainWindow->sequencer().place().presses >= 1)
        savePlace();
}

void Session::tellPending()
{
    if (!m_mainWindow || m_untold.isEmpty())
        return;
    m_mainWindow->showNotice(m_untold);
    m_untold.clear();
}
