#include "FileListModel.h"

void FileListModel::addColumn(const QString& header)
{
    m_header = header;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void FileListModel::AddSourceFile(const QString& path)
{
    const int row = int(m_items.size());
    beginInsertRows({}, row, row);
    m_items << path;
    endInsertRows();
}

void FileListModel::appendMany(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const int first = int(m_items.size());
    beginInsertRows({}, first, first + int(paths.size()) - 1);
    m_items << paths;
    endInsertRows();
}

void FileListModel::removeAt(qsizetype index)
{
    if (index < 0 || index >= m_items.size())
        return;
    beginRemoveRows({}, int(index), int(index));
    m_items.removeAt(index);
    endRemoveRows();
}

void FileListModel::clear()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

bool FileListModel::ListContains(const QString& text) const
{
    return m_items.contains(text, Qt::CaseSensitive);
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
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
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_items.at(index.row());
    return {};
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 0)
        return m_header;
    return {};
}
