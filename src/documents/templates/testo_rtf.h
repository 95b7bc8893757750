#pragma once
// RTF held in a text: its bytes, every character beyond ASCII written as a Unicode escape.

#include <QByteArray>
#include <QString>

QByteArray BytesRtf(const QString &rtf);
bool IniziaConRtf(const QString &testo);  // the first five characters are "{\rtf"
