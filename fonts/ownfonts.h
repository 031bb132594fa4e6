#pragma once

// The program's own faces: its texts cut out of Noto Serif CJK SC (the
// window) and Noto Sans CJK SC (the banner), built in. Drawing with them
// instead of the installed fonts spares the start the reading of every
// installed font; the first character they lack brings the installed fonts
// back, before it is drawn.
//
//   PrepareOwnFonts();          // before the QApplication
//   QApplication app(argc, argv);
//   InstallOwnFonts();          // before the first window
namespace kestrova {

// Starts reading fontconfig's configuration, on a thread of its own: the
// system's own rules (antialiasing, hinting, subpixel order, the user's
// settings) with none of its fonts.
void PrepareOwnFonts();

// Makes that configuration fontconfig's current one, unless 宋体 or 幼圆 is
// installed: then the window draws in those, and everything stays as the
// system has it. Adds the built-in faces and watches the
// texts that the user can bring in: what is typed, pasted or dropped into a
// field, what an input method shows there, and the texts of each window or
// menu that opens. On the first character that the faces cannot draw it
// calls UseSystemFonts().
void InstallOwnFonts();

// Returns to the system's fonts: its configuration and every installed
// font, the built-in faces kept only for families the system lacks, and
// every widget laid out anew. Does nothing unless the built-in faces are in
// use, so nothing the second time.
void UseSystemFonts();

// Whether the window draws in the built-in faces.
bool UsingOwnFonts();

}  // namespace kestrova
