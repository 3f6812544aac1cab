#pragma once
// Engine failures travel as IxoException or one of its two descendants; a handler that
// catches IxoException catches every engine failure. The run time's own failures
// (files, conversions, the silent abort that marks the end of a stream) are other classes.
#include <stdexcept>
#include <string>

namespace orv {

class IxoException : public std::runtime_error {
 public:
  explicit IxoException(const std::string& message) : std::runtime_error(message) {}
};

// KV8 pictures, segments, the image library, the drawing surface and screen output.
class KV8Exception : public IxoException {
 public:
  using IxoException::IxoException;
};

// The world and the room definition script.
class SMException : public IxoException {
 public:
  using IxoException::IxoException;
};

// A file that cannot be opened, read or written.
class FileException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is not an integer.
class ConvertException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The silent abort: no message is ever shown for it; readers use it to say "no more input".
class AbortException : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace orv
