// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The framework's standard command ids that the menus, accelerators and toolbar use. Each
// QAction carries its id in the "commandId" property, so tests and tools can find commands
// by the numbers the menus were designed with.
namespace ciphendo::gui::commands {

enum : int {
    kFileNew = 57600,
    kFileOpen = 57601,
    kFileClose = 57602,
    kFileSave = 57603,
    kFileSaveAs = 57604,
    kFilePrint = 57607,
    kFileMruFirst = 57616, // the recent files, one id each up to 57631
    kEditCopy = 57634,
    kEditCut = 57635,
    kEditPaste = 57637,
    kWindowNew = 57648,
    kWindowArrange = 57649,
    kWindowCascade = 57650,
    kWindowTile = 57651,
    kAppAbout = 57664,
    kAppExit = 57665,
    kHelp = 57670,
    kNextPane = 57680,
    kPrevPane = 57681,
    kViewToolbar = 59392,
    kViewStatusBar = 59393,
    // The program's own commands of the File and Help menus.
    kFileImportText = 32790,
    kFileExport = 32791,
    kHelpExamples = 32792,
    kFilePreferences = 32793,
    kHelpExercises = 32794,
};

} // namespace ciphendo::gui::commands
