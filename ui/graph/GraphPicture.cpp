/*
 * Renders a view off screen through its Render method, as a raster image or an SVG document, and
 * delivers the result to a file or the clipboard. Saving and copying share the same two producers,
 * so both destinations get the same drawing.
 */
#include "GraphPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "GraphView.h"

namespace zandrix::graph {

QImage GraphImage(const GraphView& view, double devicePixelRatio) {
  const QSize logical = view.size();
  // Allocated in device pixels: a 640x340 view at ratio 1.5 gives 960x510. The ratio must be set
  // before the painter is made, so that painting stays in logical coordinates.
  QImage image(logical * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&image);
  view.Render(painter, QSizeF(logical), devicePixelRatio);
  return image;
}

QByteArray GraphSvg(const GraphView& view, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(view.size());
  generator.setViewBox(QRect(QPoint(0, 0), view.size()));
  generator.setTitle(title);
  generator.setDescription(view.accessibleDescription());
  {
    // The generator finishes the document when the painter ends, so this scope must close before
    // the buffer is read.
    QPainter painter(&generator);
    view.Render(painter, QSizeF(view.size()), 1);
  }
  return buffer.data();
}

bool SaveGraphPicture(const GraphView& view, const QString& path, const QString& title) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    file.write(GraphSvg(view, title));
  } else if (!GraphImage(view, view.devicePixelRatioF()).save(&file, "PNG")) {
    file.cancelWriting();
    return false;
  }
  // commit() also fails after an earlier write error, and until it succeeds an existing file at
  // `path` stays untouched.
  return file.commit();
}

void CopyGraphPicture(const GraphView& view, const QString& title) {
  auto* data = new QMimeData;
  data->setImageData(GraphImage(view, view.devicePixelRatioF()));
  data->setData(QStringLiteral("image/svg+xml"), GraphSvg(view, title));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace zandrix::graph
