#include "Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

#include "AccessibleNames.h"
#include "AccessibleWidgets.h"
#include "MessageTexts.h"
#include "RadioGroup.h"
#include "SpinEdit.h"

namespace zandrix {

namespace {

QString FromTable(const char* text) {
  return text == nullptr ? QString() : QString::fromUtf8(text);
}

QString SelectedItemText(const RadioGroup* group) {
  const QRadioButton* item = group->Button(group->currentIndex());
  return item == nullptr ? QString() : item->text().remove(QLatin1Char('&'));
}

// Setting an unchanged text would still tell a screen reader that it changed.
void SetName(QWidget* target, const QString& name) {
  if (target->accessibleName() != name)
    target->setAccessibleName(name);
}

void SetDescription(QWidget* target, const QString& description) {
  if (target->accessibleDescription() != description)
    target->setAccessibleDescription(description);
}

// On Linux Qt names a combo box by its current text and leaves its name to the label that
// points at it; its list and, when editable, its field are focused in its place.
void NameComboBoxParts(QComboBox* combo, const QString& name) {
  if (combo->lineEdit() != nullptr)
    SetName(combo->lineEdit(), name);
  SetName(combo->view(), name);
  for (QLabel* label : combo->window()->findChildren<QLabel*>()) {
    if (label->buddy() == combo)
      SetName(label, name);
  }
}

QWidget* AnnouncerOf(QWidget* window) {
  return window->findChild<QWidget*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly);
}

// What a change of the output pane inserted, one line a line.
QString InsertedText(QTextDocument* document, int from, int added) {
  QTextCursor cursor(document);
  cursor.setPosition(from);
  cursor.setPosition(std::min(from + added, document->characterCount() - 1),
                     QTextCursor::KeepAnchor);
  return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')).trimmed();
}

}  // namespace

void SetUpAccessibility(const AccessibleParts& parts) {
  InstallAccessibleInterfaces();
  for (QLabel* status : parts.statusLines) MarkAsStatusLine(status);
  UseOwnInterface(parts.precision);
  for (QToolButton* button : parts.toolBar->findChildren<QToolButton*>())
    MarkAsPictureButton(button);
  // The group's description names the selected item.
  RadioGroup* group = parts.decimalPoint;
  QObject::connect(group, &RadioGroup::currentIndexChanged, group,
                   [group, language = parts.language] { ApplyAccessibleNames(group, language()); });
  // A request's lines reach the output pane as one change, which is announced as a whole.
  QWidget* announcer = MakeAnnouncer(parts.window);
  QTextDocument* output = parts.output->document();
  QObject::connect(output, &QTextDocument::contentsChange, announcer,
                   [announcer, output](int from, int /*removed*/, int added) {
                     if (added > 0)
                       Announce(announcer, InsertedText(output, from, added));
                   });
  ApplyAccessibleNames(parts.window, parts.language());
}

void ApplyAccessibleNames(QWidget* root, Language language) {
  const bool dutch = language == Language::Dutch;
  // One walk over the controls instead of a search per row.
  QHash<QString, QWidget*> byName;
  byName.insert(root->objectName(), root);
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->objectName().isEmpty() && !byName.contains(widget->objectName()))
      byName.insert(widget->objectName(), widget);
  }
  for (const AccessibleNameRow& row : AccessibleNameTable()) {
    QWidget* target = byName.value(QLatin1String(row.objectName));
    auto* group = qobject_cast<RadioGroup*>(target);
    if (row.item >= 0)
      target = group != nullptr ? group->Button(row.item) : nullptr;
    if (target == nullptr)
      continue;

    const QString name = FromTable(dutch ? row.dutch : row.english);
    if (!name.isEmpty()) {
      SetName(target, name);
      if (auto* combo = qobject_cast<QComboBox*>(target))
        NameComboBoxParts(combo, name);
    }
    QString description = FromTable(dutch ? row.dutchDescription : row.englishDescription);
    if (group != nullptr && row.item < 0)
      description.replace(QLatin1String("%1"), SelectedItemText(group));
    if (!description.isEmpty())
      SetDescription(target, description);
  }
}

void AnnounceStatus(QLabel* status) {
  if (QWidget* announcer = AnnouncerOf(status->window()))
    Announce(announcer, status->text());
  if (!QAccessible::isActive())
    return;
  QAccessibleTextInsertEvent event(status, 0, status->text());
  QAccessible::updateAccessibility(&event);
}

}  // namespace zandrix
