#pragma once
// Writing what the user typed or chose into a field, the one way every control and grid
// does it, and the report of a value the field refuses.

#include "platform/db/table.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace ui {

// Shows the failure of a write to the user. The programs bind it to their error box;
// without a binding a plain Qt error box is shown.
using ErrorReporter = std::function<void(const QString &text)>;
ErrorReporter setErrorReporter(ErrorReporter reporter);  // returns the previous one
void reportError(const QString &text);

// Puts the table in edit (when it is not editing already), assigns the value and, with
// `post`, posts. A value the field refuses is reported, and an edit begun here is cancelled,
// so that the record stays as it was; a failed post is reported and the edit is kept, so
// that nothing typed is lost. True when the value was stored (and posted, when asked).
bool writeField(db::Table &table, int field, const QVariant &value, bool post);

} // namespace ui
