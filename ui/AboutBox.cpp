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

const QString kProgramIdentification =
    QStringLiteral("Zandrix %1 - ").arg(QLatin1String(zandrix::kShortVersion));
const QString kTarget = QStringLiteral("Windows 95/NT");
const QString kMailSubject =
    QStringLiteral("?subject=About Zandrix %1").arg(QLatin1String(zandrix::kShortVersion));

// "MS Sans Serif" where it exists, else a face of nearly the same widths.
QFont DialogFont(int pixels, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place) {
  auto* label = new QLabel(QString::fromLatin1(name), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

}  // namespace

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

  Panel = new QFrame(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setGeometry(12, 8, 321, 194);
  // A lowered outer and a raised inner bevel: an etched frame.
  Panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel->setLineWidth(1);
  Panel->setMidLineWidth(0);

  ProgIcon = new QLabel(Panel);
  ProgIcon->setObjectName(QStringLiteral("ProgIcon"));
  ProgIcon->setGeometry(144, 72, 32, 32);
  ProgIcon->setScaledContents(true);

  ProgTitle = MakeLabel(Panel, "ProgTitle", QRect(10, 16, 300, 22));
  ProgTitle->setFont(DialogFont(13, true));
  ProgIdn = MakeLabel(Panel, "ProgIdn", QRect(10, 40, 300, 22));
  ProgIdn->setFont(DialogFont(13));
  ProgTarget = MakeLabel(Panel, "ProgTarget", QRect(10, 115, 300, 13));
  Copyright = MakeLabel(Panel, "Copyright", QRect(10, 136, 300, 14));
  Email = MakeLabel(Panel, "Email", QRect(10, 154, 300, 14));
  Website = MakeLabel(Panel, "Website", QRect(10, 171, 300, 14));
  for (QLabel* link : {Email, Website}) {
    // The whole label is the click area; the pointer stays the ordinary arrow.
    link->setCursor(Qt::ArrowCursor);
    link->installEventFilter(this);
  }

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(135, 217, 75, 25);
  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::FormShow() {
  const auto text = [this](zandrix::Message id) {
    const std::string_view words = zandrix::MessageText(id, language_);
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
  };
  setWindowTitle(text(zandrix::Message::About));
  ProgIcon->setPixmap(zandrix::ApplicationPixmap());
  ProgIdn->setText(kProgramIdentification + text(zandrix::Message::Date));
  ProgTitle->setText(text(zandrix::Message::Title));
  ProgTarget->setText(kTarget);
  Copyright->setText(QStringLiteral(ZANDRIX_ABOUT_COPYRIGHT));
  Email->setText(EmailAddress());
  Website->setText(WebsiteAddress());
  for (QLabel* link : {Email, Website}) {
    QPalette linkPalette = link->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(linkPalette);
    QFont linkFont = link->font();
    linkFont.setUnderline(true);
    link->setFont(linkFont);
  }
  zandrix::ApplyAccessibleNames(this, language_);
}

void AboutBox::EmailClick() {
  const QUrl target(QStringLiteral("mailto:") + EmailAddress() + kMailSubject);
  if (!Opener()(target))
    UserFeedback::ShowMessage(QStringLiteral("failed to create e-mail"));
}

void AboutBox::WebsiteClick() {
  if (!Opener()(QUrl(WebsiteAddress())))
    UserFeedback::ShowMessage(QStringLiteral("failed to launch web browser"));
}

void AboutBox::showEvent(QShowEvent* event) {
  FormShow();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
  OKButton->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
  // There is no cancel button: Esc leaves the box open. The close box still closes it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* label = static_cast<QLabel*>(watched);
    // A click is a release of the left button over the label it was pressed on.
    if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
      if (watched == Email)
        EmailClick();
      else if (watched == Website)
        WebsiteClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
