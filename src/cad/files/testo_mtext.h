#pragma once
// The text of an MTEXT entity and the plain text of a text record: paragraph codes and line
// breaks, the inline formatting codes of the format, braces, carets and special characters.

#include <QString>
#include <QStringList>

namespace cad {

// The plain text: "\P" (and a column break "\N") a line break, "\~" a non-breaking space,
// "\\", "\{", "\}" the characters; the formatting codes (\L \l \O \o \K \k, and \A \C \c \F \f \H
// \Q \T \W \p up to their ";") and the braces that group them dropped; a stacked fraction
// "\S1/2;" as "1/2"; caret-coded controls ("^J", "^I") and "%%d", "%%p", "%%c", "%%%" as the
// characters they stand for.
QString TestoDaMText(const QString &mtext);

// The MTEXT value of a plain text: line breaks as "\P", the characters that would read as codes
// escaped; cut into chunks of at most 250 characters, the last one for group 1, the others for
// group 3.
QStringList PezziMText(const QString &testo);

}  // namespace cad
