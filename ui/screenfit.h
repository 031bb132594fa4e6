#pragma once

#include <QPointer>
#include <QSize>

#include <array>
#include <functional>

class QBoxLayout;
class QScrollArea;
class QWidget;

namespace kestrova {

class CalculationPage;
class SSTab;

// Keeps a fixed-size window within the room a screen leaves it, its frame
// aside, by the way its pages are arranged. The pages' results stand below
// their inputs where that fits; else beside them (wider, lower), where that
// fits; else beside them with less room between their rows, where that
// fits; else, the last resort, the pages stacked (and tight) scroll in an
// area as large as the room leaves them, between the window's title and
// its buttons. All four pages go the same way, so the tab control keeps one
// size for them all. A window only goes on to a later way, never back, so
// that a frame reported late cannot make it flip between two.
class ScreenFit {
public:
    enum class Arrangement { Stacked, Beside, TightBeside, Scrolled };

    // pagesLayout holds tabs among the window's other parts; reordered is
    // called when the tabs have been moved into the scroll area, for the
    // window to restate its keyboard order.
    ScreenFit(QWidget* window, QBoxLayout* windowLayout, SSTab* tabs, std::array<CalculationPage*, 4> pages,
              std::function<void()> reordered);

    void fit(const QSize& room);
    Arrangement arrangement() const { return m_arrangement; }

private:
    bool fits(const QSize& room) const;
    void setResultsBeside(bool beside);
    void tighten();
    void scroll(const QSize& room);

    QWidget* m_window;
    QBoxLayout* m_windowLayout;
    SSTab* m_tabs;
    std::array<CalculationPage*, 4> m_pages;
    std::function<void()> m_reordered;
    QPointer<QScrollArea> m_scroll;
    Arrangement m_arrangement = Arrangement::Stacked;
};

}  // namespace kestrova
