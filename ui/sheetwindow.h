#pragma once

// The calculation sheet of one run, on screen: the sheet as the report
// library renders it, and the ways it leaves the program (clipboard,
// printer, PDF file). Made only when a sheet is asked for, so that the
// window starts without it. Opened from the program's window (its parent),
// it is not modal: several, each of its own run, can be open beside the
// program's window, their title blocks filled from the session's
// (SessionTitleBlock), and each leads to the session's list of sheets.

#include "pdfexport.h"

#include "core/sheet.h"

#include <QDialog>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace kestrova {

class SheetWindow : public QDialog {
    Q_OBJECT
public:
    explicit SheetWindow(Sheet sheet, QWidget* parent = nullptr);

    // Asks for the name of the PDF file to write (ChoosePdfFile). Whatever it
    // returns, an existing file is replaced only after the confirmation of
    // this window.
    using ChooseFile = ChoosePdfFile;
    void setChooseFile(ChooseFile chooseFile) { m_chooseFile = std::move(chooseFile); }

    void copySheet();
    void printSheet();
    void exportPdf();

    // The file name the PDF export suggests: the sheet's title, in the
    // user's documents folder.
    QString suggestedFileName() const;

    // The title block as the fields hold it, dated the day the window opened
    // (the day of the run); what the printout and the PDF carry on every page.
    TitleBlock titleBlock() const;

signals:
    // The user changed an entry of the title block.
    void titleBlockEdited();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildTitleBlock();
    void offerSessionEntries();
    QWidget* buildButtons();
    void addPageKeys();
    void loadSheet();
    Sheet paperSheet() const;

    Sheet m_sheet;
    ChooseFile m_chooseFile;
    QTextBrowser* m_text = nullptr;
    QLabel* m_status = nullptr;  // where the last export went
    // The title block's fields, by the TitleBlock member each fills.
    std::vector<std::pair<std::string TitleBlock::*, QLineEdit*>> m_blockFields;
    bool m_loading = false;
};

}  // namespace kestrova
