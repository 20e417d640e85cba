#include "mainwindow.h"

#include "mainmenu.h"
#include "programexit.h"
#include "recitationview.h"
#include "twips.h"
#include "uifonts.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_view(new RecitationView(this))
    , m_sequencer(*m_view, m_module)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Beadmere 3.02"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/emblem.svg")));
    // The layout was drawn for the classic 8-point dialog font; the system's
    // own sans-serif at that size keeps every caption inside its control.
    setFont(UiFonts::named(QStringLiteral("MS Sans Serif"), 8.25));
    setCentralWidget(m_view);
    buildMainMenu(menuBar());

    const QRect client = Twips::rect(2805, 1920, 5940, 5850);
    m_view->resize(client.size());
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    move(client.topLeft());

    connect(m_view->stepButton(), &QPushButton::clicked, this, &MainWindow::step);
    m_view->stepButton()->setFocus();
}

MainWindow::~MainWindow() = default;

QAction *MainWindow::menuItem(const QString &name) const
{
    return findChild<QAction *>(name);
}

void MainWindow::load(const QString &appDir, const QString &tag, const std::function<void()> &closeChooser)
{
    m_sequencer.StartRecitation(appDir, tag, closeChooser);
    if (!m_module.isOpen()) {
        // Said once the window is on screen, over it.
        QTimer::singleShot(0, this, &MainWindow::reportMissingModule);
    }
}

void MainWindow::reportMissingModule()
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Beadmere"),
                                QStringLiteral("The scripture verse module \"%1\" could not be opened: %2.\n\n"
                                               "The prayers will be shown without verses.")
                                    .arg(QDir::toNativeSeparators(m_sequencer.defaultModulePath()),
                                         m_module.errorString()),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("missingModuleMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::step()
{
    if (m_sequencer.AdvanceStep() == Sequencer::StepResult::EndProgram) {
        ProgramExit::endNow();
        return;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    ProgramExit::endNow();
}
