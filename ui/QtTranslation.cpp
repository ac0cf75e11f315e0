/*
 * Turns Qt's own Dutch texts on or off with one translator, loaded on the first call and reused
 * afterwards.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

void UseQtTranslation(zandrix::Language language) {
  // One translator for the program's life, owned by the application object.
  static QTranslator* const dutch = [] {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_nl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      qWarning("Qt's Dutch translation (qtbase_nl.qm) was not found");
    return translator;
  }();
  // A failed load leaves the translator empty, so Dutch then takes the removal branch as well.
  if (language == zandrix::Language::Dutch && !dutch->isEmpty())
    QCoreApplication::installTranslator(dutch);
  else
    QCoreApplication::removeTranslator(dutch);
}
