#include "screenfit.h"

#include "calculationpage.h"
#include "pagelayout.h"
#include "sstab.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QScrollArea>
#include <QStyle>

namespace kestrova {

namespace {

// The gap between rows, and above and below a group's rows, where the
// pages are tightened.
constexpr int TightSpacing = 2;

}  // namespace

ScreenFit::ScreenFit(QWidget* window, QBoxLayout* windowLayout, SSTab* tabs, std::array<CalculationPage*, 4> pages,
                     std::function<void()> reordered)
    : m_window(window), m_windowLayout(windowLayout), m_tabs(tabs), m_pages(pages), m_reordered(std::move(reordered))
{
}

bool ScreenFit::fits(const QSize& room) const
{
    m_windowLayout->activate();
    const QSize size = m_window->sizeHint();
    return size.width() <= room.width() && size.height() <= room.height();
}

void ScreenFit::setResultsBeside(bool beside)
{
    for (CalculationPage* page : m_pages) {
        SetResultsBeside(page->parts(), beside);
        page->parts()->activate();
        page->updateGeometry();
    }
    // The pages' sizes reach the window through the tabs' own.
    m_tabs->updateGeometry();
    m_windowLayout->invalidate();
}

void ScreenFit::tighten()
{
    QList<QLayout*> layouts{m_windowLayout};
    for (CalculationPage* page : m_pages)
        layouts << page->findChildren<QLayout*>();
    for (QLayout* layout : layouts) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
            grid->setVerticalSpacing(qMin(grid->verticalSpacing(), TightSpacing));
        else if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->direction() == QBoxLayout::TopToBottom)
            box->setSpacing(qMin(box->spacing(), TightSpacing));
        QMargins margins = layout->contentsMargins();
        margins.setTop(qMin(margins.top(), TightSpacing));
        margins.setBottom(qMin(margins.bottom(), TightSpacing));
        layout->setContentsMargins(margins);
        // A widget's size, as its parent's layout keeps it, is asked anew.
        if (QWidget* holder = layout->parentWidget(); holder && holder->layout() == layout)
            holder->updateGeometry();
    }
    for (CalculationPage* page : m_pages)
        page->updateGeometry();
    m_tabs->updateGeometry();
    m_windowLayout->invalidate();
}

void ScreenFit::fit(const QSize& room)
{
    if (m_arrangement == Arrangement::Stacked && fits(room))
        return;
    if (m_arrangement == Arrangement::Stacked) {
        setResultsBeside(true);
        m_arrangement = Arrangement::Beside;
    }
    if (m_arrangement == Arrangement::Beside && fits(room))
        return;
    if (m_arrangement == Arrangement::Beside) {
        tighten();
        m_arrangement = Arrangement::TightBeside;
    }
    if (m_arrangement == Arrangement::TightBeside && fits(room))
        return;
    if (m_arrangement == Arrangement::TightBeside) {
        // Stacked is the narrower of the two, for the area to scroll.
        setResultsBeside(false);
        m_arrangement = Arrangement::Scrolled;
    }
    scroll(room);
}

void ScreenFit::scroll(const QSize& room)
{
    if (!m_scroll) {
        m_windowLayout->activate();
        // The pages keep their one size, which the tabs ask for them all.
        m_tabs->setMinimumSize(m_tabs->sizeHint());
        m_scroll = new QScrollArea;
        m_scroll->setObjectName(QStringLiteral("PageScroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->setWidgetResizable(true);
        delete m_windowLayout->replaceWidget(m_tabs, m_scroll);
        m_scroll->setWidget(m_tabs);
        // A control the keyboard reaches is scrolled into view.
        QObject::connect(qApp, &QApplication::focusChanged, m_scroll, [scroll = m_scroll.data()](QWidget*, QWidget* now) {
            if (now && scroll->widget() && scroll->widget()->isAncestorOf(now))
                scroll->ensureWidgetVisible(now);
        });
        m_reordered();
    }
    // As large as the pages, less what the room lacks, and the scroll bars
    // that then take their place.
    const QSize pages = m_tabs->minimumSize();
    const int bar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    m_scroll->setFixedSize(pages);
    m_windowLayout->activate();
    const QSize around = m_window->sizeHint() - pages;
    QSize area = pages;
    const bool tooTall = around.height() + pages.height() > room.height();
    const bool tooWide = around.width() + pages.width() + (tooTall ? bar : 0) > room.width();
    area.setHeight(qMin(pages.height() + (tooWide ? bar : 0), room.height() - around.height()));
    area.setWidth(qMin(pages.width() + (tooTall ? bar : 0), room.width() - around.width()));
    m_scroll->setFixedSize(area.expandedTo(QSize(bar * 3, bar * 3)));
    m_windowLayout->invalidate();
    m_windowLayout->activate();
}

}  // namespace kestrova
