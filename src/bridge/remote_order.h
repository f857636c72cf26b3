#pragma once

#include <array>
#include <string_view>

namespace daycare {

// The number of activities, and of positions in their list. Both count from 1.
inline constexpr int Total_Level = 14;

// Reads from the remote configuration where each activity stands in the list, and whether it is listed at
// all. An order that is malformed in any way gives the defaults: every activity listed, at the position of
// its id.
class FIR_CONFIG {
 public:
  void Firebase_Init();

  // By ActivityId: the activity's list position, or 0 when it is not listed.
  std::array<int, Total_Level + 1> Show_Lvl_Thumb{};

 private:
  [[nodiscard]] bool Split_Value_Call(std::string_view order);
  void Split_Hide_Show_Lvl(std::string_view flags);
  void Default_Value_Show();

  std::array<int, Total_Level + 1> Level_Seq{};  // by ActivityId, listed or not
};

}  // namespace daycare
