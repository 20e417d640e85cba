#pragma once

#include <QFrame>
#include <QPixmap>

// A picture from the resource system, stretched to the control and redrawn
// from its SVG at the screen's resolution, so it stays sharp at any scale.
// A picture that can take the keyboard focus shows it with a mark around it.
class PictureWidget : public QFrame
{
    Q_OBJECT

public:
    enum class Border { None, Single, Sunken };

    explicit PictureWidget(const QString &resource, QWidget *parent = nullptr);

    void setBorder(Border border);
    Border border() const { return m_border; }
    QString resource() const { return m_resource; }
    // Renders the picture ahead of its first showing, so that the press that
    // shows it does not wait for the SVG.
    void prepare();

Q_SIGNALS:
    void clicked();

protected:
    // The SVG to draw; a picture drawn in the colour scheme's colours edits it.
    virtual QByteArray svg() const;

    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void drawPicture(QPainter &painter);
    void drawFocusMark(QPainter &painter);
    void ensureCache();

    QString m_resource;
    Border m_border = Border::None;
    QPixmap m_cache;
};
