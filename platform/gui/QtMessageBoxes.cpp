#include "QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// A lone carriage return is a line break in the classic message box; Qt wants line feeds.
QString displayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, displayText(text), buttons, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtMessageBoxes::inform(const QString& title, const QString& text)
{
    show(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

void QtMessageBoxes::warn(const QString& title, const QString& text)
{
    show(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void QtMessageBoxes::informWithDetails(const QString& title, const QString& text,
                                       const QString& details)
{
    QMessageBox box(QMessageBox::NoIcon, title, QString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Paths keep to one line each, wherever their spaces fall.
    box.setTextFormat(Qt::RichText);
    box.setText(
        QStringLiteral("<div style=\"white-space:pre\">") +
        displayText(text).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")) +
        QStringLiteral("</div>"));
    if (!details.isEmpty())
        box.setDetailedText(displayText(details));
    box.exec();
}

bool QtMessageBoxes::askYesNo(const QString& title, const QString& text)
{
    return show(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}
