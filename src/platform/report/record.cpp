/*
 * Reads back what was drawn on a page by filtering its list of mixed items by type. Drawing order
 * is kept throughout.
 */
#include "platform/report/record.h"

namespace report {

namespace {

// Returns copies, so the result stays valid when the page changes or goes away.
template <class T>
std::vector<T> itemsOf(const std::vector<Item> &items)
{
    std::vector<T> out;
    for (const Item &i : items)
        if (const T *t = std::get_if<T>(&i))
            out.push_back(*t);
    return out;
}

} // namespace

QString PageRecord::text() const
{
    QStringList lines;
    for (const Item &i : items)
        if (const auto *t = std::get_if<TextItem>(&i))
            lines << t->text;
    return lines.join(QLatin1Char('\n'));
}

std::vector<TextItem> PageRecord::texts() const { return itemsOf<TextItem>(items); }
std::vector<LineItem> PageRecord::lines() const { return itemsOf<LineItem>(items); }
std::vector<RectItem> PageRecord::rects() const { return itemsOf<RectItem>(items); }
std::vector<PathItem> PageRecord::paths() const { return itemsOf<PathItem>(items); }

// The match is exact and case-sensitive. The pointer leads into `items` and becomes invalid when
// that vector reallocates or the record is destroyed.
const TextItem *PageRecord::findText(const QString &text) const
{
    for (const Item &i : items)
        if (const auto *t = std::get_if<TextItem>(&i); t && t->text == text)
            return t;
    return nullptr;
}

} // namespace report
