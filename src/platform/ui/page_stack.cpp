#include "platform/ui/page_stack.h"

#include <QTabBar>

namespace ui {

PageStack::PageStack(QWidget *parent) : QTabWidget(parent) {}

void PageStack::setTabsHidden(bool hidden)
{
    tabsHidden_ = hidden;
    tabBar()->setVisible(!hidden);
    setDocumentMode(hidden);  // no frame left where the tabs were
}

} // namespace ui
