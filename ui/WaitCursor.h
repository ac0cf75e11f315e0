#pragma once

// The wait cursor over every window of the program for as long as one of these lives, however
// its scope ends. Scopes nest: the cursor goes back only when the outermost one ends.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  // Without a GUI application there is no cursor to show.
  bool shown_ = false;
};
