#pragma once

#include "MessageTexts.h"

// Qt's own texts (standard dialog buttons, the file dialog, the context menus of text fields)
// in the program's language: Qt's Dutch translation is installed for Dutch and removed for
// English, whose texts Qt has built in. Where the translation is not installed, they stay
// English.
void UseQtTranslation(zandrix::Language language);
