#pragma once
// Recognition of an air layer by its description.

#include <QString>

// True when the upper-cased description begins with one of the words for an air layer
// ("ARIA", "STRATO DI ARIA ", "INTERCAPEDINE D'ARIA ", ...).
bool VerificaStratoAria(const QString &descrizione);
