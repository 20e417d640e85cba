// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "journal/ui/journalwindow.h"
#include "mainmenu.h"
#include "modulecommands.h"
#include "optionscommands.h"
#include "readaloud.h"
#include "recitationview.h"
#include "viewcommands.h"
#include "beadmereversion.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "printing/printcommands.h"
#include "journal/journal.h"
#include "recitation/placedescription.h"
#include "verses/versemodule.h"
#include "journal/ui/intentionsdialog.h"
#include "widgets/picturewidget.h"
#include "widgets/placement.h"
#include "settings/preferences.h"
#include "widgets/twips.h"
#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTimer>
#include <QWindow>
#include <QtMath>

namespace {

// Where the client area lies on the screen, and its size in the Expanded view.
const QRect ClientTwips(2805, 1920, 5940, 5850);

} // namespace

MainWindow::MainWindow(PrinterSystem &printers, std::unique_ptr<VerseModule> verses, const QString &defaultModulePath,
                       Speaker *speaker, PauseTimer *pause, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
    , m_view(new RecitationView(this))
    , m_menu(new MainMenu(menuBar()))
    , m_zoom(new WindowZoom(this, Preferences::zoomPercent()))
    , m_verses(verses ? std::move(verses) : std::make_unique<VerseModule>())
    , m_sequencer(*m_view, *m_verses)
    , m_switcher(*m_verses, m_sequencer, defaultModulePath)
    , m_print(new PrintCommands(printers, this))
    , m_views(new ViewCommands(*this, *m_view, m_sequencer, *m_menu, *m_zoom))
    , m_options(new OptionsCommands(m_sequencer, *m_view, *m_menu, this))
    , m_modules(new ModuleCommands(m_switcher, m_menu->defaultModule, this))
    , m_readAloud(new ReadAloud(m_sequencer, *m_menu, speaker, pause, this))
    , m_noticeRule(new QFrame(this))
    , m_notice(new QLabel(this))
    , m_intentionRule(new QFrame(this))
    , m_intention(new QLabel(this))
    , m_comingPicture(new QTimer(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Beadmere %1").arg(QLatin1String(BEADMERE_VERSION)));
    m_menu->showInterfaceLanguage(Preferences::interfaceLanguage());
    setFont(UiFonts::dialog());
    // The view, and below it the intention line and the notice line, each
    // there only while it has something to show.
    auto *client = new QWidget(this);
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_view, 1);
    column->addWidget(m_intentionRule);
    column->addWidget(m_intention);
    column->addWidget(m_noticeRule);
    column->addWidget(m_notice);
    setCentralWidget(client);
    m_noticeRule->setObjectName(QStringLiteral("noticeRule"));
    m_noticeRule->setFrameShape(QFrame::HLine);
    m_noticeRule->setFrameShadow(QFrame::Sunken);
    m_noticeRule->hide();
    m_notice->setObjectName(QStringLiteral("lblNotice"));
    // A reason from the system is shown as it is, never as markup.
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->hide();
    m_intentionRule->setObjectName(QStringLiteral("intentionRule"));
    m_intentionRule->setFrameShape(QFrame::HLine);
    m_intentionRule->setFrameShadow(QFrame::Sunken);
    m_intentionRule->hide();
    m_intention->setObjectName(QStringLiteral("lblIntention"));
    m_intention->setTextFormat(Qt::PlainText);
    m_intention->setWordWrap(true);
    m_intention->setAlignment(Qt::AlignCenter);
    m_intention->setFont(UiFonts::dialog(true));
    m_intention->hide();

    m_zoom->apply();
    fitToClient(ClientTwips.height() + ViewCommands::NominalDecorationTwips);
    // A zoom saved on a larger screen, or before the desktop was scaled up.
    const int fitting = largestFittingZoom();
    if (m_zoom->percent() > fitting) {
        m_zoom->setPercent(fitting);
        Preferences::setZoomPercent(fitting);
        fitToClient(ClientTwips.height() + ViewCommands::NominalDecorationTwips);
    }
    showZoom();
    Placement::place(this, m_zoom->scaled(Twips::point(ClientTwips.left(), ClientTwips.top())));

    m_comingPicture->setSingleShot(true);
    m_comingPicture->setInterval(50);
    connect(m_comingPicture, &QTimer::timeout, this, &MainWindow::prepareComingPicture);
    connect(m_view->stepButton(), &QPushButton::clicked, this, &MainWindow::step);
    connect(m_readAloud, &ReadAloud::stepDue, this, &MainWindow::advance);
    connect(m_readAloud, &ReadAloud::noticeDue, this, &MainWindow::showNotice);
    connect(m_verses.get(), &VerseModule::readFailed, this, [this](const QString &reason) {
        m_moduleFailureTold = true;
        reportUnreadableModule(reason);
    });
    connectMenu();
    m_view->stepButton()->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::fitToClient(int outerHeightTwips)
{
    const QSize client(m_zoom->pixelsFromTwips(ClientTwips.width()), m_views->clientHeight(outerHeightTwips));
    m_view->resize(client);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    setNoticeMargins();
    resize(client.width(), height() + noticeHeight());
    m_views->setOuterHeightTwips(outerHeightTwips);
}

int MainWindow::zoomPercent() const
{
    return m_zoom->percent();
}

void MainWindow::setZoom(int percent)
{
    // The height the view slid to, or is sliding through, is kept in twips.
    const int outer = m_views->outerHeightTwips();
    m_zoom->setPercent(percent);
    Preferences::setZoomPercent(m_zoom->percent());
    fitToClient(outer);
    Placement::keepOnScreen(this);
    showZoom();
}

int MainWindow::largestFittingZoom() const
{
    // What lies around the view, the menu bar, grows with the zoom as its type does.
    const int around = height() - m_view->height();
    const int tallest = ViewCommands::ExpandedStop - ViewCommands::NominalDecorationTwips;
    int percent = WindowZoom::Largest;
    for (; percent > WindowZoom::Smallest; percent = WindowZoom::stepOut(percent)) {
        const qreal factor = percent / 100.0;
        const QSize size(Twips::toPixels(ClientTwips.width() * factor),
                         Twips::toPixels(tallest * factor) + qCeil(around * percent / qreal(m_zoom->percent())));
        if (Placement::fitsOnScreen(this, size))
            break;
    }
    return percent;
}

void MainWindow::showZoom()
{
    m_menu->showZoom(m_zoom->percent(), largestFittingZoom());
}

int MainWindow::noticeHeight() const
{
    int height = 0;
    if (!m_intention->isHidden())
        height += m_intentionRule->sizeHint().height() + m_intention->heightForWidth(width());
    if (!m_notice->isHidden())
        height += m_noticeRule->sizeHint().height() + m_notice->heightForWidth(width());
    return height;
}

void MainWindow::setNoticeMargins()
{
    // In step with the type, whatever the zoom.
    for (QLabel *line : {m_notice, m_intention}) {
        const int margin = qMax(2, line->fontMetrics().height() / 4);
        line->setContentsMargins(2 * margin, margin, 2 * margin, margin);
    }
}

void MainWindow::setIntentions(const Intentions &intentions)
{
    m_intentions = intentions;
    m_readAloud->setIntentions(intentions);
    showIntention();
    describePlaceForScreenReaders();
}

void MainWindow::chooseIntentions()
{
    if (const std::optional<Intentions> chosen = IntentionsDialog::ask(m_intentions, this)) {
        setIntentions(*chosen);
        Q_EMIT intentionsChanged(*chosen);
    }
}

void MainWindow::showIntention()
{
    const Place place = m_sequencer.place();
    const QString intention =
        place.stage == Stage::Decade ? m_intentions.forDecade(place.decade) : QString();
    const QString text = intention.isEmpty() ? QString() : tr("Praying for: %1").arg(intention);
    if (text == m_intention->text() && m_intention->isHidden() == text.isEmpty())
        return;
    // Like the notice, the line is added below the view, which keeps its size and place.
    const int before = noticeHeight();
    setNoticeMargins();
    m_intention->setText(text);
    m_intention->setHidden(text.isEmpty());
    m_intentionRule->setHidden(text.isEmpty());
    resize(width(), height() - before + noticeHeight());
    if (!text.isEmpty())
        Placement::keepOnScreen(this);
}

JournalWindow *MainWindow::journalWindow() const
{
    return m_journalWindow;
}

void MainWindow::openJournal()
{
    if (!m_journalWindow) {
        m_journalWindow = new JournalWindow(Journal::shared(), *m_print, this);
        m_journalWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_journalWindow->show();
    m_journalWindow->raise();
    m_journalWindow->activateWindow();
}

void MainWindow::showNotice(const QString &text)
{
    if (text == m_notice->text() && m_notice->isHidden() == text.isEmpty())
        return;
    // The line is added below the view, which keeps its size and place.
    const int before = noticeHeight();
    setNoticeMargins();
    m_notice->setText(text);
    m_notice->setHidden(text.isEmpty());
    m_noticeRule->setHidden(text.isEmpty());
    resize(width(), height() - before + noticeHeight());
    if (!text.isEmpty())
        Placement::keepOnScreen(this);
    describePlaceForScreenReaders();
}

void MainWindow::connectMenu()
{
    MainMenu &menu = *m_menu;
    connect(menu.printCurrentPrayer, &QAction::triggered, this,
            [this] { m_print->printCurrentPrayer(m_sequencer.shownPrayer(), m_sequencer.prayers()); });
    connect(menu.printAllPrayers, &QAction::triggered, this, [this] {
        m_print->printDevotionPrayers(m_sequencer.prayers(), m_sequencer.choice());
    });
    connect(menu.printCurrentVerse, &QAction::triggered, this,
            [this] { m_print->printCurrentVerse(m_sequencer.shownVerse()); });
    connect(menu.exit, &QAction::triggered, this, &MainWindow::endRequested);
    connect(menu.back, &QAction::triggered, this, &MainWindow::stepBack);
    connect(menu.intentions, &QAction::triggered, this, &MainWindow::chooseIntentions);
    connect(menu.journal, &QAction::triggered, this, &MainWindow::openJournal);

    connect(menu.openModule, &QAction::triggered, m_modules, &ModuleCommands::open);
    connect(menu.defaultModule, &QAction::triggered, m_modules, &ModuleCommands::useDefault);
    connect(menu.fromBible, &QAction::triggered, m_modules, &ModuleCommands::fromBible);
    connect(menu.modules, &QMenu::aboutToShow, m_modules,
            [this] { m_modules->listMadeModules(m_menu->modules, m_menu->madeModules); });

    connect(menu.expandedView, &QAction::triggered, m_views, &ViewCommands::showExpandedView);
    connect(menu.smallView, &QAction::triggered, m_views, &ViewCommands::showSmallView);
    connect(menu.zoomIn, &QAction::triggered, this, [this] { setZoom(WindowZoom::stepIn(m_zoom->percent())); });
    connect(menu.zoomOut, &QAction::triggered, this, [this] { setZoom(WindowZoom::stepOut(m_zoom->percent())); });
    connect(menu.actualSize, &QAction::triggered, this, [this] { setZoom(WindowZoom::Smallest); });
    connect(m_view->expandedIcon(), &PictureWidget::clicked, m_views, &ViewCommands::showExpandedView);
    connect(m_view->smallIcon(), &PictureWidget::clicked, m_views, &ViewCommands::showSmallView);

    connect(&menu, &MainMenu::languageChosen, m_options, &OptionsCommands::chooseLanguage);
    connect(&menu, &MainMenu::interfaceLanguageChosen, m_options, &OptionsCommands::chooseInterfaceLanguage);
    connect(menu.trackerActive, &QAction::triggered, this, [this] { m_options->setDecadeTrackerActive(true); });
    connect(menu.trackerInactive, &QAction::triggered, this, [this] { m_options->setDecadeTrackerActive(false); });

    connect(menu.instructions, &QAction::triggered, this, [this] { HelpWindow::run(*m_print, this); });
    connect(menu.about, &QAction::triggered, this, [this] { AboutBox::run(this); });

    // Hands-free mode pauses at any use of the menu or the view icons, also
    // by a screen reader, which sends no key or click.
    for (QAction *item : menuBar()->findChildren<QAction *>()) {
        if (item != menu.handsFree)
            connect(item, &QAction::triggered, m_readAloud, &ReadAloud::pauseHandsFree);
    }
    // The made modules' items come and go with the menu.
    connect(menu.modules, &QMenu::triggered, m_readAloud, [this](QAction *item) {
        if (item->objectName() == QLatin1String("mnuMadeModule"))
            m_readAloud->pauseHandsFree();
    });
    connect(m_view->expandedIcon(), &PictureWidget::clicked, m_readAloud, &ReadAloud::pauseHandsFree);
    connect(m_view->smallIcon(), &PictureWidget::clicked, m_readAloud, &ReadAloud::pauseHandsFree);
}

QAction *MainWindow::menuItem(const QString &name) const
{
    return findChild<QAction *>(name);
}

void MainWindow::load(const QString &tag)
{
    const MysterySetInfo *set = Catalogue::mysterySetByTag(tag);
    load(DevotionChoice{Devotion::Rosary, set ? set->set : MysterySet::None});
}

void MainWindow::load(const DevotionChoice &choice)
{
    m_sequencer.startRecitation(choice);
    // A recitation with verses keeps it, and before its first verse answers
    // that there is none yet; one that never shows a verse does not offer it.
    m_menu->printCurrentVerse->setEnabled(Devotions::readsVerses(choice));
    m_options->followInterfaceLanguage();
    prepareAhead();
    describePlaceForScreenReaders();
    // A module that failed while the set's offset was skipped has told
    // readFailed already; one that never opened is told here.
    if (!m_verses->isOpen() && !m_moduleFailureTold) {
        m_moduleFailureTold = true;
        // Said once the window is on screen, over it.
        QTimer::singleShot(0, this, &MainWindow::reportMissingModule);
    }
}

void MainWindow::resume(const SavedPlace &place)
{
    // Opened before the set's first verse is skipped to, as the default
    // module is.
    // A saved path is taken by the rules of a typed one.
    if (!place.modulePath.isEmpty() && place.modulePath != m_switcher.defaultPath())
        m_modules->openSaved(place.modulePath);
    load(place.choice());
    m_options->chooseLanguage(place.language);
    if (!place.expandedView)
        m_views->showViewAtOnce(false);
    // The presses again, so the verses come from the module as they would
    // have, and Back can go back through them.
    while (m_sequencer.place().presses < qMin(place.presses, m_sequencer.place().lastPress))
        m_sequencer.advanceStep();
    showMovedPlace();
}

SavedPlace MainWindow::placeToSave() const
{
    const Place place = m_sequencer.place();
    SavedPlace saved;
    const DevotionChoice &choice = m_sequencer.choice();
    saved.devotion = choice.devotion;
    if (choice.devotion == Devotion::Rosary)
        saved.set = place.set;
    saved.luminous = choice.luminous;
    saved.presses = place.presses;
    saved.language = place.language;
    // A module opened by a relative path is kept by its whole path, so a
    // start from another folder finds it.
    if (m_verses->isOpen() && m_verses->path() != m_switcher.defaultPath())
        saved.modulePath = ModuleSwitcher::absolutePath(m_verses->path());
    saved.expandedView = m_views->isExpanded();
    return saved;
}

void MainWindow::prepareAhead()
{
    // So that no press waits for a face or a picture: the fonts, then, one
    // at a time while the window waits for its first press, the pictures the
    // build did not draw at this size. One the build drew needs only
    // unpacking, done while the decade before it is prayed, so that no more
    // than the coming one is held besides the one shown.
    for (const QString &control : m_sequencer.pictures()) {
        const auto *picture = qobject_cast<PictureWidget *>(m_view->control(control));
        if (picture && !picture->isPrerendered())
            m_picturesToPrepare << control;
    }
    QTimer::singleShot(30, m_view, &RecitationView::prepareFonts);
    if (!m_picturesToPrepare.isEmpty())
        QTimer::singleShot(50, this, &MainWindow::prepareNextPicture);
    m_comingPicture->start();
}

void MainWindow::prepareComingPicture()
{
    // The next decade's, from wherever the place is now; one already
    // unpacked is left as it is.
    const QString coming = m_sequencer.comingPicture();
    if (coming.isEmpty())
        return;
    if (auto *picture = qobject_cast<PictureWidget *>(m_view->control(coming)))
        picture->prepare();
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
                              .arg(QDir::toNativeSeparators(m_switcher.defaultPath()), m_verses->errorString())
                          + QStringLiteral("\n\n") + tr("The prayers will be shown without verses."));
}

void MainWindow::reportUnreadableModule(const QString &reason)
{
    // Reading stopped in the middle of a press or a switch; the message must
    // not hold up what is running, so it waits for the event loop.
    const QString text = tr("The scripture verse module \"%1\" could not be read: %2.")
                             .arg(QDir::toNativeSeparators(m_verses->path()), reason)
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
    m_readAloud->pauseHandsFree();
    advance();
}

void MainWindow::advance()
{
    if (m_sequencer.advanceStep() == Sequencer::StepResult::EndProgram) {
        Q_EMIT finished();
        Q_EMIT endRequested();
        return;
    }
    showMovedPlace();
    m_readAloud->pressed();
    Q_EMIT placeChanged();
}

void MainWindow::stepBack()
{
    if (!m_sequencer.stepBack())
        return;
    if (m_switcher.reopenAtPlace() == ModuleSwitcher::Outcome::Failed)
        reportUnreadableModule(m_switcher.error());
    m_views->showStartPictureAsView();
    showMovedPlace();
    m_readAloud->pressed();
    Q_EMIT placeChanged();
}

void MainWindow::showMovedPlace()
{
    m_menu->back->setEnabled(m_sequencer.canStepBack());
    showIntention();
    describePlaceForScreenReaders();
    // Not started again while it runs, so that quick presses do not put it off.
    if (!m_comingPicture->isActive())
        m_comingPicture->start();
}

void MainWindow::describePlaceForScreenReaders()
{
    // Setting a description tells screen readers by itself, even when the
    // words stay the same; they should hear only real changes.
    auto describe = [](QWidget *widget, const QString &words) {
        if (widget->accessibleDescription() != words)
            widget->setAccessibleDescription(words);
    };
    const Place place = m_sequencer.place();
    // Only the tracker on top is shown to screen readers.
    describe(m_view->beadTracker(), describePlace(place));
    describe(m_view->control(QStringLiteral("Shape1")), describeDecade(place));

    // The step button keeps the focus, so a screen reader that follows the
    // focus hears each new prayer through it.
    QString told = place.stage == Stage::Ready ? tr("Begins the rosary") : describeShownPrayer(place);
    if (place.atLastPrayer())
        told = tr("%1. The next press ends the rosary and closes Beadmere").arg(told);
    if (!m_intention->isHidden())
        told += QStringLiteral(". ") + m_intention->text();
    if (!m_notice->text().isEmpty())
        told += QStringLiteral(". ") + m_notice->text();
    describe(m_view->stepButton(), told);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Beadmere %1").arg(QLatin1String(BEADMERE_VERSION)));
        m_menu->retranslate();
        m_sequencer.retranslate();
        describePlaceForScreenReaders();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The screen it opens on, or is moved to, may have room for more zoom or less.
    if (QWindow *handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &MainWindow::showZoom, Qt::UniqueConnection);
    showZoom();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT endRequested();
}
