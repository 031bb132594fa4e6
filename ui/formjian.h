#pragma once

// The Kestrova window. A calculation request flows one way:
//   Command1_Click -> focus to Command1, pending events run, so the field
//   being left is validated (FieldGuard; a rejection raises BadInput) ->
//   the page in front gathers its input record from its fields -> the core
//   computes -> the page writes the result, or warns and moves the focus.
// A computed run is also kept by its page, and its sheet by the session
// (SessionSheets); the page's 计算书 button opens that run's calculation
// sheet (SheetWindow, not modal), after the same validation.
// A CalcError anywhere on that path ends in ReportFatalError.

#include "formstate.h"

#include <QDialog>
#include <QMargins>

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QPushButton;

namespace kestrova {

class CalcError;
class CalculationPage;
class FieldGuard;
class PageFiles;
class SessionSheets;
class SessionTitleBlock;
class SheetWindow;
class SSTab;
class ScreenFit;
class ShaftPage;
class WindowSlot;

class FormJian : public QDialog {
    Q_OBJECT
public:
    explicit FormJian(QWidget* parent = nullptr);
    ~FormJian() override;

    // How the program ends, at once, with an exit code. The default ends the
    // process; tests put in their own to watch it happen.
    using EndProcess = std::function<void(int exitCode)>;
    void setEndProcess(EndProcess endProcess) { m_endProcess = std::move(endProcess); }

    const FormState& state() const { return m_state; }
    // What the session keeps in memory for the sheets: the sheets computed
    // and the title block last typed.
    SessionSheets& sessionSheets() const { return *m_sessionSheets; }
    SessionTitleBlock& sessionTitleBlock() const { return *m_sessionTitleBlock; }
    // Saving the page in front, and opening a file into its page.
    PageFiles& files() { return *m_files; }

    // Whether the window has taken its place on the screen: shown, framed by
    // the window manager and centred with its frame. settled() says when.
    bool isSettled() const { return m_settled; }

    void setVisible(bool visible) override;

signals:
    void settled();

public:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Open_Click();
    void Save_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void reject() override;

private:
    void Form_Load();
    void Form_Unload();
    void SSTab1_Click();
    CalculationPage* pageInFront() const;
    void ReportFatalError(const CalcError& error);
    void applyCaptionRule();
    void centreOnScreen();
    QMargins reportedFrame() const;
    // Keeps the window with the frame round it within the screen's
    // available area (ScreenFit).
    void fitToScreen(const QMargins& frame);
    void centreWhenFramed(int stepsLeft);

    void buildWindow();
    QWidget* buildButtons();
    void watchFields();
    void connectSheetButtons();
    // A page's 计算书 button: the sheet of that page's last computed run.
    void SheetButton_Click(const CalculationPage* page);
    void keepComputedSheet(const CalculationPage* page);
    void placeSheetWindow(SheetWindow* window) const;
    void closeSessionWindows();
    void setKeyboardOrder();
    // Gives the focus to the button that was pressed, so that the field
    // being edited loses it and is judged, and lets that judgement finish,
    // message box included. False when it rejected the field.
    bool fieldLeftFor(QPushButton* button);

    FormState m_state;
    EndProcess m_endProcess;
    QLabel* m_label1 = nullptr;
    SSTab* m_sstab1 = nullptr;
    std::array<CalculationPage*, Calculations.size()> m_pages{};  // by page index
    ShaftPage* m_shaft = nullptr;               // its job also chooses Command1's caption
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command3 = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    PageFiles* m_files = nullptr;
    FieldGuard* m_guard = nullptr;
    SessionSheets* m_sessionSheets = nullptr;
    SessionTitleBlock* m_sessionTitleBlock = nullptr;
    // Each page's last computed run, by its id in the session's sheets.
    std::map<const CalculationPage*, std::uint64_t> m_lastRuns;
    // The sheet windows open, by the run they show: a run has one window.
    std::map<std::uint64_t, QPointer<SheetWindow>> m_sheetWindows;
    QPointer<SheetWindow> m_lastSheetWindow;  // the one the next cascades from
    std::unique_ptr<ScreenFit> m_fit;
    std::unique_ptr<WindowSlot> m_slot;  // taken when first shown
    bool m_fittedToScreen = false;
    bool m_centredWithFrame = false;
    bool m_settled = false;
};

}  // namespace kestrova
