#pragma once

#include "ResultMark.h"
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The file list: the queue of source paths a conversion run works through, top to bottom.
// Duplicates are allowed; there is no second copy of the list anywhere. After a run each entry
// may carry a mark of what became of it, shown beside its path; the mark goes with its entry.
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
    ResultMark mark(qsizetype index) const { return m_marks.at(index).mark; }

    // Appends one path at the end, unchecked and unchanged.
    void AddSourceFile(const QString& path);
    void appendMany(const QStringList& paths);
    void removeAt(qsizetype index);
    void clear();
    // Takes every entry marked converted off the list.
    void removeConverted();
    bool hasConverted() const;
    // Exact, case-sensitive comparison with every item.
    bool ListContains(const QString& text) const;

    // What a screen reader and the tooltip say of a mark.
    static QString markWords(ResultMark mark, const QString& note);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Mark
    {
        ResultMark mark = ResultMark::None;
        QString note;
    };

    QStringList m_items;
    QList<Mark> m_marks;
    QString m_header;
};
