/*
 * The constructor lays out a fixed-size modal dialog at pixel positions but leaves its labels with
 * placeholder texts. Each showing then runs retranslate(), which fills in words, icon, link
 * colours and accessible names for language_, before the box is centred and OK gets the focus.
 * Clicks on the two link labels arrive through eventFilter(), which passes them to openEmail() or
 * openWebsite(). Both go through the one replaceable function held by Opener() and show a message
 * when it returns false.
 */
#include "AboutBox.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "Accessibility.h"
#include "Artwork.h"
#include "MessageTexts.h"
#include "UserFeedback.h"
#include "Version.h"

namespace {

// Ends in a separator because retranslate() appends the translated date text to it.
const QString kProgramIdentification =
    QStringLiteral("Zandrix %1 - ").arg(QLatin1String(zandrix::kShortVersion));
const QString kTarget = QStringLiteral("Windows 95/NT");
const QString kMailSubject =
    QStringLiteral("?subject=About Zandrix %1").arg(QLatin1String(zandrix::kShortVersion));

// "MS Sans Serif" where it exists, else a face of nearly the same widths.
QFont DialogFont(int pixels, bool bold = false) {
  // The families are tried in order. The size is in pixels, like the label rectangles, so text and
  // layout do not drift apart at another font resolution.
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The name serves as object name, by which ApplyAccessibleNames() finds the label, and as text
// until the first retranslate(). The parent owns the label.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place) {
  auto* label = new QLabel(QString::fromLatin1(name), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

}  // namespace

// Returns a reference to a single static, so assigning to it changes the opener for every box from
// then on.
AboutBox::UrlOpener& AboutBox::Opener() {
  static UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}

QString AboutBox::EmailAddress() {
  return QStringLiteral(ZANDRIX_ABOUT_EMAIL);
}
QString AboutBox::WebsiteAddress() {
  return QStringLiteral(ZANDRIX_ABOUT_WEBSITE);
}

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setFont(DialogFont(11));
  setFixedSize(345, 256);
  setModal(true);

  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("Panel"));
  panel_->setGeometry(12, 8, 321, 194);
  // A lowered outer and a raised inner bevel: an etched frame.
  panel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  panel_->setLineWidth(1);
  panel_->setMidLineWidth(0);

  icon_ = new QLabel(panel_);
  icon_->setObjectName(QStringLiteral("ProgIcon"));
  icon_->setGeometry(144, 72, 32, 32);
  // A pixmap of another size is scaled to the 32 by 32 label instead of being cropped.
  icon_->setScaledContents(true);

  title_ = MakeLabel(panel_, "ProgTitle", QRect(10, 16, 300, 22));
  title_->setFont(DialogFont(13, true));
  identification_ = MakeLabel(panel_, "ProgIdn", QRect(10, 40, 300, 22));
  identification_->setFont(DialogFont(13));
  target_ = MakeLabel(panel_, "ProgTarget", QRect(10, 115, 300, 13));
  copyright_ = MakeLabel(panel_, "Copyright", QRect(10, 136, 300, 14));
  email_ = MakeLabel(panel_, "Email", QRect(10, 154, 300, 14));
  website_ = MakeLabel(panel_, "Website", QRect(10, 171, 300, 14));
  for (QLabel* link : {email_, website_}) {
    // The whole label is the click area; the pointer stays the ordinary arrow.
    link->setCursor(Qt::ArrowCursor);
    // QLabel has no signal for a plain click, so the dialog watches the labels' events itself.
    link->installEventFilter(this);
  }

  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKButton"));
  okButton_->setGeometry(135, 217, 75, 25);
  okButton_->setDefault(true);
  okButton_->setAutoDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::retranslate() {
  const auto text = [this](zandrix::Message id) {
    // The view carries its own length, which is passed on so that nothing relies on a terminating
    // zero.
    const std::string_view words = zandrix::MessageText(id, language_);
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
  };
  setWindowTitle(text(zandrix::Message::About));
  icon_->setPixmap(zandrix::ApplicationPixmap());
  identification_->setText(kProgramIdentification + text(zandrix::Message::Date));
  title_->setText(text(zandrix::Message::Title));
  target_->setText(kTarget);
  copyright_->setText(QStringLiteral(ZANDRIX_ABOUT_COPYRIGHT));
  email_->setText(EmailAddress());
  website_->setText(WebsiteAddress());
  for (QLabel* link : {email_, website_}) {
    QPalette linkPalette = link->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(linkPalette);
    QFont linkFont = link->font();
    linkFont.setUnderline(true);
    link->setFont(linkFont);
  }
  zandrix::ApplyAccessibleNames(this, language_);
}

void AboutBox::openEmail() {
  // The subject constant starts with "?", so it must directly follow the address to be read as the
  // mailto query.
  const QUrl target(QStringLiteral("mailto:") + EmailAddress() + kMailSubject);
  if (!Opener()(target))
    UserFeedback::ShowMessage(QStringLiteral("failed to create e-mail"));
}

void AboutBox::openWebsite() {
  if (!Opener()(QUrl(WebsiteAddress())))
    UserFeedback::ShowMessage(QStringLiteral("failed to launch web browser"));
}

void AboutBox::showEvent(QShowEvent* event) {
  retranslate();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The frame includes the title bar, and move() also places the frame, so the whole window is
    // centred. An undecorated 345 by 256 box on a 1920 by 1080 screen at the origin lands at 787,
    // 412. Without a screen the position is left alone.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
  okButton_->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
  // There is no cancel button: Esc leaves the box open. The close box still closes it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Returning here keeps Esc from QDialog, which would reject the dialog. Other keys, such as
    // Enter for the default button, still reach it.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The cast holds because the filter is installed on the two link labels and nothing else.
    auto* label = static_cast<QLabel*>(watched);
    // A click is a release of the left button over the label it was pressed on.
    if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
      if (watched == email_)
        openEmail();
      else if (watched == website_)
        openWebsite();
      // Consumes the release. Qt sends it to the pressed label even when the pointer has left, so
      // one at y = 20 over a label 14 high fails the test above and takes the normal path.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
