#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

#include "MessageTexts.h"

class QFrame;
class QLabel;
class QPushButton;

// The about box: the program's identification in the current language and the maker's
// e-mail and web addresses, which open the user's mail program or browser when clicked.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  // The language of its texts from the next time it is shown.
  void SetLanguage(zandrix::Language language) { language_ = language; }

  // Opens an address with the user's default program; true on success. QDesktopServices by
  // default; tests replace it so that no desktop is needed.
  using UrlOpener = std::function<bool(const QUrl&)>;
  static UrlOpener& Opener();

  static QString EmailAddress();
  static QString WebsiteAddress();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sets every text, in the language in force, at each showing.
  void retranslate();
  // The links' clicks: each opens its address, and says so when that fails.
  void openEmail();
  void openWebsite();

  zandrix::Language language_ = zandrix::Language::English;
  // Under the object names Panel, ProgIcon, ProgTitle, ProgIdn, ProgTarget, Copyright, Email,
  // Website and OKButton.
  QFrame* panel_;
  QLabel* icon_;
  QLabel* title_;
  QLabel* identification_;
  QLabel* target_;
  QLabel* copyright_;
  QLabel* email_;
  QLabel* website_;
  QPushButton* okButton_;
};
