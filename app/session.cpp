#include "session.h"

#include "chooser/titlebox.h"
#include "mainwindow/mainwindow.h"
#include "verses/versemodule.h"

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
{
}

Session::~Session()
{
    delete m_mainWindow.data();
    delete m_chooser.data();
}

TitleBox *Session::chooser() const
{
    return m_chooser;
}

MainWindow *Session::mainWindow() const
{
    return m_mainWindow;
}

void Session::start()
{
    m_chooser = new TitleBox(m_clock);
    m_chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_chooser, &TitleBox::exitRequested, this, &Session::ended);
    connect(m_chooser, &TitleBox::okayPressed, this, &Session::showMainWindow);
    m_chooser->show();
}

void Session::showMainWindow()
{
    m_mainWindow = openMainWindow(m_printers, m_defaultModulePath).release();
    m_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_mainWindow, &MainWindow::endRequested, this, &Session::ended);
    m_mainWindow->load(m_chooser->tag());
    m_chooser->closeChooser();
    m_mainWindow->show();
}
