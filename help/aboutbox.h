#pragma once

#include <QDialog>

inline constexpr char kContactAddress[] = "beadmere@example.org";
inline constexpr char kWebAddress[] = "https://beadmere.example.org";

// The About box. Open it with exec(); its Okay button or close box ends it.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);

    // Creates the box, shows it modally and destroys it once closed.
    static void run(QWidget *parent);
};
