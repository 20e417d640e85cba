#include "mainwindow.h"
#include "placement.h"

#include "mainmenu.h"
#include "optionscommands.h"
#include "picturewidget.h"
#include "programexit.h"
#include "recitationview.h"
#include "twips.h"
#include "uifonts.h"
#include "viewcommands.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "printing/printcommands.h"
#include "recitation/placedescription.h"
#include "verses/modulecommands.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

MainWindow::MainWindow(PrinterSystem &printers, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_view(new RecitationView(this))
    , m_sequencer(*m_view, m_module)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Beadmere 3.02"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/emblem.svg")));
    setFont(UiFonts::dialog());
    setCentralWidget(m_view);
    buildMainMenu(menuBar());

    const QRect client = Twips::rect(2805, 1920, 5940, 5850);
    m_view->resize(client.size());
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    Placement::place(this, client.topLeft());

    connect(m_view->stepButton(), &QPushButton::clicked, this, &MainWindow::step);
    connect(&m_module, &VerseModule::readFailed, this, [this](const QString &reason) {
        m_moduleFailureTold = true;
        reportUnreadableModule(reason);
    });
    connectCommands(printers);
    m_view->stepButton()->setFocus();
}

void MainWindow::connectCommands(PrinterSystem &printers)
{
    m_print = new PrintCommands(printers, this);
    m_views = new ViewCommands(*this);
    m_options = new OptionsCommands(*this);
    m_modules = new ModuleCommands(m_module, m_sequencer.state(), menuItem(QStringLiteral("mnudscript")), this);

    auto on = [this](const char *item, auto handler) {
        connect(menuItem(QLatin1String(item)), &QAction::triggered, this, handler);
    };
    on("mnucprayer", [this] {
        m_print->printCurrentPrayer(m_view->caption(QStringLiteral("lblprayer")), m_sequencer.state().prayers,
                                    m_options->menuLanguage());
    });
    on("mnuaprayers", [this] { m_print->printAllPrayers(m_sequencer.state().prayers); });
    on("mnucverse", [this] { m_print->printCurrentVerse(m_view->caption(QStringLiteral("lblExtra"))); });
    on("mnuExit", [] { ProgramExit::endNow(); });

    on("mnuopen", [this] { m_modules->open(); });
    on("mnudscript", [this] { m_modules->useDefault(); });

    on("mnuExpanded", [this] { m_views->ShowExpandedView(); });
    on("mnuSmall", [this] { m_views->ShowSmallView(); });
    connect(m_view->expandedIcon(), &PictureWidget::clicked, m_views, &ViewCommands::ShowExpandedView);
    connect(m_view->smallIcon(), &PictureWidget::clicked, m_views, &ViewCommands::ShowSmallView);

    on("mnuEnglish", [this] { m_options->chooseLanguage(PrayerLanguage::English); });
    on("mnuLatin", [this] { m_options->chooseLanguage(PrayerLanguage::Latin); });
    on("mnuSpanish", [this] { m_options->chooseLanguage(PrayerLanguage::Spanish); });
    on("mnuActive", [this] { m_options->setDecadeTrackerActive(true); });
    on("mnuInactive", [this] { m_options->setDecadeTrackerActive(false); });

    on("mnuInstructions", [this] { HelpWindow::run(*m_print, this); });
    on("mnuAbout", [this] { AboutBox::run(this); });
}

int MainWindow::outerHeightTwips() const
{
    const int client = m_view->height();
    if (m_outerTwips >= 0 && Twips::toPixels(m_outerTwips - NominalDecorationTwips) == client)
        return m_outerTwips;
    return client * Twips::perPixel + NominalDecorationTwips;
}

void MainWindow::setOuterHeightTwips(int twips)
{
    const int client = qMax(0, Twips::toPixels(twips - NominalDecorationTwips));
    m_outerTwips = twips;
    resize(width(), height() - m_view->height() + client);
    m_view->resize(m_view->width(), client);
}

MainWindow::~MainWindow() = default;

