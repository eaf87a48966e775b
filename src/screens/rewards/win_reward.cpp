#include "screens/rewards/win_reward.h"

#include "engine/graphics/camera.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"

namespace game {

void WinReward::Init() {
  for (const auto& item : Items) item->SetActive(false);
}

void WinReward::Show(int index) {
  camera->orthographic_size = engine::Screen::Aspect() + 1;
  Models->SetActive(true);
  for (int i = 0; i < std::ssize(Items); ++i) Items[i]->SetActive(i == index);
  StopAllRoutines();
  StartRoutine(Spin());
}

void WinReward::Stop() {
  StopAllRoutines();
  Models->SetActive(false);
}

engine::Routine WinReward::Spin() {
  for (;;) {
    Models->Rotate(engine::kUp, RotateSpeed * engine::Clock::Delta());
    co_await engine::NextFrame{};
  }
}

void WinRewardUI::ShowReward(int index) {
  Show();  // First, since the viewer may be part of this form and cannot spin while that is off.
  WinReward->Show(index);
}

}  // namespace game
