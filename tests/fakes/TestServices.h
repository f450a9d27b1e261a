/*
 * Bundles one of each fake so a test owns them together, and builds services from them. services
 * is declared after every fake, so the fakes are all constructed before it and destroyed after it.
 */
#pragma once

#include "FakeDesktop.h"
#include "FakeEnvironment.h"
#include "FakeFileOpenDialog.h"
#include "FakeFolderPicker.h"
#include "FakeInputBox.h"
#include "FakeMessageBoxes.h"
#include "FakeProcessStarter.h"
#include "FakeRandomSource.h"
#include "MemorySettingsStore.h"
#include "Services.h"

// Every outside service as a fake, and the services struct over them.
struct TestServices
{
    FakeMessageBoxes messages;
    FakeInputBox input;
    FakeFileOpenDialog fileOpen;
    FakeFolderPicker folderPicker;
    MemorySettingsStore settings;
    FakeDesktop desktop;
    FakeEnvironment environment;
    FakeRandomSource random;
    FakeProcessStarter processes;
    Services services{messages, input,       fileOpen, folderPicker, settings,
                      desktop,  environment, random,   processes};
};
