#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace quillbarn {

// Sets the process's time zone for one test and restores the earlier one after it.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    const char* earlier = std::getenv("TZ");
    if (earlier != nullptr) earlier_ = earlier;
    hadZone_ = earlier != nullptr;
    setenv("TZ", zone, 1);
  }
  ~TimeZone() {
    if (hadZone_) {
      setenv("TZ", earlier_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::string earlier_;
  bool hadZone_ = false;
};

}  // namespace quillbarn
