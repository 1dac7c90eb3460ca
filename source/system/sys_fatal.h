// Fatal errors: show the library's message box and end the program with a fixed exit code.
#pragma once

#include <string>

// Exit codes of the fatal start-up failures.
inline constexpr int sys_iExitLibrary = 101;
inline constexpr int sys_iExitTimer = 201;
inline constexpr int sys_iExitFullscreen = 301;
inline constexpr int sys_iExitWindowed = 302;
inline constexpr int sys_iExitMissingFile = -1;

[[noreturn]] void sysFatal(const std::string& tMessage, int iExitCode);

// "Cannot find the <path> file.  Check and make sure that it is present." and exit -1.
[[noreturn]] void sysFatalMissing(const std::string& tPath);
