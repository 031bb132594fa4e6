#include "adoptedpart.h"

#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace kestrova {

namespace {

constexpr const char* PartProperty = "kestrovaAdoptedPart";

QLabel* PartLabel(const QWidget* page)
{
    return page->findChild<QLabel*>(QStringLiteral("AdoptedPart"));
}

// The object whose connections watch the filled fields: the watch of one
// adoption ends with it, so an edit after the next adoption clears only that.
QObject* Watch(const QWidget* page)
{
    return page->findChild<QObject*>(QStringLiteral("AdoptedPartWatch"), Qt::FindDirectChildrenOnly);
}

}  // namespace

void ClearAdoptedPart(QWidget* page)
{
    if (QLabel* label = PartLabel(page)) {
        label->clear();
        label->hide();
    }
    page->setProperty(PartProperty, QVariant());
    if (QObject* watch = Watch(page)) {
        // The edit that clears runs in one of the watch's own connections.
        watch->setObjectName(QString());
        watch->deleteLater();
    }
}

QLabel* MakeAdoptedPartLabel()
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("AdoptedPart"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}

void ShowAdoptedPart(QWidget* page, const QString& shown, const std::string& onSheet, const QList<QLineEdit*>& filled)
{
    ClearAdoptedPart(page);
    if (QLabel* label = PartLabel(page)) {
        label->setText(QStringLiteral("已采用：") + shown);
        label->show();
    }
    page->setProperty(PartProperty, QString::fromStdString(onSheet));
    auto* watch = new QObject(page);
    watch->setObjectName(QStringLiteral("AdoptedPartWatch"));
    for (QLineEdit* field : filled)
        QObject::connect(field, &QLineEdit::textEdited, watch, [page] { ClearAdoptedPart(page); });
}

std::string AdoptedPartOf(const QWidget* page)
{
    return page->property(PartProperty).toString().toStdString();
}

}  // namespace kestrova
