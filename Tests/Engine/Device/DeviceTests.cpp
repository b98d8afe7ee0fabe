/*
 * Checks analytics events, the device identifier and link opening through the registered services,
 * with Restart between steps to show what survives in the data folder.
 */
#include "Engine/Device/AnalyticsService.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/LinkOpener.h"
#include "Engine/Device/StudioPlugin.h"
#include "Engine/Files/FileSystem.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, AnalyticsEventsAreAppendedOneALineWithTheirKeysInOrder) {
    // The keys are out of alphabetical order to show that they are written as given, and the line
    // break in a value must come out escaped, or the event would take two lines.
    Services::Get<IAnalyticsService>().CustomEvent("first", {{"z", "a\nb"}, {"a", 1}, {"won", true}, {"time", 2.0F}});
    Restart();
    Services::Get<IAnalyticsService>().CustomEvent("second", {});
    EXPECT_EQ(FileSystem::ReadAll(DataFolder() / "analytics.jsonl"),
              R"({"event":"first","parameters":{"z":"a\nb","a":1,"won":true,"time":2.0}})"
              "\n"
              R"({"event":"second","parameters":{}})"
              "\n");
}

TEST_F(DeviceTest, TheIdentifierLastsAsLongAsTheDataFolder) {
    const std::string identifier = Services::Get<IDevice>().UniqueIdentifier();
    Restart();
    EXPECT_EQ(Services::Get<IDevice>().UniqueIdentifier(), identifier);
    // The identifier goes with the preferences, so the start after their file is deleted makes a
    // new one.
    FileSystem::DeleteFile(DataFolder() / "preferences.json");
    Restart();
    EXPECT_NE(Services::Get<IDevice>().UniqueIdentifier(), identifier);
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Services::Get<DesktopLinkOpener>().Opened += [&](const std::string& url) { opened.push_back(url); };
    Services::Get<ILinkOpener>().Open("file:///bin/sh");
    // Of the two addresses given, the one that reaches the opener here is the web one.
    Services::Get<IStudioPlugin>().OpenStorePage("store://details", "https://store.example/details");
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example/details"));
    EXPECT_EQ(TakeWarnings().size(), 1);
}

}
}
