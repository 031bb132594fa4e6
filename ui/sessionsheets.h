#pragma once

// The sheets of the session: every sheet a run of a page or an accepted
// standard-part proposal made since the program started, newest last, so
// that the user can gather some of them into one document. Held in memory
// only, and only the latest Capacity of them: a long session does not grow
// without end.

#include "core/sheet.h"

#include <QDateTime>
#include <QObject>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace kestrova {

struct SessionSheet {
    std::uint64_t Id = 0;  // counted from 1 through the session, never reused
    QDateTime Made;
    Sheet Content;
    // Whether the sheet's title block is its own, as the user edited it in
    // the sheet's window; any other sheet takes the session's.
    bool OwnBlock = false;
};

class SessionSheets : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t Capacity = 200;

    explicit SessionSheets(QObject* parent = nullptr);

    // Keeps the sheet, dated today where it has no date, dropping the oldest
    // beyond Capacity; its id.
    std::uint64_t add(Sheet sheet);
    const std::deque<SessionSheet>& sheets() const { return m_sheets; }
    // The kept sheet of that id; null once it has been dropped.
    const SessionSheet* find(std::uint64_t id) const;
    // The title block as the user edited it in the sheet's window; the sheet
    // keeps its date.
    void setTitleBlock(std::uint64_t id, const TitleBlock& block);

    // The session's sheets of the window that widget belongs to (its own or
    // one it was opened from); null outside a session's window.
    static SessionSheets* of(const QObject* widget);

signals:
    void added(std::uint64_t id);
    void changed(std::uint64_t id);

private:
    std::deque<SessionSheet> m_sheets;
    std::uint64_t m_lastId = 0;
};

// Keeps the sheet in the session of the window that widget belongs to,
// where there is one and a sheet.
void KeepInSession(const QObject* widget, const std::optional<Sheet>& sheet);

}  // namespace kestrova
