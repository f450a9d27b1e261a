/*
 * Shows the program's message boxes with Qt. Notices, warnings and yes/no questions go through one
 * helper that runs an application-modal QMessageBox over the active window. A report goes to a
 * ReportBox instead, and its exec result is turned into an action index. When a MomentLog was
 * given, a ShowNoter filter on that box notes the moment it appears.
 */
#include "QtMessageBoxes.h"

#include "MomentLog.h"
#include "ReportBox.h"
#include <optional>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>

namespace {

// A lone carriage return is a line break in the classic message box; Qt wants line feeds.
QString displayText(QString text)
{
    // The pair goes first so that it becomes one line feed; the other way round "\r\n" would turn
    // into two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, displayText(text), buttons, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // exec returns the clicked standard button as an int.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Notes the moment its box is shown, as the program sees it.
class ShowNoter : public QObject
{
public:
    // Holds the log by reference, so the log must outlive the filter.
    ShowNoter(const MomentLog& moments, const QString& what) : m_moments(moments), m_what(what) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_moments.note(m_what);
        // The event always goes on as usual; the filter only watches.
        return QObject::eventFilter(watched, event);
    }

private:
    const MomentLog& m_moments;
    QString m_what;
};

} // namespace

void QtMessageBoxes::inform(const QString& title, const QString& text)
{
    show(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

void QtMessageBoxes::warn(const QString& title, const QString& text)
{
    show(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

int QtMessageBoxes::report(const QString& title, const MessageReport& report)
{
    ReportBox box(title, report, QApplication::activeWindow());
    // Empty unless a log was given, so without one no filter is installed at all.
    std::optional<ShowNoter> noter;
    if (m_moments) {
        noter.emplace(*m_moments, QStringLiteral("details-box-shown"));
        box.installEventFilter(&*noter);
    }
    const int result = box.exec();
    // OK gives Accepted (1) and closing the box gives Rejected (0), both below firstAction, so
    // both become -1; an action closed with firstAction + 1, that is 3, becomes 1.
    return result >= ReportBox::firstAction ? result - ReportBox::firstAction : -1;
}

bool QtMessageBoxes::askYesNo(const QString& title, const QString& text)
{
    // Any answer but Yes, closing the box included, counts as no.
    return show(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}
