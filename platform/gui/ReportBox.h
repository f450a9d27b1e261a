#pragma once

#include "MessageReport.h"
#include <QDialog>

class QDialogButtonBox;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;
class ReportLine;

// The box a report shows in: the lead on top, the named entries below it in a part that
// scrolls when they are more than the screen holds, then the buttons: "Show Details..." (a
// table of every entry, to select and copy), the report's action, and OK, the default. It can
// be resized; its lines wrap or give way in the middle to fit its width, never past its edge.
class ReportBox : public QDialog
{
    Q_OBJECT
public:
    // The result of a box closed by an action: this plus the action's index.
    static constexpr int firstAction = 2;
    static QString showDetailsCaption();
    static QString hideDetailsCaption();

    ReportBox(const QString& title, const MessageReport& report, QWidget* parent = nullptr);

    QPushButton* okButton() const { return m_ok; }
    QList<QPushButton*> actionButtons() const { return m_actions; }
    QPushButton* detailsButton() const { return m_detailsButton; }
    QTableWidget* detailsTable() const { return m_table; }
    QList<ReportLine*> lines() const;
    // The selected rows of the table as the clipboard gets them: tabs between the columns.
    QString selectedRows() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addParagraphs(QVBoxLayout* layout, const QString& text);
    void buildTable(const QList<MessageReport::Entry>& entries);
    void toggleDetails();
    void fitToScreen();
    QRect screenArea() const;

    QScrollArea* m_body = nullptr;
    QTableWidget* m_table = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_ok = nullptr;
    QList<QPushButton*> m_actions;
    QPushButton* m_detailsButton = nullptr;
    bool m_fitted = false;
};
