// Baseline for the start-up probe: the same process, linked the same way,
// showing an empty dialog instead of the Kestrova window. The difference
// between the two is what building the window costs.
#include "firstpaint.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog window;
    return kestrova::bench::RunUntilFirstPaint(window);
}
