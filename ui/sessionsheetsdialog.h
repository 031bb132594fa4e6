#pragma once

// The list of the session's sheets (SessionSheets), one line a sheet with
// its job, the figure that governs it and its verdict, from which the user
// ticks sheets and exports them as one PDF: the summary of the ticked
// sheets first, then each sheet, numbered through the document and under
// its title block (the one edited in its window, else the session's), as
// the command-line tool writes a batch. Not
// modal, and one for the session: it follows the sheets as they are made.

#include "pdfexport.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrova {

struct SessionSheet;
class SessionSheets;

class SessionSheetsDialog : public QDialog {
    Q_OBJECT
public:
    SessionSheetsDialog(SessionSheets& sheets, QWidget* parent = nullptr);

    void setChooseFile(ChoosePdfFile chooseFile) { m_chooseFile = std::move(chooseFile); }

    // The ids of the ticked sheets, in the order they were made.
    std::vector<std::uint64_t> chosen() const;
    void exportPdf();

private:
    void addLine(const SessionSheet& kept);
    void showLabel(QTreeWidgetItem* line, const SessionSheet& kept) const;
    QTreeWidgetItem* lineOf(std::uint64_t id) const;
    void dropLinesOfDroppedSheets();
    void chooseAll();
    void updateExport();

    SessionSheets& m_sheets;
    ChoosePdfFile m_chooseFile;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_export = nullptr;
    QLabel* m_status = nullptr;
};

// Shows the session's list for the session that widget belongs to, made
// the first time, raised where it is already open.
void ShowSessionSheets(QWidget* from);

}  // namespace kestrova
