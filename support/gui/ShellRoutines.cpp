#include "ShellRoutines.h"

#include "Desktop.h"
#include "Environment.h"
#include "FileSystem.h"
#include "PathRoutines.h"
#include "PlatformError.h"
#include "ProductInfo.h"
#include "RandomSource.h"
#include <cmath>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QUrl>
#include <QWidget>

ShellRoutines::ShellRoutines(Environment& environment, RandomSource& random, Desktop& desktop)
    : m_environment(environment), m_random(random), m_desktop(desktop)
{}

QString ShellRoutines::ProgramFolder() const
{
    return m_environment.programFolder();
}

QString ShellRoutines::GetDesktopFolder() const
{
    const QString desktop = m_environment.desktopFolder();
    if (desktop.isEmpty())
        throw PlatformError(QStringLiteral("Invalid procedure call or argument"),
                            PlatformError::InvalidArgument);
    const QChar separator = PathRoutines().separator();
    return desktop.endsWith(separator) ? desktop : desktop + separator;
}

bool ShellRoutines::VisitHomePageAtRandom()
{
    m_random.seedFromClock();
    const int draw = static_cast<int>(std::floor(m_random.next() * 100)) + 1;
    if (draw != 7)
        return false;
    if (!m_desktop.openUrl(QUrl(ProductInfo::HomePage)))
        throw PlatformError(QStringLiteral("File not found"), 53);
    return true;
}

QString ShellRoutines::skinPath() const
{
    const QChar separator = PathRoutines().separator();
    return ProgramFolder() + separator + QLatin1String("x") + separator + QLatin1String("o.cjs");
}

void ShellRoutines::ApplySkin(QWidget* window) const
{
    const QString path = skinPath();
    int attributes = 0;
    try {
        attributes = FileSystem::attributes(path);
    } catch (const PlatformError&) {
        return;
    }
    // Only a normal file counts: folders and hidden files are no skin, and a FIFO or device
    // would keep the start waiting.
    if ((attributes & (FileSystem::Directory | FileSystem::Hidden)) || !QFileInfo(path).isFile())
        return;

    // The system's button face, not the widget's own button colour, which a white design may
    // have set; given to the role the widget is filled with too (option buttons fill with the
    // button role).
    const QColor face = QApplication::palette().color(QPalette::Button);
    const auto buttonFace = [&face](QWidget* widget) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, face);
        palette.setColor(widget->backgroundRole(), face);
        widget->setPalette(palette);
    };
    buttonFace(window);
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (qobject_cast<QRadioButton*>(child) || qobject_cast<QCheckBox*>(child) ||
            qobject_cast<QGroupBox*>(child) || qobject_cast<QLabel*>(child))
            buttonFace(child);
    }

    QFile skin(path);
    if (!skin.open(QIODevice::ReadOnly | QIODevice::Text))
        throw PlatformError(skin.errorString(), PlatformError::PermissionDenied);
    window->setStyleSheet(QString::fromUtf8(skin.readAll()));
}
