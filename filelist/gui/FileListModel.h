#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// The file list: the queue of source paths a conversion run works through, top to bottom.
// Duplicates are allowed; there is no second copy of the list anywhere.
class FileListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The heading of the list's one column, set at start-up.
    void addColumn(const QString& header);

    qsizetype count() const { return m_items.size(); }
    QString text(qsizetype index) const { return m_items.at(index); }
    const QStringList& items() const { return m_items; }

    // Appends one path at the end, unchecked and unchanged.
    void AddSourceFile(const QString& path);
    void appendMany(const QStringList& paths);
    void removeAt(qsizetype index);
    void clear();
    // Exact, case-sensitive comparison with every item.
    bool ListContains(const QString& text) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_items;
    QString m_header;
};
