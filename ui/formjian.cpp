#include "formjian.h"

#include "buttoncaption.h"
#include "commandcaptions.h"
#include "enterkey.h"
#include "fieldedit.h"
#include "fieldguard.h"
#include "pagelayout.h"
#include "calculations/fieldrules.h"
#include "interferencepage.h"
#include "keypage.h"
#include "messages.h"
#include "pagefiles.h"
#include "qttranslation.h"
#include "sessionsheets.h"
#include "sessionsheetsdialog.h"
#include "screenfit.h"
#include "sessiontitleblock.h"
#include "shaftpage.h"
#include "sheetwindow.h"
#include "splinepage.h"
#include "sstab.h"
#include "taborder.h"
#include "windowlook.h"
#include "windowslot.h"

#include "core/calcerror.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace kestrova {

namespace {

constexpr int ShaftPageIndex = 2;

const QString AboutTitle = QStringLiteral("关于 Kestrova");

// How long the window keeps itself centred after its first activation,
// while the window manager reports its frame: 20 steps of 50 ms.
constexpr int FrameWaitSteps = 20;
constexpr int FrameWaitStepMs = 50;

// The frame a window manager puts round the window, until it is known:
// a title bar and thin borders, the title bar as tall as common desktops'.
constexpr QMargins FrameAllowance(4, 40, 4, 4);

// How far each further window (a second program's, or a sheet window)
// stands down and to the right of the one before it: about a title bar's
// height, so that each title stays in view and none hides another exactly.
constexpr int CascadeStep = 32;

QString AboutText()
{
    const QStringList lines{
        QStringLiteral("Kestrova    属于Orvandel自定义函数系列程序"),
        QString(),
        QStringLiteral("  用于花键联接与键联接的强度校核，以及轴径估算和轴的工作应力计算。"),
        QString(),
        QStringLiteral("所有者声明："),
        QStringLiteral("  本程序由Orvandel自定义函数系列的作者编写并拥有，计算结果仅供设计参考。"),
        QStringLiteral("  欢迎大家在使用过程中多提意见，有不当之处请及时提出。"),
        QStringLiteral("  意见和建议请通过本系列程序的发布渠道转告作者。"),
        QStringLiteral("  同时特别感谢曾经给“Orvandel自定义函数系列程序”提出中肯改进意见的各位同仁。"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

// After a run-time error the program ends at once: nothing of it runs again.
// Closing the window ends it by leaving the event loop at once instead, so
// that Qt shuts down as usual and hands what the program put on the clipboard
// (a copied calculation sheet) to the desktop's clipboard manager: it can
// still be pasted once the window has gone.
void EndProcessNow(int exitCode)
{
    if (exitCode == EXIT_SUCCESS && QCoreApplication::instance()) {
        QCoreApplication::exit(exitCode);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace

FormJian::FormJian(QWidget* parent) : QDialog(parent), m_endProcess(EndProcessNow)
{
    setObjectName(QStringLiteral("FormJian"));
    setWindowTitle(QStringLiteral("Orvandel\\Kestrova"));
    // A fixed-size window: it can be minimised and closed, not maximised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(WindowIcon());
    // The program speaks Chinese in one font, in this window as in its message
    // boxes and tooltips. Set for the program before the window's widgets
    // exist, it is the font each of them is measured in from the start: none
    // is first laid out in the platform's default font, and no other face is
    // loaded just for that. The window itself existed before, so it is told too.
    const QFont font = WindowFont();
    QApplication::setFont(font);
    setFont(font);
    // Qt's own texts are taken when the widgets that show them are made (the
    // tab bar's scroll buttons) or the boxes open, so the translation comes first.
    InstallQtTranslation();
    m_sessionSheets = new SessionSheets(this);
    m_sessionTitleBlock = new SessionTitleBlock(this);
    buildWindow();
    watchFields();
    connectSheetButtons();
    setKeyboardOrder();
    Form_Load();
}

FormJian::~FormJian()
{
    // Tearing the window down moves the focus about; that is nobody leaving a field.
    m_guard->setActive(false);
}

void FormJian::buildWindow()
{
    m_label1 = new QLabel(QStringLiteral("Kestrova"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    StyleBanner(m_label1);

    m_sstab1 = new SSTab;
    m_shaft = new ShaftPage(m_state);
    m_pages = {new SplinePage(m_state), new KeyPage(m_state), m_shaft, new InterferencePage};
    for (std::size_t page = 0; page < m_pages.size(); ++page)
        m_sstab1->addTab(m_pages[page], QString::fromUtf8(Calculations.at(page)->Tab));
    // A screen reader names the page it enters after its tab.
    for (int page = 0; page < m_sstab1->count(); ++page)
        m_sstab1->widget(page)->setAccessibleName(m_sstab1->tabText(page));
    // The window opens on the shaft page; that is its design, not a page change.
    m_sstab1->setPageIndex(ShaftPageIndex);
    m_files = new PageFiles(this, m_sstab1, m_pages);
    connect(m_sstab1, &SSTab::pageChanged, this, &FormJian::SSTab1_Click);
    connect(m_shaft, &ShaftPage::commandCaptionChosen, this, [this](const QString& caption) {
        SetButtonCaption(m_command1, caption);
    });

    auto* window = new QVBoxLayout(this);
    window->setSizeConstraint(QLayout::SetFixedSize);
    window->addWidget(m_label1);
    window->addWidget(m_sstab1);
    window->addWidget(buildButtons());
    m_fit = std::make_unique<ScreenFit>(this, window, m_sstab1, m_pages, [this] { setKeyboardOrder(); });

    m_guard = new FieldGuard(this, m_sstab1, m_state);
}

QWidget* FormJian::buildButtons()
{
    const auto makeButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton;
        button->setObjectName(QString::fromLatin1(name));
        SetButtonCaption(button, caption);
        // Enter runs the calculation wherever the focus is, also on another button.
        button->setAutoDefault(false);
        return button;
    };
    m_command1 = makeButton("Command1", CheckCaption);
    m_command2 = makeButton("Command2", QStringLiteral("退 出(&X)"));
    m_command3 = makeButton("Command3", QStringLiteral("关于..."));
    // Small, after the check button: the window's own buttons keep their places.
    m_open = makeButton("OpenFile", QStringLiteral("打开..."));
    m_save = makeButton("SaveFile", QStringLiteral("保存..."));
    // Only as wide as their captions, so that the row stays within the
    // window's width, which the pages set.
    for (QPushButton* small : {m_open, m_save})
        small->setMaximumWidth(small->fontMetrics().horizontalAdvance(small->text()) + small->fontMetrics().height());
    m_open->setShortcut(QKeySequence::Open);
    m_save->setShortcut(QKeySequence::Save);
    m_open->setToolTip(QStringLiteral("打开计算 (Ctrl+O)：kestrova-calc 或电子表格的 CSV 文件"));
    m_save->setToolTip(QStringLiteral("保存计算 (Ctrl+S)：kestrova-calc 的 CSV 文件"));
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, &FormJian::Command1_Click);
    connect(m_command2, &QPushButton::clicked, this, &FormJian::Command2_Click);
    connect(m_command3, &QPushButton::clicked, this, &FormJian::Command3_Click);
    connect(m_open, &QPushButton::clicked, this, &FormJian::Open_Click);
    connect(m_save, &QPushButton::clicked, this, &FormJian::Save_Click);
    ClaimEnter(this, m_command1, FocusedButton::Ignored);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_command1);
    layout->addWidget(m_open);
    layout->addWidget(m_save);
    layout->addStretch();
    layout->addWidget(m_command2);
    layout->addStretch();
    layout->addWidget(m_command3);
    return row;
}

void FormJian::watchFields()
{
    for (const FieldRuleRow& rule : FieldRules)
        m_guard->watch(findChild<FieldEdit*>(QString::fromLatin1(rule.Name)), rule);
}

void FormJian::connectSheetButtons()
{
    for (const CalculationPage* page : m_pages) {
        connect(page->sheetButton(), &QPushButton::clicked, this, [this, page] { SheetButton_Click(page); });
        connect(page, &CalculationPage::computed, this, [this, page] { keepComputedSheet(page); });
    }
    // The session's list is a key away, without a control of its own on
    // the window, from this window and from every sheet window alike.
    auto* list = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    list->setContext(Qt::ApplicationShortcut);
    connect(list, &QShortcut::activated, this, [this] { ShowSessionSheets(this); });
}

void FormJian::keepComputedSheet(const CalculationPage* page)
{
    if (const std::optional<Sheet> sheet = page->sheet())
        m_lastRuns[page] = m_sessionSheets->add(*sheet);
}

void FormJian::setKeyboardOrder()
{
    // The first three pages in the order they always had; a later page's
    // stops are added at the end, after the file buttons.
    const auto first = std::span(m_pages).first(3);
    QList<QWidget*> order;
    for (const CalculationPage* page : first)
        order << page->inputStops();
    order << m_command1 << m_command2 << m_sstab1->tabBar();
    for (const CalculationPage* page : first)
        order << page->resultStops();
    for (const CalculationPage* page : first)
        order << page->lateStops();
    order << m_command3;
    // Added after everything else, so that the order of the others stays as it was.
    for (const CalculationPage* page : first)
        order << page->sheetButton();
    order << m_open << m_save;
    for (const CalculationPage* page : std::span(m_pages).subspan(3))
        order << page->inputStops() << page->resultStops() << page->lateStops() << page->sheetButton();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool FormJian::focusNextPrevChild(bool next)
{
    QWidget* current = focusWidget();
    QWidget* target = current ? NextTabStop(current, next) : nullptr;
    if (!target)
        return QDialog::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FormJian::Form_Load()
{
    // The selections start as the calculations describe them.
    m_state = FormState{};
    applyCaptionRule();
}

void FormJian::applyCaptionRule()
{
    const bool estimate = m_sstab1->pageIndex() == ShaftPageIndex && m_shaft->estimateChosen();
    SetButtonCaption(m_command1, estimate ? EstimateCaption : CheckCaption);
}

void FormJian::SSTab1_Click()
{
    applyCaptionRule();
    if (CalculationPage* page = pageInFront())
        page->firstField()->setFocus(Qt::OtherFocusReason);
}

CalculationPage* FormJian::pageInFront() const
{
    const int index = m_sstab1->pageIndex();
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

bool FormJian::fieldLeftFor(QPushButton* button)
{
    button->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    return !m_state.BadInput;
}

void FormJian::Command1_Click()
{
    try {
        if (!fieldLeftFor(m_command1))
            return;
        if (CalculationPage* page = pageInFront())
            page->run();
    } catch (const CalcError& error) {
        ReportFatalError(error);
    }
}

void FormJian::ReportFatalError(const CalcError& error)
{
    m_guard->setActive(false);
    ShowCritical(this, QString::fromUtf8(error.what()));
    m_endProcess(EXIT_FAILURE);
}

void FormJian::Command2_Click()
{
    close();
}

void FormJian::Command3_Click()
{
    if (!fieldLeftFor(m_command3))
        return;
    ShowInformation(this, AboutTitle, AboutText());
}

void FormJian::SheetButton_Click(const CalculationPage* page)
{
    try {
        // As for the other buttons: a field being left is judged first, and
        // a rejected one opens no sheet.
        if (!fieldLeftFor(page->sheetButton()))
            return;
        // A run has one window: pressed again, the button brings it back
        // to the front; a newer run opens a window of its own beside it.
        const auto run = m_lastRuns.find(page);
        if (run != m_lastRuns.end())
            if (const auto open = m_sheetWindows.find(run->second); open != m_sheetWindows.end() && open->second) {
                open->second->showNormal();
                open->second->raise();
                open->second->activateWindow();
                return;
            }
        const std::optional<Sheet> sheet = page->sheet();
        if (!sheet)
            return;
        // The title block the page's file gave, or its last sheet window
        // held; the session's entries fill the fields it leaves empty.
        const auto index = static_cast<std::size_t>(std::find(m_pages.begin(), m_pages.end(), page) - m_pages.begin());
        Sheet shown = *sheet;
        shown.Block = m_files->titleBlock(index);
        auto* window = new SheetWindow(std::move(shown), this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        m_files->keepTitleBlock(index, window->titleBlock());
        std::erase_if(m_sheetWindows, [](const auto& open) { return open.second.isNull(); });
        const std::uint64_t id = run != m_lastRuns.end() ? run->second : 0;
        if (id != 0) {
            m_sheetWindows[id] = window;
            // A title block other than the session's, from the page's file,
            // is the sheet's own from the start.
            if (!m_sessionTitleBlock->holds(window->titleBlock()))
                m_sessionSheets->setTitleBlock(id, window->titleBlock());
        }
        // Edited in its window, the title block is the sheet's own, and the
        // page's, for the file it is saved to.
        connect(window, &SheetWindow::titleBlockEdited, this, [this, id, index, window] {
            if (id != 0)
                m_sessionSheets->setTitleBlock(id, window->titleBlock());
            m_files->keepTitleBlock(index, window->titleBlock());
        });
        connect(window, &QDialog::finished, this,
                [this, index, window] { m_files->keepTitleBlock(index, window->titleBlock()); });
        placeSheetWindow(window);
        window->show();
        m_lastSheetWindow = window;
    } catch (const CalcError& error) {
        ReportFatalError(error);
    }
}

void FormJian::placeSheetWindow(SheetWindow* window) const
{
    // The first opens where a dialog opens, over this window.
    if (!m_lastSheetWindow || !m_lastSheetWindow->isVisible())
        return;
    const QRect previous = m_lastSheetWindow->frameGeometry();
    const QRect screen = m_lastSheetWindow->screen()->availableGeometry();
    const QSize frame = window->size() + (previous.size() - m_lastSheetWindow->size());
    QPoint at = previous.topLeft() + QPoint(CascadeStep, CascadeStep);
    // Where the next step would leave the screen, the cascade starts again
    // from that edge, still a step along the other way.
    if (at.x() + frame.width() > screen.right() + 1)
        at.setX(screen.left());
    if (at.y() + frame.height() > screen.bottom() + 1)
        at.setY(screen.top());
    window->move(at);
}

void FormJian::closeSessionWindows()
{
    // The sheet windows and the session's list go with the window they
    // were opened from.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible())
            child->close();
}

void FormJian::Open_Click()
{
    // A field being left is judged first, as for the other buttons.
    if (fieldLeftFor(m_open))
        m_files->open();
}

void FormJian::Save_Click()
{
    if (fieldLeftFor(m_save))
        m_files->save();
}

void FormJian::reject()
{
    // Esc presses the Exit button.
    Command2_Click();
}

bool FormJian::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // Before the window is first shown, Qt can only guess the frame a window
    // manager will draw round it, and centres by that guess. Once the window
    // has been activated the frame exists, or follows soon; centre with it.
    if (event->type() == QEvent::WindowActivate && !m_centredWithFrame) {
        m_centredWithFrame = true;
        centreWhenFramed(FrameWaitSteps);
    }
    return handled;
}

void FormJian::centreWhenFramed(int stepsLeft)
{
    // The window manager may report its frame, or settle the window's place,
    // a moment after activating it; keep it centred for that moment, unless
    // the user is dragging it.
    const bool dragged = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (!dragged)
        centreOnScreen();
    if (!dragged && stepsLeft > 0) {
        QTimer::singleShot(FrameWaitStepMs, this, [this, stepsLeft] { centreWhenFramed(stepsLeft - 1); });
        return;
    }
    m_settled = true;
    emit settled();
}

void FormJian::setVisible(bool visible)
{
    if (visible && !m_fittedToScreen) {
        m_fittedToScreen = true;
        m_slot = std::make_unique<WindowSlot>();
        const QMargins frame = reportedFrame();
        fitToScreen(frame.isNull() ? FrameAllowance : frame);
    }
    QDialog::setVisible(visible);
}

void FormJian::fitToScreen(const QMargins& frame)
{
    // An offscreen screen is no screen a user sees: there the window keeps
    // its own layout, size and keyboard order, whatever that screen's size.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (const QScreen* screen = this->screen())
        m_fit->fit(screen->availableGeometry().size().shrunkBy(frame));
}

QMargins FormJian::reportedFrame() const
{
    // The frame as the window manager reports it; a report that cannot be a
    // frame (the window manager still at work) counts as none.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const auto plausible = [](int side) { return side >= 0 && side <= 200; };
    if (!plausible(margins.left()) || !plausible(margins.top()) || !plausible(margins.right())
        || !plausible(margins.bottom()))
        return {};
    return margins;
}

void FormJian::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QMargins margins = reportedFrame();
    // A frame taller than was allowed for may leave the window too tall.
    if (!margins.isNull())
        fitToScreen(margins);
    const QSize size = this->size().isEmpty() ? sizeHint() : this->size();
    const QRect available = screen->availableGeometry();
    QRect frame = QRect(QPoint(), size).marginsAdded(margins);
    frame.moveCenter(available.center());
    // A window opened while others are open stands a little aside, yet
    // within the screen.
    const int step = (m_slot ? m_slot->index() : 0) * CascadeStep;
    frame.translate(qMin(step, qMax(0, available.right() - frame.right())),
                    qMin(step, qMax(0, available.bottom() - frame.bottom())));
    if (frame.topLeft() != pos())
        move(frame.topLeft());
}

void FormJian::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void FormJian::Form_Unload()
{
    m_guard->setActive(false);
    closeSessionWindows();
    m_endProcess(EXIT_SUCCESS);
}

}  // namespace kestrova
