#pragma once

// What the window program takes from its command line: --help and --version,
// which print and end the program, the options of the Qt toolkit, and one
// file to open. Anything else is refused, so that a mistyped option is
// told, not silently ignored.
//
//   if (auto status = AnswerInformationOptions(argc, argv)) return *status;
//   QApplication app(argc, argv);   // takes Qt's own options out
//   if (auto status = RefuseLeftArguments(QCoreApplication::arguments())) return *status;
//   ... window.files().openFile(FileToOpen(QCoreApplication::arguments()))

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrova {

// Before the QApplication, so that neither needs a display: prints the
// usage or the version to standard output and gives the exit status 0 (or 2
// if standard output cannot be written); empty when neither is asked for.
std::optional<int> AnswerInformationOptions(int argc, char* argv[]);

// After the QApplication has taken its own options out of the arguments:
// with anything left beside the program's name but one file name, says so
// on standard error and gives the exit status 2; empty otherwise.
std::optional<int> RefuseLeftArguments(const QStringList& arguments);

// The file the program opens at start; empty for none.
QString FileToOpen(const QStringList& arguments);

}  // namespace kestrova
