#include "windowframe.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kestrova::testing {

namespace {

QString XWindowInfo(const QStringList& arguments)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), arguments);
    if (!info.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(info.readAllStandardOutput());
}

int XInfoNumber(const QString& info, const QString& field)
{
    const QRegularExpression pattern(field + QStringLiteral(":\\s*(-?\\d+)"));
    return pattern.match(info).captured(1).toInt();
}

}  // namespace

QRect FramedWindow(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return window->frameGeometry();
    return FramedXWindow(QStringLiteral("0x%1").arg(window->winId(), 0, 16), window->devicePixelRatioF());
}

QRect FramedXWindow(const QString& id, double scale)
{
    const QString tree = XWindowInfo({QStringLiteral("-children"), QStringLiteral("-id"), id});
    const QString parent = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(tree).captured(1);
    const QString frame = XWindowInfo({QStringLiteral("-id"), parent});
    // The server counts device pixels; Qt's geometry is in scaled ones.
    const auto scaled = [&frame, scale](const char* field) {
        return qRound(XInfoNumber(frame, QString::fromLatin1(field)) / scale);
    };
    return {scaled("Absolute upper-left X"), scaled("Absolute upper-left Y"), scaled("Width"), scaled("Height")};
}

}  // namespace kestrova::testing
