#include "sessiontitleblock.h"

namespace kestrova {

SessionTitleBlock::SessionTitleBlock(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SessionTitleBlock"));
}

void SessionTitleBlock::setEntry(std::string TitleBlock::*member, const std::string& value)
{
    if (m_entries.*member == value)
        return;
    m_entries.*member = value;
    emit changed();
}

bool SessionTitleBlock::holds(const TitleBlock& block) const
{
    const TitleBlock& e = m_entries;
    return e.Project == block.Project && e.Part == block.Part && e.Position == block.Position
           && e.DesignedBy == block.DesignedBy && e.CheckedBy == block.CheckedBy && e.ReviewedBy == block.ReviewedBy
           && e.ApprovedBy == block.ApprovedBy && e.Revision == block.Revision;
}

SessionTitleBlock* SessionTitleBlock::of(const QObject* widget)
{
    for (const QObject* at = widget; at != nullptr; at = at->parent())
        if (auto* block = at->findChild<SessionTitleBlock*>(QString(), Qt::FindDirectChildrenOnly))
            return block;
    return nullptr;
}

}  // namespace kestrova
