#pragma once

#include "platform/FolderChooser.h"

#include <QStringList>

namespace testing_support {

// Answers the folder chooser in the user's place for the life of the object: each use takes the
// next answer (a folder path, or "" for Cancel); with none left it cancels. It records where each
// use started.
class ScriptedFolderChooser : public platform::FolderChooser {
public:
  explicit ScriptedFolderChooser(QStringList answers = {}) : answers(std::move(answers)) {
    platform::FolderChooser::setCurrent(this);
  }
  ~ScriptedFolderChooser() override { platform::FolderChooser::setCurrent(nullptr); }
  QString choose(QWidget *, const QString &, const QString &start) override {
    startedAt.append(start);
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }

  QStringList answers;
  QStringList startedAt;
};

} // namespace testing_support
