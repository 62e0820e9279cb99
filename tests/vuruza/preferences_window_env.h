#pragma once
// The preferences window opened from the menu command over a main window with a
// program folder and preferences file of its own.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "gadget_registry.h"
#include "ids.h"
#include "ini_file.h"
#include "load_preferences.h"
#include "main_bindings.h"
#include "menu_command_env.h"
#include "message_box_codes.h"
#include "option_commands.h"
#include "preference_choosers.h"
#include "preferences.h"
#include "preferences_window.h"
#include "program_state.h"
#include "window_helpers.h"
#include "window_wait.h"

class PreferencesWindowTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    BindMainHandlers();
    PrefsIniPath = File("Data/Deviru.daz");
    std::filesystem::copy_file(std::string(TEST_DATA_DIR) + "/Data/Deviru.daz", PrefsIniPath,
                               std::filesystem::copy_options::overwrite_existing);
    Reload();
  }
  // A main window at another size, with the bench and program folder it needs.
  void Rebuild(int width, int height) {
    bench.reset();
    Build(width, height);
    BindMainHandlers();
    Program.ProgramFolder = folder;
    ScriptBench();
  }
  void Reload() { ASSERT_EQ(LoadPreferences(*bench, {PrefsIniPath, true}), 1); }
  // The keys written into the preferences file, which is read again.
  void Store(const std::map<std::string, std::string>& keys) {
    for (const auto& [key, value] : keys) WritePref("Prefs", key, value, PrefsIniPath);
    Reload();
  }
  static QLineEdit* Field(int gadget) { return qobject_cast<QLineEdit*>(GadgetWidget(gadget)); }
  static std::string Text(int gadget) { return Field(gadget)->text().toStdString(); }
  // Opens the window from the menu command and runs `act` in it once it is up.
  void Open(const std::function<void(QWidget&)>& act) {
    WhenActive(WindowPreferences, act);
    PreferencesCommand(*bench);
  }
  static void Press(GadgetId button) { ClickButton(GadgetWidget(button)); }
  static bool Checked(int gadget) { return qobject_cast<QAbstractButton*>(GadgetWidget(gadget))->isChecked(); }
  static bool Enabled(int gadget) { return GadgetWidget(gadget)->isEnabled(); }
  static QComboBox* Combo(int gadget) { return qobject_cast<QComboBox*>(GadgetWidget(gadget)); }
  // A user's pick from a list: the selection and its event.
  static void Pick(int gadget, int item) {
    Combo(gadget)->setCurrentIndex(item);
    emit Combo(gadget)->activated(item);
  }
  static std::string StatusText() {
    return qobject_cast<QStatusBar*>(GadgetWidget(PrefsStatusBar))->currentMessage().toStdString();
  }
  std::string Stored(const std::string& key) const { return ReadPref("Prefs", key, PrefsIniPath); }
};
