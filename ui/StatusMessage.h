#pragma once

#include "MessageTexts.h"

class QLabel;

// A tab's status line shows a message of the program's table in the language in force, and
// keeps which message it shows, so that a change of language shows it again in the new one.
void ShowStatusMessage(QLabel* status, zandrix::Message message, zandrix::Language language);

// Shows the message the status line holds in `language`; an empty line stays empty.
void TranslateStatusMessage(QLabel* status, zandrix::Language language);
