/*
 * Keeps a held font and colour apart from what the controls show. Each showing runs LoadSelection,
 * which makes the controls if needed and fills them from the held values. Changes in the controls
 * redraw the sample through SelectedFont and SelectedColor, which read the controls and alter
 * nothing held. Only OK and Apply write the choice back, through storeSelection. Sizes are the
 * delicate part: the controls speak in whole points, the held font in pixels.
 */
#include "FontDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "Accessibility.h"
#include "ColorValue.h"

namespace {

// The values are the row numbers of the style box, and bold (1) plus italic (2) makes bold italic
// (3); LoadSelection relies on that sum.
enum StyleIndex { kRegular, kBold, kItalic, kBoldItalic };

struct NamedColor {
  const char* name;
  std::int32_t value;
};

// The sixteen basic colours, as explicit values red + 256 * green + 65536 * blue.
constexpr NamedColor kBasicColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
};

// Only suggestions: the size box is editable and takes other whole sizes too.
constexpr int kPointSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Sizes are shown in points, as font dialogs do, and kept in pixels. Both conversions round
// halves away from zero.
int DotsPerInch(const QWidget* widget) {
  // The fallback keeps the divisor in PointsFromPixels above zero.
  const int dpi = widget->logicalDpiY();
  return dpi > 0 ? dpi : 96;
}
int PointsFromPixels(int pixels, int dpi) {
  // At 96 dots per inch 13 pixels are 9.75 points, shown as 10.
  return static_cast<int>(std::lround(pixels * 72.0 / dpi));
}
int PixelsFromPoints(int points, int dpi) {
  return static_cast<int>(std::lround(points * static_cast<double>(dpi) / 72.0));
}

QIcon Swatch(const QColor& color) {
  QPixmap pixmap(16, 12);
  pixmap.fill(color);
  QPainter painter(&pixmap);
  // The outline is drawn one pixel beyond the given width and height, so 15 by 11 just fills the
  // 16 by 12 pixmap.
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, 15, 11);
  return QIcon(pixmap);
}

}  // namespace

TextFontDialog::TextFontDialog(QWidget* parent)
    : QDialog(parent), color_(zandrix::kWindowTextColor) {
  setWindowTitle(tr("Font"));
  font_.setFamily(QStringLiteral("Arial"));
  font_.setPixelSize(13);
}

// Showing a dialog that is already visible does not reload it, so choices not yet stored survive.
void TextFontDialog::setVisible(bool visible) {
  // Every showing starts from the held font and colour.
  if (visible && !isVisible())
    LoadSelection();
  QDialog::setVisible(visible);
}

