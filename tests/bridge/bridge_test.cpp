/*
 * Checks what passes between the game and its Java host, with a mock in the host's place. Outgoing
 * calls must reach the right class in the right order. Incoming text, an order list and a flag
 * list, becomes one list position per activity in Firebase_Init. A malformed order brings back the
 * default order with everything listed, while flags under a good order can take activities off the
 * list by giving them position 0.
 */
#include <gmock/gmock.h>

#include "bridge/java_calls.h"
#include "bridge/remote_order.h"
#include "engine/director.h"
#include "engine/store.h"
#include "platform/headless/headless_graphics.h"
#include "platform/headless/headless_sound.h"

namespace daycare {
namespace {

using testing::Return;
using namespace std::string_literals;

constexpr Host::Class kMain = Host::Class::kMainActivity;

class MockHost : public Host {
 public:
  MOCK_METHOD(void, call, (Class, const std::string&), (override));
  MOCK_METHOD(void, call, (Class, const std::string&, const std::string&), (override));
  MOCK_METHOD(std::string, ask, (Class, const std::string&, int), (override));
  MOCK_METHOD(bool, openUrl, (const std::string&), (override));
};

class Bridge : public testing::Test {
 protected:
  // The list position of each activity in turn.
  std::vector<int> positionsFor(const std::string& order, const std::string& flags) {
    EXPECT_CALL(host, ask(kMain, "Show_Level_call", 1)).WillOnce(Return(order));
    EXPECT_CALL(host, ask(kMain, "Show_Level_call", 3)).WillOnce(Return(flags));
    FIR_CONFIG config;
    config.Firebase_Init();
    // Element 0 is dropped, so the first number returned belongs to activity 1.
    return {config.Show_Lvl_Thumb.begin() + 1, config.Show_Lvl_Thumb.end()};
  }

  static constexpr Size kWindow{640, 1136};
  // Strict, so that a host call no test has announced counts as a failure.
  testing::StrictMock<MockHost> host;
  Trace trace;
  HeadlessGraphics graphics{kWindow, trace};
  HeadlessSound sound;
  Store store;
  // Built from the members above it, so it has to come last; it is then also destroyed before
  // them.
  Director game{{kWindow, "", 1, graphics, sound, host, store, trace}, kWindow};
};

// Thirteen tokens behind a leading comma: a test puts the first token in front. With "14" there,
// activity n stands at position 15 - n.
const std::string kTail = ",13,12,11,10,9,8,7,6,5,4,3,2,1";
const std::vector<int> kReversed{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
const std::vector<int> kDefaults{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

std::string repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST_F(Bridge, CallsEachMethodOnItsOwnClass) {
  const testing::InSequence inOrder;
  EXPECT_CALL(host, call(kMain, "FireBaseStutus"));
  EXPECT_CALL(host, call(kMain, "callShare", "https://store.example"));
  EXPECT_CALL(host, call(kMain, "Review_Popup"));
  EXPECT_CALL(host, call(Host::Class::kFurtherGames, "moreApps"));
  Plovix::FireBaseEvent();
  Plovix::openShareGameLink("https://store.example");
  AdSponsor::RateGame();
  Plovix::showMoreApps();
}

TEST_F(Bridge, AcceptsAWellFormedOrder) {
  std::string manyMore;
  for (int extra = 15; extra < 5000; ++extra) manyMore += "," + std::to_string(extra);
  // A number may have leading zeros, a tab before it or _é after it, and tokens past the
  // fourteenth may follow. A surplus 014 passes although 14 is already there; a surplus 1, spelled
  // just like the earlier one, is refused in the next test.
  for (const std::string& order :
       {"14" + kTail, "14" + kTail + ",", "014" + kTail, "\t14_\xC3\xA9" + kTail, "14" + kTail + manyMore,
        "14" + kTail + ",014", "14" + kTail + ",01,001"}) {
    EXPECT_EQ(positionsFor(order, repeated("true,", 5000)), kReversed) << order.substr(0, 60);
  }
}

TEST_F(Bridge, AMalformedOrderListsEverythingInTheDefaultOrderWhateverTheFlags) {
  const std::string kMalformed[] = {
      "",
      kTail.substr(1),  // a token short
      kTail,            // an empty token
      "14" + kTail + ",,15",
      "0" + kTail,
      "15" + kTail,
      "99999999999999999999" + kTail,
      "3" + kTail,
      "03" + kTail,  // two activities at place 3, none at 14
      "14" + kTail + ",1",
      "14" + kTail + ",15,15",
      " 14" + kTail,
      "+14" + kTail,
      "14x" + kTail,
      "14.0" + kTail,
      "14\x9D" + kTail,  // one byte of a curly quote
      "_" + kTail,
      "\0\xFF"s + kTail,
      repeated(",", 100000),
  };
  for (const std::string& order : kMalformed)
    EXPECT_EQ(positionsFor(order, "true,false"), kDefaults) << order.substr(0, 60);
}

TEST_F(Bridge, OnlyTheExactWordListsAnActivityAndTheOthersKeepTheirPositions) {
  // Flags 2, 6 and 8 are exactly "true", which gives 15 - 2 = 13, 9 and 7. Flag 7 has a NUL at its
  // end, kept by the s suffix, and does not match; activities 9 to 14 have no flag and get 0.
  EXPECT_THAT(positionsFor("14" + kTail, "TRUE,true,true , true,,true,true\0,true"s),
              testing::ElementsAre(0, 13, 0, 0, 0, 9, 0, 7, 0, 0, 0, 0, 0, 0));
}

TEST_F(Bridge, FlagsThatListNothingKeepEverything) {
  // The one "true" is the fifteenth flag, past the last activity, so it lists nothing, just like
  // the empty text.
  for (const std::string& flags : {""s, repeated("false,", 14) + "true"})
    EXPECT_EQ(positionsFor("14" + kTail, flags), kReversed);
}

}  // namespace
}  // namespace daycare
