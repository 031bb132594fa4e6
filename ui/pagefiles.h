#pragma once

// The pages saved as, and opened from, CSV files: a page is one row of the
// table its kestrova-calc job reads and writes (jobs/pagerow.h), so that
// the window opens what the tool or a spreadsheet wrote, and the other way
// round. Nothing is kept between starts but the files the user saves.

#include "calculations/list.h"
#include "core/titleblock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace kestrova {

class CalculationPage;
class SSTab;

class PageFiles : public QObject {
    Q_OBJECT
public:
    // The pages in the order of their tabs: spline, key, shaft.
    PageFiles(QWidget* window, SSTab* tabs, const std::array<CalculationPage*, Calculations.size()>& pages);

    // Asks for the file to write (save) or read; empty when the user gives
    // none. The defaults are the platform's file dialogs; tests put in their
    // own, as no test can type into a file dialog.
    using ChooseFile = std::function<QString(QWidget* parent, bool save, const QString& suggested)>;
    void setChooseFile(ChooseFile chooseFile) { m_chooseFile = std::move(chooseFile); }
    // Asks which row of a table of several to open, by their labels; none
    // when the user cancels.
    using ChooseRow = std::function<std::optional<int>(QWidget* parent, const QStringList& labels)>;
    void setChooseRow(ChooseRow chooseRow) { m_chooseRow = std::move(chooseRow); }

    // The page in front, its fields as typed, into a file the user names.
    void save();
    // Asks for a file and opens it.
    void open();
    // Fills the page of the file's job from its row, which the user picks
    // among several, and brings that page to the front; computes nothing.
    // A file that cannot be read, or a row with a cell its field would
    // refuse, is told and leaves every page as it was. False then.
    bool openFile(const QString& fileName);

    // The title block a page's file carries and its sheet window starts
    // with: the last one its sheet window held, or the one its file gave.
    const TitleBlock& titleBlock(std::size_t page) const { return m_blocks.at(page); }
    void keepTitleBlock(std::size_t page, const TitleBlock& block);

protected:
    // A file dropped on the window is opened.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString suggestedFileName(std::size_t page) const;

    QWidget* m_window;
    SSTab* m_tabs;
    std::array<CalculationPage*, Calculations.size()> m_pages;
    std::array<TitleBlock, Calculations.size()> m_blocks;
    ChooseFile m_chooseFile;
    ChooseRow m_chooseRow;
    QString m_lastFile;  // this run's last file saved or opened: where the dialogs start
};

}  // namespace kestrova