// The controls are made when the dialog is first needed: the face list reads the whole font
// database, which would otherwise delay every start of the program.
void TextFontDialog::buildControls() {
  faceBox_ = new QFontComboBox(this);
  styleBox_ = new QComboBox(this);
  sizeBox_ = new QComboBox(this);
  underlineBox_ = new QCheckBox(tr("&Underline"), this);
  strikeOutBox_ = new QCheckBox(tr("Stri&keout"), this);
  colorBox_ = new QComboBox(this);
  sample_ = new QLabel(QStringLiteral("AaBbYyZz"), this);

  faceBox_->setObjectName(QStringLiteral("FaceBox"));
  faceBox_->setEditable(true);
  styleBox_->setObjectName(QStringLiteral("StyleBox"));
  // The order must match StyleIndex, since the row number is read back as the style.
  styleBox_->addItems({tr("Regular"), tr("Bold"), tr("Italic"), tr("Bold Italic")});
  sizeBox_->setObjectName(QStringLiteral("SizeBox"));
  sizeBox_->setEditable(true);
  // Without this, Enter in the field would add the typed size to the list.
  sizeBox_->setInsertPolicy(QComboBox::NoInsert);
  // The validator still lets an unfinished entry such as an empty field or "0" stand while typing,
  // so SelectedFont checks the number again.
  sizeBox_->setValidator(new QIntValidator(1, 9999, sizeBox_));
  for (int points : kPointSizes) sizeBox_->addItem(QString::number(points));
  underlineBox_->setObjectName(QStringLiteral("UnderlineBox"));
  strikeOutBox_->setObjectName(QStringLiteral("StrikeOutBox"));

  colorBox_->setObjectName(QStringLiteral("ColorBox"));
  colorBox_->addItem(Swatch(zandrix::ColorFromValue(zandrix::kWindowTextColor, palette())),
                     tr("Window text"), zandrix::kWindowTextColor);
  for (const NamedColor& color : kBasicColors) {
    colorBox_->addItem(Swatch(zandrix::ColorFromValue(color.value, palette())), tr(color.name),
                       color.value);
  }
  // This entry has no item data, which is how colorActivated and SelectedColor tell it from a real
  // colour.
  colorBox_->addItem(tr("Custom..."));

  sample_->setObjectName(QStringLiteral("Sample"));
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumSize(180, 60);
  sample_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  okButton_ = buttons->addButton(QDialogButtonBox::Ok);
  cancelButton_ = buttons->addButton(QDialogButtonBox::Cancel);
  applyButton_ = buttons->addButton(QDialogButtonBox::Apply);
  okButton_->setObjectName(QStringLiteral("OkButton"));
  cancelButton_->setObjectName(QStringLiteral("CancelButton"));
  applyButton_->setObjectName(QStringLiteral("ApplyButton"));
  okButton_->setDefault(true);

  auto* fontForm = new QFormLayout;
  fontForm->addRow(tr("&Font:"), faceBox_);
  fontForm->addRow(tr("Font st&yle:"), styleBox_);
  fontForm->addRow(tr("&Size:"), sizeBox_);

  auto* effects = new QGroupBox(tr("Effects"), this);
  auto* effectsLayout = new QGridLayout(effects);
  effectsLayout->addWidget(strikeOutBox_, 0, 0, 1, 2);
  effectsLayout->addWidget(underlineBox_, 1, 0, 1, 2);
  auto* colorLabel = new QLabel(tr("&Color:"), effects);
  colorLabel->setBuddy(colorBox_);
  effectsLayout->addWidget(colorLabel, 2, 0);
  effectsLayout->addWidget(colorBox_, 2, 1);

  auto* sampleBox = new QGroupBox(tr("Sample"), this);
  auto* sampleLayout = new QVBoxLayout(sampleBox);
  sampleLayout->addWidget(sample_);

  auto* lower = new QHBoxLayout;
  lower->addWidget(effects);
  lower->addWidget(sampleBox, 1);

  auto* left = new QVBoxLayout;
  left->addLayout(fontForm);
  left->addLayout(lower);

  auto* top = new QHBoxLayout(this);
  top->addLayout(left, 1);
  top->addWidget(buttons);

  // The signals are connected after the boxes are filled, so filling them does not run
  // updateSample. OK stores before it accepts, so that whoever called exec() finds the new font.
  connect(okButton_, &QPushButton::clicked, this, [this] {
    storeSelection();
    accept();
  });
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(applyButton_, &QPushButton::clicked, this, [this] {
    storeSelection();
    emit applied();
  });
  connect(faceBox_, &QComboBox::currentTextChanged, this, &TextFontDialog::updateSample);
  connect(styleBox_, &QComboBox::currentIndexChanged, this, &TextFontDialog::updateSample);
  connect(sizeBox_, &QComboBox::currentTextChanged, this, &TextFontDialog::updateSample);
  connect(underlineBox_, &QCheckBox::toggled, this, &TextFontDialog::updateSample);
  connect(strikeOutBox_, &QCheckBox::toggled, this, &TextFontDialog::updateSample);
  // Unlike currentIndexChanged, activated comes only from the user's own choice, so setting the
  // index in code never opens the colour picker.
  connect(colorBox_, &QComboBox::activated, this, &TextFontDialog::colorActivated);
  connect(colorBox_, &QComboBox::currentIndexChanged, this, &TextFontDialog::updateSample);
  zandrix::ApplyAccessibleNames(this, language_);
}

void TextFontDialog::SetTextFont(const QFont& font) {
  font_ = font;
  if (font_.pixelSize() <= 0) {
    // A font given in points: keep it in pixels from here on.
    const qreal points = font_.pointSizeF() > 0 ? font_.pointSizeF() : 10;
    // Converted here from the fractional size, as PixelsFromPoints takes whole points: at 96 dots
    // per inch 10.5 points give 14 pixels, but 10 would give 13.
    font_.setPixelSize(static_cast<int>(std::lround(points * DotsPerInch(this) / 72.0)));
  }
}

void TextFontDialog::SetTextColor(std::int32_t value) {
  color_ = value;
}

