/*
 * Keeps the list as two parallel lists, the paths and their marks, which every change keeps at the
 * same length and order. Each change is wrapped in the matching begin/end model calls so that
 * attached views update. A view reads a row's path, tooltip, icon and mark through data(); a run
 * sets a mark or its note through setData(), which also announces the roles derived from them.
 */
#include "FileListModel.h"

#include "ResultIcons.h"
#include <algorithm>

void FileListModel::addColumn(const QString& header)
{
    m_header = header;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void FileListModel::AddSourceFile(const QString& path)
{
    appendMany({path});
}

void FileListModel::appendMany(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const int first = int(m_items.size());
    // Appending 2 paths to 3 entries announces rows 3 to 4; resize gives the new rows default
    // marks, with no mark and no note.
    beginInsertRows({}, first, first + int(paths.size()) - 1);
    m_items << paths;
    m_marks.resize(m_items.size());
    endInsertRows();
}

void FileListModel::removeAt(qsizetype index)
{
    // An index outside the list is ignored, so the caller need not check it.
    if (index < 0 || index >= m_items.size())
        return;
    beginRemoveRows({}, int(index), int(index));
    m_items.removeAt(index);
    m_marks.removeAt(index);
    endRemoveRows();
}

void FileListModel::clear()
{
    // An empty list sends no reset, so views are not rebuilt for nothing.
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    m_marks.clear();
    endResetModel();
}

void FileListModel::removeConverted()
{
    // From the bottom, so that the rows still to look at keep their numbers.
    for (qsizetype row = m_items.size() - 1; row >= 0; --row) {
        if (m_marks.at(row).mark == ResultMark::Converted)
            removeAt(row);
    }
}

bool FileListModel::hasConverted() const
{
    return std::any_of(m_marks.cbegin(), m_marks.cend(),
                       [](const Mark& mark) { return mark.mark == ResultMark::Converted; });
}

bool FileListModel::ListContains(const QString& text) const
{
    return m_items.contains(text, Qt::CaseSensitive);
}

QString FileListModel::markWords(ResultMark mark, const QString& note)
{
    switch (mark) {
    case ResultMark::None:
        return {};
    case ResultMark::Converted:
        //: Beside an entry of the list after a run; followed by the MP3's name.
        return tr("Converted to %1").arg(note);
    case ResultMark::Failed:
        //: Beside an entry of the list after a run; followed by why.
        return tr("Not converted: %1").arg(note);
    case ResultMark::NotReached:
        return tr("Not converted: the run ended before it");
    }
    return {};
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows, and no item has children.
    return parent.isValid() ? 0 : int(m_items.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() >= m_items.size())
        return {};
    const QString& path = m_items.at(index.row());
    const Mark& mark = m_marks.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return path;
    case Qt::ToolTipRole:
        // With a mark, the tooltip is the path with the mark's words on a second line, such as
        // "Converted to" followed by the note.
        return mark.mark == ResultMark::None
                   ? path
                   : path + QLatin1Char('\n') + markWords(mark.mark, mark.note);
    case Qt::AccessibleDescriptionRole:
        return markWords(mark.mark, mark.note);
    case Qt::DecorationRole:
        // An entry no run has dealt with shows no icon, and no room is kept for one.
        return mark.mark == ResultMark::None ? QVariant() : QVariant(ResultIcons::of(mark.mark));
    case ResultMarkRoles::markRole:
        return int(mark.mark);
    case ResultMarkRoles::noteRole:
        return mark.note;
    default:
        return {};
    }
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the two mark roles can be written; the path itself cannot be edited here.
    if (!index.isValid() || index.column() != 0 || index.row() >= m_items.size())
        return false;
    Mark& mark = m_marks[index.row()];
    if (role == ResultMarkRoles::markRole)
        mark.mark = static_cast<ResultMark>(value.toInt());
    else if (role == ResultMarkRoles::noteRole)
        mark.note = value.toString();
    else
        return false;
    // The icon, tooltip and spoken description are worked out from the mark and note, so views are
    // told that those changed as well.
    emit dataChanged(index, index,
                     {role, Qt::DecorationRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
    return true;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 0)
        return m_header;
    return {};
}
