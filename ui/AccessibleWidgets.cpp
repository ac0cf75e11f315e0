/*
 * Gives screen readers their view of several widgets through a factory that Qt consults when it
 * needs an interface for an object. The factory decides by class name and by dynamic properties,
 * which the marking functions set before any interface Qt had already made is dropped. The
 * interfaces keep no copy of the widget's data: queries read the live widget, and edits and
 * actions go back to it. Install the factory before marking widgets, or the first query still
 * yields Qt's interface.
 */
#include "AccessibleWidgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "SpinEdit.h"

namespace zandrix {

namespace {

constexpr char kPictureButtonProperty[] = "zandrixPictureButton";
constexpr char kStatusLineProperty[] = "zandrixStatusLine";
constexpr char kAnnouncementProperty[] = "zandrixAnnouncement";

// Qt gives a spin box's field no interface of its own; the spin box reads and edits the text.
class SpinEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleValueInterface,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
 public:
  explicit SpinEditAccessible(SpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  QString text(QAccessible::Text t) const override {
    // The value text is the raw field, so half-typed input is reported as it stands; the other
    // kinds of text come from Qt's widget interface.
    if (t == QAccessible::Value)
      return field()->text();
    return QAccessibleWidget::text(t);
  }

  // Each cast to the exact base matters: with several bases the interface pointers differ from one
  // another, and the caller casts the void* straight back to the interface type it asked for.
  // Returning plain `this` would hand it the wrong subobject.
  void* interface_cast(QAccessible::InterfaceType t) override {
    switch (t) {
      case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface*>(this);
      case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
      case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
      default:
        return QAccessibleWidget::interface_cast(t);
    }
  }

  // The value as the program reads it: the field as typed, unclamped.
  QVariant currentValue() const override { return spin()->Value(); }
  void setCurrentValue(const QVariant& value) override { spin()->SetValue(value.toInt()); }
  QVariant maximumValue() const override { return spin()->Maximum(); }
  QVariant minimumValue() const override { return spin()->Minimum(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled())
      names << increaseAction() << decreaseAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (!widget()->isEnabled())
      return;
    if (action == increaseAction()) {
      spin()->stepBy(1);
    } else if (action == decreaseAction()) {
      spin()->stepBy(-1);
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  // The field's text, caret and selection.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // Only index 0 exists, and an answer of 0, 0 stands for no selection. For "12345" with "34"
    // selected, start is 2 and end is 2 + 2 = 4, one past the last selected character.
    if (index == 0 && field()->hasSelectedText()) {
      *start = field()->selectionStart();
      *end = *start + static_cast<int>(field()->selectedText().size());
    }
  }
  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int /*index*/) override { field()->deselect(); }
  void setSelection(int /*index*/, int start, int end) override {
    // QLineEdit wants a length where the accessibility call gives an end: 2 to 5 becomes start 2,
    // length 3.
    field()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    return field()->text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(field()->text().size()); }
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& point) const override {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int /*end*/) override { field()->setCursorPosition(start); }
  QString attributes(int /*offset*/, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // Edits go through the field as typing would, so its validation holds.
  void deleteText(int start, int end) override {
    field()->setSelection(start, end - start);
    field()->del();
  }
  void insertText(int offset, const QString& text) override {
    // Placing the caret clears any selection; insert() would otherwise replace the selected text
    // instead of adding to it.
    field()->setCursorPosition(offset);
    field()->insert(text);
  }
  void replaceText(int start, int end, const QString& text) override {
    // insert() overwrites the selection: replacing 2 to 4 of "12345" with "67" selects "34" and
    // leaves "12675", if the field accepts it.
    field()->setSelection(start, end - start);
    field()->insert(text);
  }

 private:
  SpinEdit* spin() const { return static_cast<SpinEdit*>(widget()); }
  // SpinEdit must have a QLineEdit among its descendants, as the methods above use the result
  // directly.
  QLineEdit* field() const { return spin()->findChild<QLineEdit*>(); }
};

class PictureButtonAccessible final : public QAccessibleWidget {
 public:
  explicit PictureButtonAccessible(QToolButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  // Without a name of its own a picture button is named by its hint.
  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
      text = button()->toolTip();
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    // A checked button reports pressed even when released; an unchecked one reports it only while
    // it is held down.
    state.pressed = button()->isChecked() || button()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) {
      names << pressAction();
      if (button()->isCheckable())
        names << toggleAction();
    }
    return names + QAccessibleWidget::actionNames();
  }

