// The game starts and runs from any save. A run is slow, so the mutator keeps the text readable and changes many
// values at a time.

#include <algorithm>
#include <limits>

#include "engine/math/random.h"
#include "fuzz/findings.h"
#include "support/game/tour.h"

namespace {

/// Picks some members of the save's sections, and changes some or all of the values in each.
class Mutator : public engine::JsonFields {
 public:
  // Every choice follows from the seed, so a mutation can be repeated. The first draw settles what
  // share of members is touched, and needs chance_ to be declared before member_share_.
  explicit Mutator(unsigned seed) : chance_(seed), member_share_(chance_.Pick(std::array{0.05F, 0.2F, 0.6F})) {}

 private:
  static constexpr int kSectionDepth = 2;

  // A share of 0 leaves a value alone, a share of 1 is meant for all of them.
  bool Strikes() { return chance_.Value() < value_share_; }

  void Scalar(bool& value) override {
    if (Strikes()) value = chance_.Range(0, 3) > 0;
  }

  void Scalar(int& value) override {
    using Limits = std::numeric_limits<int>;
    if (!Strikes()) return;
    // Mixes small plausible numbers, zero, a negative one and both ends of the int range; the
    // ranges near zero weigh more because two entries draw from 0 to 6.
    value = chance_.Pick(std::array{0, -1, chance_.Range(0, 6), chance_.Range(0, 6), chance_.Range(0, 40),
                                    chance_.Range(0, 100), chance_.Range(0, 100'000), Limits::min(), Limits::max()});
  }

  void Scalar(float& value) override {
    if (Strikes()) value = chance_.Pick(std::array{0.0F, -100.0F, 1e-30F, chance_.Range(0.0F, 500.0F), 3e38F});
  }

  void Scalar(std::string& value) override {
    if (Strikes()) value = chance_.Pick(std::array{"", "{}", "<color=", "\xc3\xa9\n"});
  }

  bool BeginMember(std::string_view /*name*/, bool /*optional*/) override {
    // With the save itself at depth 1 and its sections at depth 2, each member of a section draws
    // a new share here. Anything nested deeper keeps that share, so a whole list or record changes
    // together or stays as it was.
    if (depth_ == kSectionDepth) {
      value_share_ = chance_.Value() < member_share_ ? chance_.Pick(std::array{0.2F, 0.6F, 1.0F}) : 0;
    }
    return true;
  }

  std::size_t BeginArray(std::size_t size, bool fixed) override {
    // Arrays of fixed length keep their size; others may shrink, empty or grow, whatever they
    // held.
    return !fixed && Strikes() ? static_cast<std::size_t>(chance_.Range(0, 5)) : size;
  }

  void BeginObject() override { ++depth_; }
  void EndObject() override { --depth_; }
  void BeginElement(std::size_t /*index*/) override {}
  void EndArray() override {}
  void EndValue() override {}

  engine::Random chance_;
  float member_share_;
  float value_share_ = 0;
  int depth_ = 0;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
  game::SaveLoadData save;
  try {
    engine::FromJson(fuzz::AsText(data, size), save, engine::JsonMode::kLenient);
  } catch (const engine::JsonError&) {
    // Reading may have stopped halfway, so the mutation starts again from a default save.
    save = {};
  }
  Mutator(seed).Visit(save);
  const std::string text = engine::ToJson(save);
  // A text that does not fit is dropped, and the input stays as it was.
  if (text.size() > room) return size;
  std::ranges::copy(text, data);
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  support::GameHarness game;
  support::TourWithSave(game, fuzz::AsText(data, size));
  game.RestartEngine();
  fuzz::RequireNoErrors(game);
  return 0;
}
