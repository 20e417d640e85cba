// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class PrintCommands;
class QPlainTextEdit;

// The Instructions window: its help topics and a Print button. Open it
// with exec(); it ends when its Okay button or its close box is pressed.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(PrintCommands &printing, QWidget *parent = nullptr);

    // Creates the window, shows it modally and destroys it once closed.
    static void run(PrintCommands &printing, QWidget *parent);

    static QString openingText();
    // With the Luminous Mysteries included, it says what they change.
    static QString interfaceText();
    static QString luminousText();
    static QString printingText();
    static QString preferencesText();
    static QString languageText();
    // Says what the Luminous option does whether or not it is ticked.
    static QString mysteriesText();
    static QString readAloudText();
    static QString zoomText();
    static QString backText();
    static QString versesText();
    static QString journalText();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // topic names the text, as a printed copy is named.
    void showTopic(const QString &topic, const QString &text);
    void printShownText();

    PrintCommands &m_printing;
    QPlainTextEdit *m_text;
    QString m_topic;
};
