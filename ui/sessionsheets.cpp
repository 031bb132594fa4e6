#include "sessionsheets.h"

#include <QDate>

#include <algorithm>
#include <utility>

namespace kestrova {

namespace {

// The kept sheet of that id: ids rise along the list, so the search can halve it.
template <typename Sheets>
auto* Find(Sheets& sheets, std::uint64_t id)
{
    const auto at = std::lower_bound(sheets.begin(), sheets.end(), id,
                                     [](const SessionSheet& kept, std::uint64_t wanted) { return kept.Id < wanted; });
    return at != sheets.end() && at->Id == id ? &*at : nullptr;
}

}  // namespace

SessionSheets::SessionSheets(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SessionSheets"));
}

std::uint64_t SessionSheets::add(Sheet sheet)
{
    const QDateTime now = QDateTime::currentDateTime();
    if (sheet.Block.Date.empty())
        sheet.Block.Date = now.date().toString(Qt::ISODate).toStdString();
    if (m_sheets.size() == Capacity)
        m_sheets.pop_front();
    m_sheets.push_back({++m_lastId, now, std::move(sheet)});
    emit added(m_lastId);
    return m_lastId;
}

const SessionSheet* SessionSheets::find(std::uint64_t id) const
{
    return Find(m_sheets, id);
}

void SessionSheets::setTitleBlock(std::uint64_t id, const TitleBlock& block)
{
    SessionSheet* kept = Find(m_sheets, id);
    if (!kept)
        return;
    const std::string date = kept->Content.Block.Date;
    kept->Content.Block = block;
    kept->Content.Block.Date = date;
    kept->OwnBlock = true;
    emit changed(id);
}

SessionSheets* SessionSheets::of(const QObject* widget)
{
    for (const QObject* at = widget; at != nullptr; at = at->parent())
        if (auto* sheets = at->findChild<SessionSheets*>(QString(), Qt::FindDirectChildrenOnly))
            return sheets;
    return nullptr;
}

void KeepInSession(const QObject* widget, const std::optional<Sheet>& sheet)
{
    if (SessionSheets* sheets = SessionSheets::of(widget); sheets && sheet)
        sheets->add(*sheet);
}

}  // namespace kestrova
