// Second baseline for the start-up probe: the empty dialog with one label of
// Chinese text in the window's font. No window can show Chinese without
// loading a CJK font, and this probe pays for that and little else: the font
// database, one CJK face, shaping and drawing a few of its glyphs. Set beside
// the other two, it splits what the Kestrova window costs over the empty
// dialog into the font and the rest.
#include "firstpaint.h"

#include "ui/windowlook.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog window;
    window.setFont(kestrova::WindowFont());
    auto* layout = new QVBoxLayout(&window);
    // The captions of the three tabs.
    layout->addWidget(new QLabel(QStringLiteral("花键  键  轴")));
    return kestrova::bench::RunUntilFirstPaint(window);
}
