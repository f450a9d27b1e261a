/*
 * Shows Qt's open-file dialog for a request given in the classic filter form, and turns the chosen
 * paths into the classic answer. One path stays alone, while several become their folder followed
 * by each file name, all NUL-separated. An answer that needs more than the capacity, counting its
 * closing NUL, throws BufferTooSmall.
 */
#include "QtFileOpenDialog.h"

#include "PlatformError.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// "AMR Files (*.amr)|*.amr|" becomes "AMR Files (*.amr)"; Qt reads the patterns from the brackets.
QString qtFilter(const QString& classic)
{
    const QStringList parts = classic.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    // Parts come as description and pattern pairs, and an odd last part is dropped: "Text
    // (*.txt)|*.txt|All|*.*" gives "Text (*.txt);;All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + (parts[i].contains(QLatin1Char('(')) ? QString()
                                                                   : " (" + parts[i + 1] + ")");
    return filters.join(QLatin1String(";;"));
}

} // namespace

QString QtFileOpenDialog::open(const FileOpenRequest& request)
{
    const QString filter = qtFilter(request.filter);
    QStringList paths;
    if (request.multiSelect) {
        paths = QFileDialog::getOpenFileNames(QApplication::activeWindow(), request.title,
                                              QString(), filter);
    } else {
        const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                                          request.title, QString(), filter);
        if (!path.isEmpty())
            paths << path;
    }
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
