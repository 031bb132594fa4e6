#pragma once

// The title block of the session: what was last typed into each field of a
// sheet window's title block, offered in the next sheet window and carried
// by what the session exports. Held in memory only: a new start of the
// program begins with an empty title block.

#include "core/titleblock.h"

#include <QObject>

#include <string>

namespace kestrova {

class SessionTitleBlock : public QObject {
    Q_OBJECT
public:
    explicit SessionTitleBlock(QObject* parent = nullptr);

    // The entries, without a date: a sheet is dated by its own run.
    const TitleBlock& entries() const { return m_entries; }
    void setEntry(std::string TitleBlock::*member, const std::string& value);
    // Whether the title block's entries are the session's, whatever its date.
    bool holds(const TitleBlock& block) const;

    // The session's title block of the window that widget belongs to (its
    // own or one it was opened from); null outside a session's window.
    static SessionTitleBlock* of(const QObject* widget);

signals:
    void changed();

private:
    TitleBlock m_entries;
};

}  // namespace kestrova
