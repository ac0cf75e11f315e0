/*
 * Goes through the caption table once: each row names the window or an object under it, and its
 * Dutch or English text goes to the setter for the first type that matches. A name that is not
 * found gives a null target, which fails every cast and ends in the warning, and the loop goes on.
 */
#include "WindowTranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>

#include "LanguageTable.h"
#include "RadioGroup.h"

void RetranslateWindow(QMainWindow* window, QTabWidget* pages, bool dutch) {
  for (const CaptionRow& row : CaptionTable()) {
    const QString text = QString::fromUtf8(dutch ? row.dutch : row.english);
    const QLatin1String name(row.objectName);
    // findChild searches only below the window, so the window's own name is compared first.
    QObject* target = window->objectName() == name ? window : window->findChild<QObject*>(name);
    if (target == window) {
      window->setWindowTitle(text);
    } else if (auto* group = qobject_cast<RadioGroup*>(target)) {
      // A row with an item number from 0 names one choice of the group, a negative one its title.
      if (row.item >= 0) {
        group->SetItemText(row.item, text);
      } else {
        group->setTitle(text);
      }
    } else if (auto* box = qobject_cast<QGroupBox*>(target)) {
      box->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
      label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
      button->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
      menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
      action->setText(text);
    } else if (auto* page = qobject_cast<QWidget*>(target); page && pages->indexOf(page) >= 0) {
      pages->setTabText(pages->indexOf(page), text);
    } else {
      qWarning("No control %s for a translated caption", row.objectName);
    }
  }
}
