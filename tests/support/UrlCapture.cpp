/*
 * Registers one object as Qt's handler for four URL schemes, so that addresses passed to
 * QDesktopServices::openUrl land in opened until the destructor unregisters it.
 */
#include "support/UrlCapture.h"

#include <QDesktopServices>

namespace testing_support {

namespace {
const char *const kSchemes[] = {"http", "https", "mailto", "file"};
}

UrlCapture::UrlCapture() {
  for (const char *scheme : kSchemes)
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlCapture::~UrlCapture() {
  for (const char *scheme : kSchemes)
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCapture::open(const QUrl &url) { opened << url; }

} // namespace testing_support
