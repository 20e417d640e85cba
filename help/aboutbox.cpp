// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutbox.h"

#include "beadmereversion.h"
#include "settings/preferences.h"
#include "widgets/picturewidget.h"
#include "widgets/twips.h"
#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kEmblem = QStringLiteral(":/pictures/emblem.svg");

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFont systemFont(bool bold)
{
    return UiFonts::dialog(bold);
}

} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Beadmere %1").arg(QLatin1String(BEADMERE_VERSION)));
    setModal(true);
    auto *zoom = new WindowZoom(this, Preferences::zoomPercent());
    zoom->fixWindow(Twips::rect(4680, 2790, 3465, 3090));
    setFont(systemFont(false));

    auto *notice = makeLabel(this, "Label3",
                             tr("Beadmere is free!  Share it with anyone who prays the rosary."),
                             Twips::rect(120, 120, 3255, 1095));
    notice->setFont(systemFont(true));
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    notice->setWordWrap(true);

    auto *credits = makeLabel(
        this, "Label2",
        tr("Beadmere %1. The verses come from the World English Bible and the "
           "Reina-Valera 1909 (public domain); the pictures were made for Beadmere.")
            .arg(QLatin1String(BEADMERE_VERSION)),
        Twips::rect(120, 1080, 3255, 1215));
    credits->setWordWrap(true);

    // Where the design had a web address, which the project does not have.
    auto *licence = makeLabel(this, "licence", licenceText(), Twips::rect(120, 2280, 3255, 255));
    licence->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *emblem = new PictureWidget(kEmblem, this);
    emblem->setObjectName(QStringLiteral("Image2"));
    emblem->setGeometry(Twips::rect(120, 2520, 480, 480));

    auto *okay = new QPushButton(tr("Okay"), this);
    okay->setObjectName(QStringLiteral("Command1"));
    okay->setGeometry(Twips::rect(2280, 2640, 1095, 375));
    connect(okay, &QPushButton::clicked, this, &QDialog::accept);
    okay->setFocus();
    zoom->apply();
}

QString AboutBox::licenceText()
{
    return tr("Free software under the GNU GPL 3 or later.");
}

void AboutBox::run(QWidget *parent)
{
    AboutBox box(parent);
    box.exec();
}
