// SPDX-License-Identifier: GPL-3.0-or-later
#include "bibledialog.h"

#include "biblemaking.h"
#include "verses/versemodulemaker.h"
#include "settings/preferences.h"
#include "widgets/twips.h"
#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { NameColumn, DescriptionColumn, LanguageColumn };

QString languageName(const QString &code)
{
    const QString base = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    const QLocale::Language language = QLocale::codeToLanguage(base);
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return code;
    return QLocale::languageToString(language);
}

} // namespace

BibleDialog::BibleDialog(QWidget *parent)
    : QDialog(parent)
    , m_making(new BibleMaking(this))
    , m_search(new QLineEdit(this))
    , m_list(new QTreeWidget(this))
    , m_status(new QLabel(this))
    , m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("bibleDialog"));
    setWindowTitle(tr("Verses from an Installed Bible"));
    setFont(UiFonts::dialog());

    auto *intro = new QLabel(tr("Choose a Bible: Beadmere makes a verse module of it and goes on with its verses."),
                             this);
    intro->setWordWrap(true);
    m_search->setObjectName(QStringLiteral("bibleSearch"));
    m_search->setPlaceholderText(tr("Search"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(tr("Search the Bibles"));
    m_list->setObjectName(QStringLiteral("bibleList"));
    m_list->setAccessibleName(tr("Installed Bibles"));
    m_list->setHeaderLabels({tr("Name"), tr("Description"), tr("Language")});
    m_list->setRootIsDecorated(false);
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(DescriptionColumn, Qt::AscendingOrder);
    m_list->header()->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    m_status->setObjectName(QStringLiteral("bibleStatus"));
    m_status->setWordWrap(true);
    // Names and reasons from the system are shown as they are.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress->setObjectName(QStringLiteral("bibleProgress"));
    m_progress->setAccessibleName(tr("Making the verse module"));
    m_progress->hide();

    auto *buttons = new QDialogButtonBox(this);
    m_make = buttons->addButton(tr("&Make and Open"), QDialogButtonBox::AcceptRole);
    m_make->setObjectName(QStringLiteral("bibleMake"));
    m_close = buttons->addButton(QDialogButtonBox::Cancel);
    m_close->setObjectName(QStringLiteral("bibleCancel"));

    auto *column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addWidget(m_search);
    column->addWidget(m_list, 1);
    column->addWidget(m_status);
    column->addWidget(m_progress);
    column->addWidget(buttons);
    const int zoom = Preferences::zoomPercent();
    QSize size = QSize(Twips::toPixels(9000), Twips::toPixels(6000)) * zoom / 100;
    if (const QScreen *shown = screen())
        size = size.boundedTo(shown->availableGeometry().size());
    resize(size);
    WindowZoom::follow(this, zoom);

    connect(m_search, &QLineEdit::textChanged, this, &BibleDialog::filter);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &BibleDialog::updateButtons);
    connect(m_list, &QTreeWidget::itemActivated, this, &BibleDialog::makeChosen);
    connect(m_make, &QPushButton::clicked, this, &BibleDialog::makeChosen);
    connect(m_close, &QPushButton::clicked, this, &BibleDialog::reject);
    connect(m_making, &BibleMaking::biblesListed, this, &BibleDialog::showBibles);
    connect(m_making, &BibleMaking::progress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_making, &BibleMaking::made, this, &BibleDialog::madeModule);
    connect(m_making, &BibleMaking::failed, this, &BibleDialog::showFailure);

    showStatus(tr("Looking for the installed Bibles…"));
    updateButtons();
    m_making->listBibles();
}