QAction *MainWindow::menuItem(const QString &name) const
{
    return findChild<QAction *>(name);
}

void MainWindow::load(const QString &appDir, const QString &tag, const std::function<void()> &closeChooser)
{
    m_sequencer.StartRecitation(appDir, tag, closeChooser);
    prepareMysteryPictures();
    describePlaceForScreenReaders();
    // A module that failed while the set's offset was skipped has told
    // readFailed already; one that never opened is told here.
    if (!m_module.isOpen() && !m_moduleFailureTold) {
        m_moduleFailureTold = true;
        // Said once the window is on screen, over it.
        QTimer::singleShot(0, this, &MainWindow::reportMissingModule);
    }
}

void MainWindow::prepareMysteryPictures()
{
    // One picture at a time while the window waits for its first press, so
    // neither the start nor any press waits for an SVG to be drawn.
    for (qint16 decade = 1; decade <= 5; ++decade) {
        if (const MysteryInfo *mystery = Catalogue::mystery(m_sequencer.state().MysterySet, decade))
            m_picturesToPrepare << mystery->pictureControl;
    }
    if (!m_picturesToPrepare.isEmpty())
        QTimer::singleShot(50, this, &MainWindow::prepareNextPicture);
}

void MainWindow::prepareNextPicture()
{
    if (m_picturesToPrepare.isEmpty())
        return;
    if (auto *picture = qobject_cast<PictureWidget *>(m_view->control(m_picturesToPrepare.takeFirst())))
        picture->prepare();
    if (!m_picturesToPrepare.isEmpty())
        QTimer::singleShot(20, this, &MainWindow::prepareNextPicture);
}

void MainWindow::reportMissingModule()
{
    showModuleMessage(QStringLiteral("missingModuleMessage"),
                      tr("The scripture verse module \"%1\" could not be opened: %2.")
                              .arg(QDir::toNativeSeparators(m_sequencer.defaultModulePath()), m_module.errorString())
                          + QStringLiteral("\n\n") + tr("The prayers will be shown without verses."));
}

void MainWindow::reportUnreadableModule(const QString &reason)
{
    // Reading stopped in the middle of a press or a switch; the message must
    // not hold up what is running, so it waits for the event loop.
    const QString text = tr("The scripture verse module \"%1\" could not be read: %2.")
                             .arg(QDir::toNativeSeparators(m_module.path()), reason)
                         + QStringLiteral("\n\n") + tr("The prayers go on without verses from it.");
    QTimer::singleShot(0, this, [this, text] { showModuleMessage(QStringLiteral("unreadableModuleMessage"), text); });
}

void MainWindow::showModuleMessage(const QString &name, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Beadmere"), text, QMessageBox::Ok, this);
    box->setObjectName(name);
    // Paths and system messages are shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::step()
{
    if (m_sequencer.AdvanceStep() == Sequencer::StepResult::EndProgram) {
        ProgramExit::endNow();
        return;
    }
    describePlaceForScreenReaders();
}

void MainWindow::describePlaceForScreenReaders()
{
    // Setting a description tells screen readers by itself, even when the
    // words stay the same; they should hear only real changes.
    auto describe = [](QWidget *widget, const QString &words) {
        if (widget->accessibleDescription() != words)
            widget->setAccessibleDescription(words);
    };
    const RecitationState &state = m_sequencer.state();
    // Only the tracker on top is shown to screen readers.
    describe(m_view->beadTracker(), describePlace(state));
    describe(m_view->control(QStringLiteral("Shape1")), describeDecade(state));

    // The step button keeps the focus, so a screen reader that follows the
    // focus hears each new prayer through it.
    QString told = tr("Begins the rosary");
    if (state.StepCount > -8)
        told = describeShownPrayer(state);
    if (state.Phase == 5 && state.ClosingStep >= 2)
        told += tr(". The next press ends the rosary and closes Beadmere");
    describe(m_view->stepButton(), told);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    ProgramExit::endNow();
}
