#include "Artwork.h"

#include <QBitmap>
#include <QImage>

// The pictures live in a static library, whose resource initialiser the linker would drop;
// Q_INIT_RESOURCE must be called outside any namespace.
static void InitArtworkResources() {
  Q_INIT_RESOURCE(artwork);
}

namespace zandrix {

namespace {

QString Resource(const QString& name) {
  static const bool initialised = (InitArtworkResources(), true);
  (void)initialised;
  return QStringLiteral(":/artwork/") + name;
}

// A 32 x 16 strip: the normal image left, the greyed one right.
QIcon StripIcon(const QString& name) {
  const QPixmap strip = TransparentPixmap(Resource(name));
  const int half = strip.width() / 2;
  QIcon icon;
  icon.addPixmap(strip.copy(0, 0, half, strip.height()), QIcon::Normal);
  icon.addPixmap(strip.copy(half, 0, half, strip.height()), QIcon::Disabled);
  return icon;
}

}  // namespace

QPixmap TransparentPixmap(const QString& path) {
  QImage image(path);
  if (image.isNull())
    return {};
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == key)
        line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return QPixmap::fromImage(image);
}

QPixmap ApplicationPixmap() {
  return QPixmap(Resource(QStringLiteral("zandrix_32_16c.png")));
}

QIcon ApplicationIcon() {
  // The sizes a window manager shows. Every size goes into the window's icon property at
  // start-up, so the 128 and 256 pixel pictures stay with the installed desktop icons.
  QIcon icon;
  icon.addFile(Resource(QStringLiteral("zandrix_16.png")), QSize(16, 16));
  icon.addPixmap(ApplicationPixmap());
  icon.addFile(Resource(QStringLiteral("zandrix_48.png")), QSize(48, 48));
  icon.addFile(Resource(QStringLiteral("zandrix_64.png")), QSize(64, 64));
  return icon;
}

QIcon ToolbarIcon(ToolbarPicture picture) {
  switch (picture) {
    case ToolbarPicture::Exit:
      return StripIcon(QStringLiteral("tb_exit.png"));
    case ToolbarPicture::Hints:
      return StripIcon(QStringLiteral("tb_hints.png"));
    case ToolbarPicture::Font:
      return StripIcon(QStringLiteral("tb_font.png"));
    case ToolbarPicture::Help:
      return StripIcon(QStringLiteral("tb_help.png"));
    case ToolbarPicture::FlagUK:
      return QIcon(TransparentPixmap(Resource(QStringLiteral("tb_flag_uk.png"))));
    case ToolbarPicture::FlagNL:
      return QIcon(TransparentPixmap(Resource(QStringLiteral("tb_flag_nl.png"))));
  }
  return {};
}

QIcon ButtonIcon(ButtonPicture picture) {
  switch (picture) {
    case ButtonPicture::Ok:
      return StripIcon(QStringLiteral("bt_ok.png"));
    case ButtonPicture::Clear:
      return StripIcon(QStringLiteral("bt_clear.png"));
    case ButtonPicture::Close:
      return StripIcon(QStringLiteral("bt_close.png"));
  }
  return {};
}

}  // namespace zandrix
