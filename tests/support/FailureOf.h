#pragma once
// What a call that ought to fail raised, for comparing with the message a test expects:
// the message of a failure of the kind expected. A call that raises nothing, or raises a
// failure of another kind, gives a text that says so instead (without that failure's message,
// so that no expected message, nor any part of one, can match it).
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace orv::test {

template <class TExpected = std::exception>
std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    if constexpr (!std::is_same_v<TExpected, std::exception>) {
      if (!dynamic_cast<const TExpected*>(&e))
        return std::string("(a failure of another kind: ") + typeid(e).name() + ")";
    }
    return e.what();
  }
  return "(no failure)";
}

}  // namespace orv::test
