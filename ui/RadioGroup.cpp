#include "RadioGroup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

QRect EtchedGroupBox::ChildArea() const {
  const int top = fontMetrics().height();
  return QRect(2, top, width() - 4, height() - top - 2);
}

void EtchedGroupBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const QString caption = title().isEmpty() ? QString() : QStringLiteral(" %1 ").arg(title());
  const QRect captionRect(6, 0, metrics.horizontalAdvance(caption), metrics.height());
  // The frame line stops short of the caption; whatever lies behind shows through there.
  painter.setClipRegion(QRegion(rect()).subtracted(captionRect));
  const int lineY = metrics.height() / 2;
  const QRect frame(0, lineY, width() - 1, height() - lineY - 1);
  // Etched: a shadow line with a highlight line one pixel below and to the right.
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  if (caption.isEmpty())
    return;
  painter.setClipping(false);
  // The caption may carry an accelerator "&": show it underlined, as the style would.
  style()->drawItemText(&painter, captionRect,
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                        isEnabled(), caption, QPalette::WindowText);
}

RadioGroup::RadioGroup(QWidget* parent) : EtchedGroupBox(parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  connect(group_, &QButtonGroup::idToggled, this, &RadioGroup::buttonToggled);
  setFocusPolicy(Qt::NoFocus);
}

QRadioButton* RadioGroup::Button(int index) const {
  return index >= 0 && index < Count() ? buttons_[index] : nullptr;
}

void RadioGroup::setCurrentIndex(int index) {
  index = std::clamp(index, -1, Count() - 1);
  if (index == currentIndex_)
    return;
  // The index is stored before the buttons move, so buttonToggled sees no user choice.
  currentIndex_ = index;
  select(index);
  if (index >= 0)
    emit currentIndexChanged(currentIndex_);
}

void RadioGroup::updateTabStop() {
  // As in a Windows radio group, Tab stops once: at the selected item, or the first when none
  // is selected. The arrow keys move between the items.
  const int stop = currentIndex_ >= 0 ? currentIndex_ : 0;
  for (int i = 0; i < Count(); ++i)
    buttons_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::select(int index) {
  updateTabStop();
  if (index < 0) {
    // An exclusive group refuses to uncheck its last checked button.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_) button->setChecked(false);
    group_->setExclusive(true);
  } else {
    buttons_[index]->setChecked(true);
  }
}

void RadioGroup::buttonToggled(int id, bool checked) {
  if (!checked || id == currentIndex_)
    return;
  currentIndex_ = id;
  updateTabStop();
  emit currentIndexChanged(currentIndex_);
}

void RadioGroup::SetItems(const QStringList& items) {
  if (items.size() == Count()) {
    for (int i = 0; i < Count(); ++i) buttons_[i]->setText(items[i]);
    return;
  }
  for (QRadioButton* button : buttons_) delete button;
  buttons_.clear();
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    button->setObjectName(QStringLiteral("%1Item%2").arg(objectName()).arg(i));
    button->installEventFilter(this);
    group_->addButton(button, i);
    buttons_.push_back(button);
    button->show();
  }
  // A shorter list may have lost the selected item; that is no user choice, so no notification.
  if (currentIndex_ >= Count())
    currentIndex_ = -1;
  if (currentIndex_ >= 0) {
    const int index = currentIndex_;
    buttons_[index]->setChecked(true);
  }
  updateTabStop();
  layoutButtons();
}

void RadioGroup::SetItemText(int index, const QString& text) {
  if (QRadioButton* button = Button(index))
    button->setText(text);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  EtchedGroupBox::resizeEvent(event);
  layoutButtons();
}

void RadioGroup::changeEvent(QEvent* event) {
  EtchedGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    layoutButtons();
}

void RadioGroup::layoutButtons() {
  if (buttons_.isEmpty())
    return;
  // One column: the items share the client height evenly, each centred in its row, but never
  // lower than the radio indicator, which would clip it.
  const QRect client = ChildArea();
  const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
  const int rowHeight =
      std::max(client.height() / static_cast<int>(buttons_.size()), indicator + 1);
  for (int i = 0; i < Count(); ++i) {
    QRadioButton* button = buttons_[i];
    button->setGeometry(client.left() + 6, client.top() + i * rowHeight,
                        std::max(0, client.width() - 8), rowHeight);
  }
}

void RadioGroup::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc belong to the window's default and cancel buttons.
  event->ignore();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int current = buttons_.indexOf(static_cast<QRadioButton*>(watched));
    int next = -1;
    switch (key->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left:
        next = current <= 0 ? Count() - 1 : current - 1;
        break;
      case Qt::Key_Down:
      case Qt::Key_Right:
        next = current + 1 >= Count() ? 0 : current + 1;
        break;
      default:
        break;
    }
    if (next >= 0 && current >= 0) {
      // As in a Windows radio group the arrows wrap around and select the item they reach.
      buttons_[next]->setFocus(Qt::TabFocusReason);
      setCurrentIndex(next);
      return true;
    }
  }
  return EtchedGroupBox::eventFilter(watched, event);
}
