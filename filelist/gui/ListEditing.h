#pragma once

class ErrorReport;
class FileListModel;
class FileListView;
class PointerState;

// Taking entries off the list: the Delete key and a double-click remove the selected entry,
// "Clear List" removes all of them, and the list's menu the ones a run converted.
class ListEditing
{
public:
    ListEditing(FileListModel& list, FileListView& view, PointerState& pointer,
                ErrorReport& report);

    // Delete, with any Shift, Ctrl and Alt; every other key is left alone.
    void keyDown(int key);
    // Removes the selected entry, unless a long command shows the hourglass or nothing is
    // selected. The entry that moves into its place is selected, so holding Delete goes on.
    void removeSelected();
    // Always, even while a long command runs.
    void clearList();
    // Every entry marked converted by a run; a run under way skips the ones it has not reached.
    void removeConverted();

private:
    FileListModel& m_list;
    FileListView& m_view;
    PointerState& m_pointer;
    ErrorReport& m_report;
};
