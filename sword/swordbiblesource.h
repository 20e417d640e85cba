// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verses/biblesource.h"

#include <memory>

namespace sword {
class SWMgr;
class SWModule;
}

// The Bibles SWORD's own module manager finds: those of the folders named
// in SWORD_PATH or SWORD's configuration, the system's, and the user's own
// ~/.sword. Verses are rendered to OSIS whatever the module's markup, with
// every option filter off, as SWORD's diatheke renders them.
class SwordBibleSource : public BibleSource
{
public:
    SwordBibleSource();
    ~SwordBibleSource() override;

    QList<BibleDetails> bibles() override;
    bool open(const QString &name, QString *error) override;
    BibleDetails details() const override;
    std::optional<QString> verse(const QString &book, int chapter, int verse) override;
    QString bookName(const QString &book) override;

private:
    std::unique_ptr<sword::SWMgr> m_manager;
    sword::SWModule *m_module = nullptr;
};

// The module's one offer: the program loads it when a Bible is first wanted.
class SwordModule : public QObject, public BibleSourceFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BeadmereBibleSourceFactory_iid)
    Q_INTERFACES(BibleSourceFactory)

public:
    BibleSource *createBibleSource() override;
};