void TextFontDialog::LoadSelection() {
  if (faceBox_ == nullptr)
    buildControls();
  // The face box stays silent until the end of the load; the call to updateSample there shows the
  // complete result.
  const QSignalBlocker blockFace(faceBox_);
  faceBox_->setCurrentFont(font_);
  // An uninstalled family stays as written rather than becoming its substitute.
  faceBox_->setEditText(font_.family());
  styleBox_->setCurrentIndex((font_.bold() ? kBold : kRegular) + (font_.italic() ? kItalic : 0));
  // The loaded pair is set before the size box changes, because each change of its text makes
  // SelectedFont compare against it.
  loadedPixels_ = font_.pixelSize();
  loadedPoints_ = QString::number(PointsFromPixels(loadedPixels_, DotsPerInch(this)));
  const int sizeIndex = sizeBox_->findText(loadedPoints_);
  if (sizeIndex >= 0)
    sizeBox_->setCurrentIndex(sizeIndex);
  // Needed for sizes not in the list: 100 pixels at 96 dots per inch show as 75.
  sizeBox_->setEditText(loadedPoints_);
  underlineBox_->setChecked(font_.underline());
  strikeOutBox_->setChecked(font_.strikeOut());
  int colorIndex = colorBox_->findData(color_);
  // A colour not yet listed gets its own entry, which later loads then find.
  if (colorIndex < 0)
    colorIndex = addCustomColor(color_);
  colorBox_->setCurrentIndex(colorIndex);
  lastColorIndex_ = colorIndex;
  updateSample();
}

QFont TextFontDialog::SelectedFont() const {
  if (faceBox_ == nullptr)
    return font_;
  // Starting from the held font keeps the attributes that have no control here, and the old family
  // or size where a field is empty or does not read.
  QFont font = font_;
  const QString family = faceBox_->currentText().trimmed();
  if (!family.isEmpty())
    font.setFamily(family);
  const int style = styleBox_->currentIndex();
  font.setBold(style == kBold || style == kBoldItalic);
  font.setItalic(style == kItalic || style == kBoldItalic);
  const QString sizeText = sizeBox_->currentText().trimmed();
  bool ok = false;
  const int points = sizeText.toInt(&ok);
  // An unchanged size keeps its exact pixel height: 14 pixels show as 11 points, which would
  // come back as 15 pixels.
  if (sizeText == loadedPoints_)
    font.setPixelSize(loadedPixels_);
  else if (ok && points > 0)
    font.setPixelSize(std::max(1, PixelsFromPoints(points, DotsPerInch(this))));
  font.setUnderline(underlineBox_->isChecked());
  font.setStrikeOut(strikeOutBox_->isChecked());
  return font;
}

std::int32_t TextFontDialog::SelectedColor() const {
  if (colorBox_ == nullptr)
    return color_;
  // While "Custom..." is the current entry there is no data, and the held colour stands in.
  const QVariant data = colorBox_->currentData();
  return data.isValid() ? data.toInt() : color_;
}

void TextFontDialog::storeSelection() {
  font_ = SelectedFont();
  color_ = SelectedColor();
  // The stored size becomes the new reference. If 14 pixels were loaded as 11 points and 12 was
  // then applied, typing 11 must convert afresh to 15 pixels, not bring back the old 14.
  loadedPixels_ = font_.pixelSize();
  loadedPoints_ = QString::number(PointsFromPixels(loadedPixels_, DotsPerInch(this)));
}

void TextFontDialog::updateSample() {
  sample_->setFont(SelectedFont());
  QPalette samplePalette = sample_->palette();
  // A label draws its text in the WindowText role. The colour is looked up with the dialog's
  // palette, not the sample's, whose role is overwritten here.
  samplePalette.setColor(QPalette::WindowText, zandrix::ColorFromValue(SelectedColor(), palette()));
  sample_->setPalette(samplePalette);
}

void TextFontDialog::colorActivated(int index) {
  if (colorBox_->itemData(index).isValid()) {
    lastColorIndex_ = index;
    return;
  }
  // "Custom...": pick any colour; cancelling returns to the previous choice.
  const QColor start =
      zandrix::ColorFromValue(colorBox_->itemData(lastColorIndex_).toInt(), palette());
  const QColor chosen = QColorDialog::getColor(start, this, tr("Color"));
  int newIndex = lastColorIndex_;
  if (chosen.isValid()) {
    const std::int32_t value = zandrix::ValueFromColor(chosen);
    // A colour already listed is selected again rather than added twice.
    newIndex = colorBox_->findData(value);
    if (newIndex < 0)
      newIndex = addCustomColor(value);
  }
  // "Custom..." is still current here, so the index must move off it, also after a cancel.
  colorBox_->setCurrentIndex(newIndex);
  lastColorIndex_ = newIndex;
}

int TextFontDialog::addCustomColor(std::int32_t value) {
  const QColor color = zandrix::ColorFromValue(value, palette());
  const QString name = zandrix::IsSystemColor(value)
                           ? tr("System colour %1").arg(value & 0x7FFFFFFF)
                           : color.name(QColor::HexRgb).toUpper();
  // Custom entries go just before "Custom...", which stays last.
  const int index = colorBox_->count() - 1;
  // Earlier entries keep their indexes, so lastColorIndex_ stays valid. The first custom colour
  // takes index 17 of the 18 entries and moves "Custom..." to 18.
  colorBox_->insertItem(index, Swatch(color), name, value);
  return index;
}
