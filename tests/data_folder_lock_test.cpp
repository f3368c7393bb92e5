// One program per data folder: the lock is taken once, waited for while its holder ends,
// and given back with the descriptor, whatever ends the holder.
#include "lib/data_folder_lock.hpp"

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "support.hpp"

namespace tiram::test {
namespace {

using std::chrono::milliseconds;

TEST(DataFolderLock, TakenOnceUntilItsHolderLetsGo) {
  TempDataHome home;
  auto first = lock_data_folder(home.data_dir(), milliseconds(0));
  ASSERT_TRUE(first.has_value()) << first.error();
  ASSERT_TRUE(first->has_value());
  auto second = lock_data_folder(home.data_dir(), milliseconds(0));
  ASSERT_TRUE(second.has_value()) << second.error();
  EXPECT_FALSE(second->has_value());

  first->reset();
  auto third = lock_data_folder(home.data_dir(), milliseconds(0));
  ASSERT_TRUE(third.has_value()) << third.error();
  EXPECT_TRUE(third->has_value());
}

TEST(DataFolderLock, AStartWithPatienceTakesItOnceTheEndingHolderLetsGo) {
  TempDataHome home;
  auto ending = lock_data_folder(home.data_dir(), milliseconds(0));
  ASSERT_TRUE(ending.has_value() && ending->has_value());
  // The program's own restart: the old process ends while the new one starts.
  std::thread ends([&] {
    std::this_thread::sleep_for(milliseconds(200));
    ending->reset();
  });
  auto restarted = lock_data_folder(home.data_dir(), std::chrono::minutes(1));
  ends.join();
  ASSERT_TRUE(restarted.has_value()) << restarted.error();
  EXPECT_TRUE(restarted->has_value());
}

TEST(DataFolderLock, AFolderThatCannotBeMadeAnswersTheSystemText) {
  TempDataHome home;
  std::ofstream(home.root() / "plain-file") << "x";
  auto lock = lock_data_folder(home.root() / "plain-file" / "below", milliseconds(0));
  ASSERT_FALSE(lock.has_value());
  EXPECT_EQ(lock.error(), "Not a directory");
}

}  // namespace
}  // namespace tiram::test