  // Both act as a click does, so the button's handler runs and keeps its rules (the flag that
  // is down stays down and applies its language again).
  void doAction(const QString& action) override {
    if (!widget()->isEnabled())
      return;
    if (action == pressAction() || (action == toggleAction() && button()->isCheckable())) {
      // A zero timer runs click() from the event loop after doAction has returned. The button is
      // the timer's receiver, so the click is dropped if the button is deleted first, and click()
      // itself ignores a button disabled in the meantime.
      QTimer::singleShot(0, button(), &QAbstractButton::click);
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
};

class StatusLineAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit StatusLineAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
      text = label()->text();
    return text;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // Read-only text without a caret or selection.
  void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int start, int end) const override {
    return label()->text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(label()->text().size()); }
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*start*/, int /*end*/) override {}
  QString attributes(int /*offset*/, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

class AnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(QWidget* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    // Read from the property on each query, so a kept interface reports the latest text without
    // being remade.
    if (t == QAccessible::Name)
      return widget()->property(kAnnouncementProperty).toString();
    return QAccessibleWidget::text(t);
  }
};

// Called for each class of an object's class chain, most derived first; a null answer leaves
// the object to the next factory or class.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // The name is a class in the object's own chain, which is what makes the casts below valid. A
  // class derived from SpinEdit can get this interface too, once the walk reaches the SpinEdit
  // level.
  if (className == QLatin1String("SpinEdit"))
    return new SpinEditAccessible(static_cast<SpinEdit*>(object));
  if (className == QLatin1String("QToolButton") &&
      object->property(kPictureButtonProperty).toBool())
    return new PictureButtonAccessible(static_cast<QToolButton*>(object));
  if (className == QLatin1String("QLabel") && object->property(kStatusLineProperty).toBool())
    return new StatusLineAccessible(static_cast<QLabel*>(object));
  // Every widget's chain passes through QWidget, so the property has to tell the announcer apart.
  // isValid() asks only whether it was set: an announcer counts before its first announcement.
  if (className == QLatin1String("QWidget") && object->property(kAnnouncementProperty).isValid())
    return new AnnouncerAccessible(static_cast<QWidget*>(object));
  // The graph is a picture, named by its title and described by its roots.
  if (className == QLatin1String("zandrix::graph::GraphView"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  return nullptr;
}

// A null pointer gives false, since dynamic_cast of null is null. The graph's plain
// QAccessibleWidget has no type of its own to test for, so it counts as not ours.
bool IsOurs(QAccessibleInterface* iface) {
  return dynamic_cast<SpinEditAccessible*>(iface) != nullptr ||
         dynamic_cast<PictureButtonAccessible*>(iface) != nullptr ||
         dynamic_cast<StatusLineAccessible*>(iface) != nullptr ||
         dynamic_cast<AnnouncerAccessible*>(iface) != nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void UseOwnInterface(QObject* object) {
  // The query returns the kept interface or makes one, which is ours if the factory and the mark
  // are already in place; then nothing is dropped. Deleting by id also takes the interface out of
  // Qt's cache, so the next query asks the factories afresh.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (iface != nullptr && !IsOurs(iface)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

void MarkAsPictureButton(QWidget* button) {
  // The property goes first so that the query inside UseOwnInterface already finds the mark. The
  // factory looks for it at the QToolButton level only; on another kind of widget it has no
  // effect.
  button->setProperty(kPictureButtonProperty, true);
  UseOwnInterface(button);
}

void MarkAsStatusLine(QWidget* label) {
  label->setProperty(kStatusLineProperty, true);
  UseOwnInterface(label);
}

QWidget* MakeAnnouncer(QWidget* window) {
  auto* announcer = new QWidget(window);
  announcer->setObjectName(QStringLiteral("Announcer"));
  announcer->setGeometry(0, 0, 0, 0);
  announcer->setFocusPolicy(Qt::NoFocus);
  announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
  announcer->setProperty(kAnnouncementProperty, QString());
  UseOwnInterface(announcer);
  return announcer;
}

void Announce(QWidget* announcer, const QString& text) {
  // Set before the event and before the early return: a listener that asks for the name on the
  // event gets the new text, and one that starts later finds the last announcement.
  announcer->setProperty(kAnnouncementProperty, text);
  if (!QAccessible::isActive())
    return;
  // It stays shown; each announcement tells that it shows (again) with its new name.
  QAccessibleEvent event(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

}  // namespace zandrix
