// SPDX-License-Identifier: GPL-3.0-or-later
#include "swordbiblesource.h"

#include <localemgr.h>
#include <markupfiltmgr.h>
#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <QCoreApplication>

namespace {

QString text(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8).trimmed() : QString();
}

BibleDetails detailsOf(const sword::SWModule &module)
{
    BibleDetails details;
    details.name = text(module.getName());
    details.description = text(module.getDescription()).simplified();
    details.language = text(module.getLanguage());
    details.license = text(module.getConfigEntry("DistributionLicense"));
    if (details.license.isEmpty())
        details.license = text(module.getConfigEntry("Copyright"));
    details.abbreviation = text(module.getConfigEntry("Abbreviation"));
    return details;
}

} // namespace

SwordBibleSource::SwordBibleSource()
{
    // Its messages about modules it cannot read would reach the user's
    // terminal; what matters is told by the answers.
    sword::SWLog::getSystemLog()->setLogLevel(0);
    m_manager = std::make_unique<sword::SWMgr>(new sword::MarkupFilterMgr(sword::FMT_OSIS));
    for (const sword::SWBuf &option : m_manager->getGlobalOptions())
        m_manager->setGlobalOption(option.c_str(), "Off");
    // As diatheke sets them: the letters as the module writes them.
    for (const char *kept : {"Greek Accents", "Hebrew Vowel Points", "Hebrew Cantillation", "Arabic Vowel Points"})
        m_manager->setGlobalOption(kept, "On");
    m_manager->setGlobalOption("Textual Variants", "Primary Reading");
}

SwordBibleSource::~SwordBibleSource() = default;

QList<BibleDetails> SwordBibleSource::bibles()
{
    QList<BibleDetails> found;
    for (const auto &[name, module] : m_manager->getModules()) {
        if (module && text(module->getType()) == QLatin1String(sword::SWMgr::MODTYPE_BIBLES))
            found << detailsOf(*module);
    }
    return found;
}

bool SwordBibleSource::open(const QString &name, QString *error)
{
    sword::SWModule *module = m_manager->getModule(name.toUtf8().constData());
    if (!module || text(module->getType()) != QLatin1String(sword::SWMgr::MODTYPE_BIBLES)) {
        if (error)
            *error = QCoreApplication::translate("SwordBibleSource", "no Bible named \"%1\" is installed").arg(name);
        return false;
    }
    if (!dynamic_cast<sword::VerseKey *>(std::unique_ptr<sword::SWKey>(module->createKey()).get())) {
        if (error)
            *error = QCoreApplication::translate("SwordBibleSource", "\"%1\" is not arranged by verses").arg(name);
        return false;
    }
    m_module = module;
    return true;
}

BibleDetails SwordBibleSource::details() const
{
    return m_module ? detailsOf(*m_module) : BibleDetails();
}

std::optional<QString> SwordBibleSource::verse(const QString &book, int chapter, int verse)
{
    if (!m_module)
        return std::nullopt;
    std::unique_ptr<sword::SWKey> key(m_module->createKey());
    auto *verseKey = dynamic_cast<sword::VerseKey *>(key.get());
    if (!verseKey)
        return std::nullopt;
    verseKey->setLocale("en");
    verseKey->setText(QStringLiteral("%1 %2:%3").arg(book).arg(chapter).arg(verse).toUtf8().constData());
    // A key outside the Bible's versification is moved to a neighbour
    // without a word, so it must come back as asked.
    if (verseKey->popError() || QLatin1String(verseKey->getOSISBookName()) != book
        || verseKey->getChapter() != chapter || verseKey->getVerse() != verse)
        return std::nullopt;
    m_module->setKey(*verseKey);
    if (m_module->popError())
        return std::nullopt;
    const sword::SWBuf rendered = m_module->renderText();
    return QString::fromUtf8(rendered.c_str(), qsizetype(rendered.length()));
}

QString SwordBibleSource::bookName(const QString &book)
{
    if (!m_module)
        return QString();
    std::unique_ptr<sword::SWKey> key(m_module->createKey());
    auto *verseKey = dynamic_cast<sword::VerseKey *>(key.get());
    if (!verseKey)
        return QString();
    verseKey->setLocale("en");
    verseKey->setText(QStringLiteral("%1 1:1").arg(book).toUtf8().constData());
    if (verseKey->popError() || QLatin1String(verseKey->getOSISBookName()) != book)
        return QString();
    const QByteArray english = verseKey->getBookName();
    const QByteArray language = QByteArray(m_module->getLanguage());
    return text(sword::LocaleMgr::getSystemLocaleMgr()->translate(english.constData(), language.constData()));
}

BibleSource *SwordModule::createBibleSource()
{
    return new SwordBibleSource;
}