void BibleDialog::showBibles(const QList<BibleDetails> &bibles)
{
    m_list->clear();
    for (const BibleDetails &bible : bibles) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(NameColumn, bible.name);
        item->setText(DescriptionColumn, bible.description);
        item->setText(LanguageColumn, languageName(bible.language));
        item->setToolTip(DescriptionColumn, bible.description);
    }
    m_list->resizeColumnToContents(NameColumn);
    m_list->resizeColumnToContents(LanguageColumn);
    if (bibles.isEmpty()) {
        showStatus(tr("No SWORD Bible is installed. On Debian or Ubuntu, install one as a package, such as "
                      "sword-text-kjv (King James Version) or sword-text-web (World English Bible): "
                      "sudo apt install sword-text-kjv. Hundreds more, in about a hundred languages, come with "
                      "the module installer of a Bible program such as Xiphos or BibleTime."));
    } else {
        showStatus(QString());
        m_list->setCurrentItem(m_list->topLevelItem(0));
        m_list->setFocus();
    }
    filter(m_search->text());
    updateButtons();
}

void BibleDialog::filter(const QString &text)
{
    const QString wanted = text.simplified();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        bool shown = wanted.isEmpty();
        for (int c = NameColumn; c <= LanguageColumn && !shown; ++c)
            shown = item->text(c).contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
    }
    QTreeWidgetItem *current = m_list->currentItem();
    if (!current || current->isHidden()) {
        m_list->setCurrentItem(nullptr);
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            if (!m_list->topLevelItem(i)->isHidden()) {
                m_list->setCurrentItem(m_list->topLevelItem(i));
                break;
            }
        }
    }
    updateButtons();
}

void BibleDialog::makeChosen()
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item || item->isHidden() || m_making->isBusy())
        return;
    const QString name = item->text(NameColumn);
    const QString folder = BibleMaking::modulesFolder();
    if (!QDir().mkpath(folder)) {
        showStatus(tr("The verse module could not be made: the folder %1 could not be made.")
                       .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    m_done = false;
    m_progress->setRange(0, 0);
    m_progress->show();
    showStatus(tr("Making a verse module from %1…").arg(item->text(DescriptionColumn)));
    m_making->make(name, QDir(folder).filePath(VerseModuleMaker::fileName(name)));
    updateButtons();
}

void BibleDialog::madeModule(const QString &path, int emptyLines)
{
    m_progress->hide();
    m_done = true;
    Q_EMIT moduleMade(path);
    if (emptyLines == 0) {
        accept();
        return;
    }
    showStatus(tr("The verse module is made and in use. This Bible lacks the verses of %n line(s): their "
                  "references stand there without a verse.",
                  nullptr, emptyLines));
    updateButtons();
}

void BibleDialog::showFailure(const QString &reason)
{
    const bool making = m_progress->isVisible();
    m_progress->hide();
    showStatus(making ? tr("The verse module could not be made: %1.").arg(reason)
                      : tr("The installed Bibles could not be listed: %1.").arg(reason));
    updateButtons();
}

void BibleDialog::showStatus(const QString &text)
{
    m_status->setText(text);
    m_status->setHidden(text.isEmpty());
}

void BibleDialog::updateButtons()
{
    const bool busy = m_making->isBusy();
    QTreeWidgetItem *item = m_list->currentItem();
    m_make->setEnabled(!busy && !m_done && item && !item->isHidden());
    m_close->setText(m_done ? tr("Close") : tr("Cancel"));
    m_list->setEnabled(!busy || m_list->topLevelItemCount() == 0);
    m_search->setEnabled(!busy);
}

void BibleDialog::closeEvent(QCloseEvent *event)
{
    // The close box ends the window at once, making or not.
    m_making->cancel();
    m_progress->hide();
    QDialog::closeEvent(event);
}

void BibleDialog::reject()
{
    // Cancel while a module is made stops the making and leaves the window
    // open; otherwise it closes it.
    if (m_making->isBusy() && m_progress->isVisible()) {
        m_making->cancel();
        m_progress->hide();
        showStatus(tr("Making the verse module was cancelled."));
        updateButtons();
        return;
    }
    m_making->cancel();
    QDialog::reject();
}
