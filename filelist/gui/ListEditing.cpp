/*
 * Carries out removals on the model, keeping the view's selection in step after a single removal.
 */
#include "ListEditing.h"

#include "FileListModel.h"
#include "FileListView.h"
#include "NumberedSteps.h"
#include "PointerState.h"
#include "ProcedurePaths.h"
#include <algorithm>

ListEditing::ListEditing(FileListModel& list, FileListView& view, PointerState& pointer,
                         ErrorReport& report)
    : m_list(list), m_view(view), m_pointer(pointer), m_report(report)
{}

void ListEditing::keyDown(int key)
{
    if (key == Qt::Key_Delete)
        removeSelected();
}

void ListEditing::removeSelected()
{
    if (m_pointer.busy() || m_list.count() == 0)
        return;
    const int row = m_view.selectedRow();
    if (row < 0)
        return;
    m_list.removeAt(row);
    // Selects the row that moved up, or the new last row: with 5 entries, removing row 4 selects
    // row 3; removing the only entry gives -1, which clears the selection.
    m_view.selectRow(std::min(row, int(m_list.count()) - 1));
}

void ListEditing::clearList()
{
    NumberedSteps steps(m_report, ProcedurePaths::ClearList);
    steps.step(100, [&] { m_list.clear(); });
}

void ListEditing::removeConverted()
{
    m_list.removeConverted();
}
