#include "StatusMessage.h"

#include <QLabel>
#include <QVariant>

namespace {

// The message shown, kept on the label itself: whatever empties the label (a changed field,
// a solve) needs to know nothing of it.
constexpr char kMessageProperty[] = "zandrixStatusMessage";

QString TextOf(zandrix::Message message, zandrix::Language language) {
  const std::string_view text = zandrix::MessageText(message, language);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void ShowStatusMessage(QLabel* status, zandrix::Message message, zandrix::Language language) {
  status->setProperty(kMessageProperty, static_cast<int>(message));
  status->setText(TextOf(message, language));
}

void TranslateStatusMessage(QLabel* status, zandrix::Language language) {
  const QVariant message = status->property(kMessageProperty);
  if (status->text().isEmpty() || !message.isValid())
    return;
  status->setText(TextOf(static_cast<zandrix::Message>(message.toInt()), language));
}
