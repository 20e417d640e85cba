#pragma once

#include "picturewidget.h"

// One of the two view icons: the picture of a window with arrows, its lines
// and arrows drawn in colours that stand out from the colour scheme's window,
// light or dark.
class ViewIcon : public PictureWidget
{
    Q_OBJECT

public:
    using PictureWidget::PictureWidget;

protected:
    QByteArray svg() const override;
};
