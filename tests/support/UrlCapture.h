#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace testing_support {

// Catches the addresses that the program asks the desktop to open (web pages, mail, files), for the
// life of the object, instead of opening them.
class UrlCapture : public QObject {
  Q_OBJECT
public:
  UrlCapture();
  ~UrlCapture() override;

  QList<QUrl> opened;

public slots:
  void open(const QUrl &url);
};

} // namespace testing_support
