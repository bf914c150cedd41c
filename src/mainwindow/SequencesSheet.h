#pragma once

class Tocsinet;

// How the main window opens the sequences sheet (the sequence editor and library) over itself: the
// real sheet, WindowSequences, or in tests a scripted one.
class SequencesSheet {
public:
  virtual ~SequencesSheet() = default;
  // Shows the sheet over the main window and returns when it closes. How it closed is left in
  // Globals.Button: the localized Start text (Globals.SequenceLine, the sequence flags and
  // Globals.IndexSequence 0 set, the sequence saved), "Ok" (the flags set) or "Cancel".
  virtual void showModalWithin(Tocsinet &main) = 0;

  static SequencesSheet &current();
  static void setCurrent(SequencesSheet *sheet); // nullptr restores the real one
  static SequencesSheet &real();                 // WindowSequences.cpp
};
