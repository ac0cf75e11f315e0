#pragma once

#include <QDialog>
#include <QFont>
#include <cstdint>

#include "MessageTexts.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;

// The text-font dialog: holds the one text font of the main window and its colour value, and
// offers an Apply button that updates them while the dialog stays open. exec() runs it modally
// starting from the held font: OK stores the choice (QDialog::Accepted); Cancel keeps whatever
// Apply stored meanwhile.
//
// Its controls exist from the first showing (or LoadSelection) on, under the object names
// FaceBox, StyleBox (Regular, Bold, Italic, Bold Italic), SizeBox (points), UnderlineBox,
// StrikeOutBox, ColorBox (item data: the colour value; "Custom..." last), Sample, OkButton,
// CancelButton and ApplyButton.
class TextFontDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TextFontDialog(QWidget* parent = nullptr);

  // Family, pixel size, bold, italic, underline, strike-out.
  QFont TextFont() const { return font_; }
  void SetTextFont(const QFont& font);

  // A colour value (see ColorValue.h); initially the window-text system colour.
  std::int32_t TextColor() const { return color_; }
  void SetTextColor(std::int32_t value);

  // The language its controls are named in when they are made, at the first showing.
  void SetLanguage(zandrix::Language language) { language_ = language; }

  // Loads the held font and colour into the dialog's controls (every showing does this).
  void LoadSelection();

  void setVisible(bool visible) override;

  // The choice currently shown in the dialog (the held font and colour before it was shown).
  QFont SelectedFont() const;
  std::int32_t SelectedColor() const;

 signals:
  // Emitted after Apply has stored the dialog's selection as the held font and colour.
  void applied();

 private:
  void buildControls();
  void storeSelection();
  void updateSample();
  void colorActivated(int index);
  int addCustomColor(std::int32_t value);

  QFont font_;
  std::int32_t color_;
  zandrix::Language language_ = zandrix::Language::English;

  QFontComboBox* faceBox_ = nullptr;
  QComboBox* styleBox_ = nullptr;
  QComboBox* sizeBox_ = nullptr;
  QCheckBox* underlineBox_ = nullptr;
  QCheckBox* strikeOutBox_ = nullptr;
  QComboBox* colorBox_ = nullptr;
  QLabel* sample_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* applyButton_ = nullptr;
  int lastColorIndex_ = 0;
  // The size as loaded, so that an untouched size field keeps the exact pixel height.
  int loadedPixels_ = 13;
  QString loadedPoints_;
};
