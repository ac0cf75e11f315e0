#pragma once

#include <QGroupBox>
#include <QStringList>
#include <QVector>

class QButtonGroup;
class QRadioButton;

// A group box drawn as Windows draws one: an etched frame with the caption set into its top
// line. Qt's own group boxes put the caption above the frame, which leaves too little room in
// the 42-pixel-high groups of the main window.
class EtchedGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit EtchedGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
  explicit EtchedGroupBox(const QString& title, QWidget* parent = nullptr)
      : QGroupBox(title, parent) {}

  // Where placed children may go: inside the frame, below the caption.
  QRect ChildArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A one-column radio group with a current index, as the "Decimal point" group needs it:
// setting the index programmatically notifies as a user's click does, so a value restored from
// the settings file takes effect exactly as a user's choice would.
class RadioGroup : public EtchedGroupBox {
  Q_OBJECT

 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  int currentIndex() const { return currentIndex_; }
  // Clamps into -1..count-1; on a change moves the selection and emits currentIndexChanged()
  // for an index >= 0.
  void setCurrentIndex(int index);

  int Count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* Button(int index) const;

  // Replace texts only: the selection stays and nothing is emitted. SetItems with a different
  // count rebuilds the buttons and keeps the index when it is still valid.
  void SetItems(const QStringList& items);
  void SetItemText(int index, const QString& text);

 signals:
  // The user or setCurrentIndex chose another item; not emitted when no item is chosen (-1).
  void currentIndexChanged(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buttonToggled(int id, bool checked);
  void select(int index);
  void updateTabStop();
  void layoutButtons();

  QButtonGroup* group_;
  QVector<QRadioButton*> buttons_;
  int currentIndex_ = -1;
};
