#pragma once

class MessageBoxes;
class InputBox;
class FileOpenDialog;
class FolderPicker;
class SettingsStore;
class Desktop;
class Environment;
class RandomSource;
class ProcessStarter;
class MomentLog;

// The outside services, built once by the program (or from fakes by a test) and handed down.
struct Services
{
    MessageBoxes& messages;
    InputBox& input;
    FileOpenDialog& fileOpen;
    FolderPicker& folderPicker;
    SettingsStore& settings;
    Desktop& desktop;
    Environment& environment;
    RandomSource& random;
    ProcessStarter& processes;
    // Set only when a benchmark asks the program to note its moments.
    const MomentLog* moments = nullptr;
};
