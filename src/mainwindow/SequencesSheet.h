#pragma once

class QWidget;

// How the main window opens the sequences sheet (the sequence editor and library) over itself: the
// real sheet, WindowSequences, or in tests a scripted one.
class SequencesSheet {
public:
  virtual ~SequencesSheet() = default;
  // Shows the sheet over the main window and returns when it closes. How it closed is left in
  // Globals.Button: the localized Start text (Globals.SequenceLine, the sequence flags and
  // Globals.IndexSequence 0 set, the sequence saved), "Ok" (the flags set) or "Cancel".
  virtual void showModalWithin(QWidget &main) = 0;

  // The installed sheet, else the real one.
  static SequencesSheet &current();
  static void setCurrent(SequencesSheet *sheet); // nullptr restores the real one
  // The real one is linked by the application object (WindowSequences' opener). With none linked
  // the sheet closes at once with "Cancel".
  static void setReal(SequencesSheet *sheet);
};
