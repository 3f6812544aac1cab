/*
 * Checks the headless defaults of the dialogs and app services, and a script load whose packed
 * file cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineTestSupport.h"
#include "foundation/Exceptions.h"
#include "platform/AppServices.h"
#include "platform/Dialogs.h"

namespace orv {
namespace {

TEST(PlatformServices, HeadlessDefaultsAnswerNoAndReadTheFileSystem) {
  EXPECT_FALSE(Dialogs().ErrorYesNo("headless question"));
  const std::string folder = test::MakeTestFolder("Headless");
  const std::string file = folder + "a.txt";
  EXPECT_EQ(AppServices().FileAge(file), -1);
  EXPECT_EQ(FileSystemAge(folder), -1);  // a folder is no file
  test::WriteText(file, "x");
  const int64_t age = AppServices().FileAge(file);
  EXPECT_GT(age, 0);
  // Moving the write time 5 s later raises the value, so it grows with the time of the last write.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
  EXPECT_GT(FileSystemAge(file), age);
}

TEST(PlatformServices, ScriptFileThatCannotBeWrittenEndsTheLoading) {
  test::TWorldHarness h(false);
  DataFolder = test::MakeTestFolder("UnwritablePacked");
  test::WriteText(DataFolder + "ovt_init.txt", "ROOM a\n");
  std::filesystem::create_directories(DataFolder + "ovt_init.dat");  // a folder where the file goes
  // The fake ages make the text newer than ovt_init.dat. The folder in that file's place must end
  // the load with FileException and leave no room.
  h.Services.FileAges[DataFolder + "ovt_init.dat"] = 0;
  h.Services.FileAges[DataFolder + "ovt_init.txt"] = 1;
  EXPECT_THROW(LoadRoomScript(*World), FileException);
  EXPECT_TRUE(h.W().Rooms.IsEmpty());
}

}  // namespace
}  // namespace orv
