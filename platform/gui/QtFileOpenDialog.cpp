#include "QtFileOpenDialog.h"

#include "AnyNameFileDialog.h"
#include "PlatformError.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// "AMR Files (*.amr)|*.amr|" becomes "AMR Files (*.amr)"; Qt reads the patterns from the brackets.
QString qtFilter(const QString& classic)
{
    const QStringList parts = classic.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + (parts[i].contains(QLatin1Char('(')) ? QString()
                                                                   : " (" + parts[i + 1] + ")");
    return filters.join(QLatin1String(";;"));
}

} // namespace

QString QtFileOpenDialog::open(const FileOpenRequest& request)
{
    // Like the classic dialog without its "file must exist" flag: a typed name is taken as given.
    AnyNameFileDialog dialog(QApplication::activeWindow(), request.title, qtFilter(request.filter),
                             request.multiSelect);
    QStringList paths;
    if (dialog.exec() == QDialog::Accepted)
        paths = dialog.chosenFiles();
    return classicAnswer(paths, BufferCapacity);
}

QString QtFileOpenDialog::classicAnswer(const QStringList& selectedPaths, qsizetype capacity)
{
    QString answer;
    if (selectedPaths.size() == 1) {
        answer = QDir::toNativeSeparators(selectedPaths.first());
    } else if (selectedPaths.size() > 1) {
        answer = QDir::toNativeSeparators(QFileInfo(selectedPaths.first()).absolutePath());
        for (const QString& path : selectedPaths)
            answer += QChar(0) + QFileInfo(path).fileName();
    }
    // The classic buffer also holds the closing NUL.
    if (answer.size() + 1 > capacity)
        throw PlatformError(QStringLiteral("Buffer too small"), PlatformError::BufferTooSmall);
    return answer;
}
