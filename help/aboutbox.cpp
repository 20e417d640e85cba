#include "aboutbox.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <cmath>

namespace {

const QString kEmblem = QStringLiteral(":/pictures/emblem.svg");

QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The layout is measured for 8.25-point "MS Sans Serif", which is not found
// on every system; the system's sans-serif at that size stands in for it.
QFont systemFont(bool bold)
{
    QFont font(QApplication::font());
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// Drawn for the sharpest screen, so that it stays crisp on each of them.
QPixmap emblemPixmap(const QSize &size)
{
    if (!QFile::exists(kEmblem))
        return QPixmap();
    QSvgRenderer renderer(kEmblem);
    if (!renderer.isValid())
        return QPixmap();
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(QSize(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Beadmere 3.02"));
    if (QFile::exists(kEmblem))
        setWindowIcon(QIcon(kEmblem));
    setModal(true);
    setFixedSize(3465 / 15, 3090 / 15);
    move(4680 / 15, 2790 / 15);
    setFont(systemFont(false));

    auto *notice = makeLabel(this, "Label3",
                             QStringLiteral("Beadmere is free!  Share it with anyone who prays the rosary."),
                             twips(0, 120, 3495, 1095));
    notice->setFont(systemFont(true));
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    notice->setWordWrap(true);

    auto *credits = makeLabel(
        this, "Label2",
        QStringLiteral("Beadmere 3.02. The verses come from the World English Bible and the "
                       "Reina-Valera 1909 (public domain); the pictures were made for Beadmere. "
                       "Please send suggestions or problems to %1.")
            .arg(QLatin1String(kContactAddress)),
        twips(120, 1080, 3255, 1215));
    credits->setWordWrap(true);

    auto *web = makeLabel(this, "Label1", QLatin1String(kWebAddress), twips(120, 2280, 3255, 255));
    web->setFont(systemFont(true));
    web->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const QRect emblemArea = twips(120, 2520, 480, 480);
    auto *emblem = makeLabel(this, "Image2", QString(), emblemArea);
    emblem->setPixmap(emblemPixmap(emblemArea.size()));

    auto *okay = new QPushButton(QStringLiteral("Okay"), this);
    okay->setObjectName(QStringLiteral("Command1"));
    okay->setGeometry(twips(2280, 2640, 1095, 375));
    connect(okay, &QPushButton::clicked, this, &QDialog::accept);
    okay->setFocus();
}

void AboutBox::run(QWidget *parent)
{
    AboutBox box(parent);
    box.exec();
}
