#include "platform/richtext/units.h"

#include <QtGui/qtguiglobal.h>
#include <cmath>

// The resolution Qt's text layout takes for lengths without a paint device (the screen's, or
// 96 without one). Exported by QtGui, not declared in a public header.
Q_GUI_EXPORT int qt_defaultDpi();

namespace richtext {

double twipsToLayout(double twips)
{
    return twips * qt_defaultDpi() / 1440.0;
}

int layoutToTwips(double layout)
{
    return int(std::lround(layout * 1440.0 / qt_defaultDpi()));
}

} // namespace richtext
