#pragma once

#include <QObject>

class MainWindow;

// The Options menu: the prayer language and the decade tracker. Each group
// marks its active choice by disabling that item and enabling the others.
class OptionsCommands : public QObject
{
    Q_OBJECT

public:
    explicit OptionsCommands(MainWindow &window);

    // The text shows at the next press that writes a prayer.
    void chooseLanguage(qint16 language);
    // The language the menu marks as chosen.
    qint16 menuLanguage() const;

    void setDecadeTrackerActive(bool active);

private:
    MainWindow &m_window;
};
