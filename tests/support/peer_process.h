#pragma once
// What the helpers that run a peer program (an emulator, a server) for a test share.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

namespace ardentide::test {

// A port nobody on this machine uses right now, of the kind given (SOCK_STREAM or SOCK_DGRAM)
// on the IPv4 address given (in host order: INADDR_LOOPBACK, or INADDR_ANY for a peer that binds
// every address). Throws where there is none.
std::uint16_t FreePort(int type, std::uint32_t address);

// The strings as the null-ended array exec takes; it points into strings, which must outlive it.
std::vector<char*> ExecArray(std::vector<std::string>& strings);

// fork(), with the child bound to the test: it is killed when the test process ends, however that
// ends, and ends at once where the test has ended already. Returns what fork returns.
pid_t ForkBoundToTest();

// Asks the child to end (SIGTERM) and waits for it; one still running after wait is killed.
void StopChild(pid_t pid, std::chrono::milliseconds wait);

} // namespace ardentide::test
