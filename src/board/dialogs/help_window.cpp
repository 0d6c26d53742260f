// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dialogs/help_window.h"

#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "board/dialogs/help_pages.h"

namespace trickmere {

namespace {

// The parent given here owns the browser, so the window never deletes a page itself.
QTextBrowser* Page(const QString& html, QWidget* parent) {
    auto* page = new QTextBrowser(parent);
    page->setOpenExternalLinks(true);
    page->setHtml(html);
    return page;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("frmHelp");
    setWindowTitle(tr("Trickmere Help"));
    setModal(false);
    tabs_ = new QTabWidget(this);
    // Tabs must be added in the order of kHowToPlayPage, kKeysPage and kAboutPage, because
    // ShowPage and PageText use those numbers directly as tab indexes.
    tabs_->addTab(Page(HowToPlayPage(), tabs_), tr("How to Play"));
    tabs_->addTab(Page(KeysPage(), tabs_), tr("Keys"));
    // Starts blank and is kept in a member, since its text comes later through SetAboutPage.
    about_ = Page(QString(), tabs_);
    tabs_->addTab(about_, tr("About"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs_);
    resize(560, 600);
}

void HelpWindow::SetAboutPage(const QString& page) {
    about_->setHtml(page);
}

void HelpWindow::ShowPage(int page) {
    tabs_->setCurrentIndex(page);
    show();
    raise();
    activateWindow();
}

int HelpWindow::CurrentPage() const {
    return tabs_->currentIndex();
}

QString HelpWindow::PageText(int page) const {
    // An index with no tab gives a null widget, the cast passes the null on, and the caller gets
    // an empty string.
    const auto* browser = qobject_cast<const QTextBrowser*>(tabs_->widget(page));
    return browser ? browser->toPlainText() : QString();
}

}  // namespace trickmere
