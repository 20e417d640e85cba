// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfacelanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace InterfaceLanguage {

namespace {

const QString kEnglish = QStringLiteral("en");

struct Installed
{
    QTranslator *program = nullptr;
    QTranslator *qt = nullptr;
    QLocale::Language language = QLocale::English;
};

Installed &installed()
{
    static Installed state;
    return state;
}

void remove(QTranslator *&translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
}

// The code of the first of the system's languages with a translation.
QString systemChoice()
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            return kEnglish;
        for (const Translation &translation : translations()) {
            if (QLocale(translation.code).language() == locale.language())
                return translation.code;
        }
    }
    return kEnglish;
}

// Dates, numbers and calendars in the language of the windows: the system's
// own ways where the system speaks it (its country's dates), else the
// language's.
QLocale localeOf(const QString &code)
{
    const QLocale system = QLocale::system();
    // Brazilian Portuguese is the Portuguese of the translation.
    const QLocale language(code == QLatin1String("pt") ? QStringLiteral("pt_BR") : code);
    return system.language() == language.language() ? system : language;
}

} // namespace

const QList<Translation> &translations()
{
    static const QList<Translation> all = {
        {QStringLiteral("es"), QStringLiteral("Español")},  {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("fr"), QStringLiteral("Français")}, {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},  {QStringLiteral("pl"), QStringLiteral("Polski")},
        {kEnglish, QStringLiteral("English")},
    };
    return all;
}

bool isKnown(const QString &code)
{
    for (const Translation &translation : translations()) {
        if (translation.code == code)
            return true;
    }
    return false;
}

void apply(const QString &code)
{
    const QString chosen = isKnown(code) ? code : systemChoice();
    Installed &state = installed();
    remove(state.program);
    remove(state.qt);
    state.language = QLocale::English;
    // Set before the windows hear of the change, so that they show their
    // dates anew in it.
    QLocale::setDefault(localeOf(chosen));
    // Removing a translator tells the windows too.
    if (chosen == kEnglish)
        return;
    auto *program = new QTranslator;
    if (!program->load(QStringLiteral(":/translations/beadmere_%1.qm").arg(chosen))) {
        delete program;
        QLocale::setDefault(localeOf(kEnglish));
        return;
    }
    // Brazilian Portuguese is the Portuguese of the translation.
    const QLocale locale(chosen == QLatin1String("pt") ? QStringLiteral("pt_BR") : chosen);
    auto *qt = new QTranslator;
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        state.qt = qt;
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(program);
    state.program = program;
    state.language = locale.language();
}

QLocale::Language current()
{
    return installed().language;
}

} // namespace InterfaceLanguage
