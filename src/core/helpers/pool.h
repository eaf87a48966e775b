#pragma once

#include <functional>
#include <vector>

namespace game {

/// Keeps things for reuse. `T` is a handle of some kind, empty when made by default.
template <class T>
class Pool {
 public:
  using Action = std::function<void(T&)>;

  explicit Pool(int initialBufferSize, std::function<T()> customCreationFunc = {}, Action ResetAction = {},
                Action OnetimeInitAction = {})
      : CustomCreationFunc(std::move(customCreationFunc)),
        m_resetAction(std::move(ResetAction)),
        m_onetimeInitAction(std::move(OnetimeInitAction)) {
    m_objectStack.reserve(initialBufferSize);
  }

  std::function<T()> CustomCreationFunc;

  /// The one stored last, or else a new one.
  T Create() {
    T object{};
    if (!m_objectStack.empty()) {
      object = std::move(m_objectStack.back());
      m_objectStack.pop_back();
    } else if (CustomCreationFunc) {
      object = CustomCreationFunc();
      if (m_onetimeInitAction) m_onetimeInitAction(object);
    }
    return object;
  }

  void Store(T obj) {
    if (m_resetAction) m_resetAction(obj);
    m_objectStack.push_back(std::move(obj));
  }

  int GetSize() const { return static_cast<int>(m_objectStack.size()); }

 private:
  std::vector<T> m_objectStack;
  Action m_resetAction;
  Action m_onetimeInitAction;
};

}  // namespace game
