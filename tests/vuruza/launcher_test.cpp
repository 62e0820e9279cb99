// The ./vuruza launcher against a home folder of its own: it installs into the
// program folder without touching the user's files and starts the program there.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "qt_test_env.h"
#include "single_instance.h"
#include "startup.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LauncherTest : public ::testing::Test {
 protected:
  // The application tells where this test program is.
  static void SetUpTestSuite() { TestApp(); }
  void SetUp() override {
    home_ = root_.path().toStdString() + "/home";
    std::filesystem::create_directories(home_);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"VANTOREL_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "VURUZA_NO_START"}) env.remove(name);
    env.insert("HOME", QString::fromStdString(home_));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The programs this test run was built with: tests/vuruza sits two levels down.
    env.insert("VURUZA_BUILD_DIR", QDir(QCoreApplication::applicationDirPath() + "/../..").absolutePath());
    launcher_.setProcessEnvironment(env);
    launcher_.setProgram(QString(TEST_DATA_DIR) + "/../vuruza");
    launcher_.setProcessChannelMode(QProcess::MergedChannels);
  }
  void TearDown() override {
    if (launcher_.state() != QProcess::NotRunning) {
      launcher_.kill();
      launcher_.waitForFinished();
    }
  }
  void SetEnv(const char* name, const std::string& value) {
    QProcessEnvironment env = launcher_.processEnvironment();
    env.insert(name, QString::fromStdString(value));
    launcher_.setProcessEnvironment(env);
  }
  void InstallOnly() {
    SetEnv("VURUZA_NO_START", "1");
    launcher_.start();
    ASSERT_TRUE(launcher_.waitForFinished(240000));
    ASSERT_EQ(launcher_.exitCode(), 0) << launcher_.readAll().toStdString();
  }

  QTemporaryDir root_;
  std::string home_;
  QProcess launcher_;
};

TEST_F(LauncherTest, InstallsIntoVantorelHomeWithoutOverwritingTheUsersFiles) {
  const std::string folder = root_.path().toStdString() + "/programs";
  SetEnv("VANTOREL_HOME", folder);
  InstallOnly();
  EXPECT_TRUE(std::filesystem::exists(folder + "/Vuruza"));
  EXPECT_EQ(ReadFile(folder + "/Data/Deviru.daz"), ReadFile(std::string(TEST_DATA_DIR) + "/Data/Deviru.daz"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/TIPOFDAY.TXT"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/Rodada.dar"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/help")) << "the help pages travel packed";

  std::ofstream(folder + "/Data/Deviru.daz", std::ios::binary) << "[Prefs]\r\ndname=Mine\r\n";
  std::filesystem::remove(folder + "/Vuruza");
  InstallOnly();
  EXPECT_EQ(ReadFile(folder + "/Data/Deviru.daz"), "[Prefs]\r\ndname=Mine\r\n");
  EXPECT_TRUE(std::filesystem::exists(folder + "/Vuruza"));
}

TEST_F(LauncherTest, StartsTheProgramInTheDefaultFolderWithTheMainWindowOpen) {
  launcher_.start();
  const std::string folder = home_ + "/.local/share/Vantorel10";
  const std::string settings = home_ + "/.config/Vantorel/settings.ini";
  // The main window exists once its placement has been read from the store.
  for (int waited = 0; waited < 240000 && !std::filesystem::exists(settings); waited += 100) {
    ASSERT_NE(launcher_.state(), QProcess::NotRunning) << launcher_.readAll().toStdString();
    launcher_.waitForFinished(100);
  }
  launcher_.waitForFinished(1000);
  ASSERT_EQ(launcher_.state(), QProcess::Running) << launcher_.readAll().toStdString();
  EXPECT_NE(ReadFile(settings).find("WinposMain=0"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder + "/Vuruza"));

  setenv("HOME", home_.c_str(), 1);
  unsetenv("XDG_RUNTIME_DIR");
  InstanceLock probe;
  EXPECT_FALSE(probe.Acquire(kInstanceName)) << "the running program holds the lock";
  // However the program ends, even killed, the next start is not blocked.
  launcher_.kill();
  launcher_.waitForFinished();
  EXPECT_TRUE(probe.Acquire(kInstanceName));
}

}  // namespace
