#pragma once

// How the program starts, in two steps around its QApplication; main() and
// the start-up benchmark both go through them, so that what is timed is
// what a user starts.
//
//   PrepareProgram();
//   QApplication app(argc, argv);
//   StartProgram();
//   FormJian window;
namespace kestrova {

// Before the QApplication: what the application reads as it starts.
void PrepareProgram();

// After the QApplication, before the first window.
void StartProgram();

// After the QApplication, for a start that goes no further (arguments
// refused): what PrepareProgram set going in the background is let finish,
// so that the process does not end in the middle of it.
void AbandonProgram();

}  // namespace kestrova
